#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

// Turns a world-space label to face away from the main camera, so it reads from the camera's side.
class LookAtCamera : public engine::Component {
public:
    enum class UpdateTypes : int32_t { EachFrame = 0, EachPhysicsStep = 1, AfterFrame = 2 };

    UpdateTypes updateType = UpdateTypes::EachFrame;
    bool x = true, y = true, z = true;  // which components of the direction are kept
    bool limit = false;
    glm::vec3 limitMin{0}, limitMax{360};  // Euler degrees, each in 0..360
    bool smooth = false;
    float speed = 0;

    void OnStart() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnLateUpdate() override;

private:
    void Look(float dt, bool snap);

    engine::Transform* tr = nullptr;
    engine::Transform* cam = nullptr;  // the main camera's transform, looked up at each turn
    engine::Camera* c = nullptr;
    glm::vec3 dir{0};
    glm::vec3 currentAngle{0};
};
