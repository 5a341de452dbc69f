#pragma once
#include <cstdint>

#include <glm/glm.hpp>

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

// Every layer but "Ignore Raycast" (layer 2).
inline constexpr uint32_t kDefaultRaycastLayers = ~(1u << 2);

enum class ForceMode {
    Force,           // newtons, spread over the next step (uses the mass)
    Acceleration,    // like Force, ignoring the mass
    Impulse,         // an instant change of momentum (uses the mass)
    VelocityChange,  // an instant change of velocity, ignoring the mass
};

// Whether a query reports trigger colliders; UseGlobal follows PhysicsSystem::queriesHitTriggers.
enum class QueryTriggers { UseGlobal, Ignore, Collide };

struct ContactPoint {
    glm::vec3 point{0};
    glm::vec3 normal{0};   // points from the other collider towards the receiving one
    float separation = 0;  // negative while penetrating
};

// What OnCollisionEnter/Stay/Exit receive, seen from the receiving object.
struct Collision {
    static constexpr int kMaxContacts = 4;
    Collider* collider = nullptr;    // the other collider
    Rigidbody* rigidbody = nullptr;  // the other collider's body, if it has one
    glm::vec3 relativeVelocity{0};   // velocity of the other body relative to the receiving one
    glm::vec3 impulse{0};            // total impulse the solver applied at the contacts this step
    int contactCount = 0;            // 0 for OnCollisionExit
    ContactPoint contacts[kMaxContacts];

    SceneObject& gameObject() const;
    Transform& transform() const;
};

struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0};
    glm::vec3 normal{0};
    float distance = 0;

    Rigidbody* rigidbody() const;
    Transform* transform() const;
    SceneObject* gameObject() const;
};

}  // namespace engine
