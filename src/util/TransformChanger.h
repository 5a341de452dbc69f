#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

// Moves, turns and scales its object from where it is to the configured pose over 1 / speed seconds.
// Position and rotation are world values, or the parent's space with useLocal; scale is always local.
class TransformChanger : public engine::Component {
public:
    bool runOnEnable = false;
    bool changePosition = false;
    glm::vec3 position{0};
    bool changeRotation = false;
    glm::vec3 rotation{0};  // Euler degrees
    bool changeScale = false;
    glm::vec3 scale{1};
    float speed = 1;
    bool useLocal = false;
    engine::Transform* tr = nullptr;

    const glm::vec3& Position() const { return position; }
    void SetPosition(const glm::vec3& v) { position = v; }
    const glm::vec3& Rotation() const { return rotation; }
    void SetRotation(const glm::vec3& v) { rotation = v; }
    const glm::vec3& Scale() const { return scale; }
    void SetScale(const glm::vec3& v) { scale = v; }
    float Speed() const { return speed; }
    void SetSpeed(float v) { speed = v; }
    bool UseLocal() const { return useLocal; }
    void SetUseLocal(bool v) { useLocal = v; }

    // Does nothing unless the object is active; runs may overlap.
    void Run();

    void OnEnable() override;

private:
    engine::Routine Change();
    bool enabledBefore_ = false;
};
