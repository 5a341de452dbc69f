/*
 * Holds the settings of a push together with the body it acts on. The setters only store values,
 * so a change takes effect with the next push and applies no force by itself.
 */
#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Rigidbody;
}

// Pushes its body (or every body of its hierarchy) in a direction or away from a centre.
class ForceScript : public engine::Component {
public:
    enum class ForceType { Directional = 0, Explosion = 1 };

    ForceType forceType = ForceType::Directional;
    bool randomForce = false;
    // Lowest and highest strength in x and y, read only when randomForce is set.
    glm::vec2 forceRange{0};
    float force = 0;
    glm::vec3 direction{0};
    bool localDirection = false;
    engine::Ref<engine::Transform> centerTransform;
    // An offset from centerTransform, or from this object when none is assigned; used by
    // explosions only.
    glm::vec3 center{0};
    float radius = 0;
    bool continious = false;
    // Read once in OnStart, so enabling the object again later does not push again.
    bool runOnEnable = false;
    bool forceChildren = false;
    engine::Ref<engine::Rigidbody> rb;

    const glm::vec2& ForceRange() const { return forceRange; }
    void SetForceRange(const glm::vec2& v) { forceRange = v; }
    float ForceValue() const { return force; }
    void SetForceValue(float v) { force = v; }
    const glm::vec3& ForceDirection() const { return direction; }
    void SetForceDirection(const glm::vec3& v) { direction = v; }

    void ApplyForce();

    void OnStart() override;

private:
    void PushChildren();
    void Push();
    engine::Routine PushEveryFrame();
};
