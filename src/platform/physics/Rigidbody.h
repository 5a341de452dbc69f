#pragma once
#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Component.h"
#include "platform/physics/PhysicsTypes.h"

class btRigidBody;

namespace engine {

namespace detail {
struct BodyState;
class World;
}  // namespace detail

// A simulated body. Dynamic bodies move under forces and write their placement back to the transform
// after each step; kinematic bodies follow their transform (or MovePosition/MoveRotation) and push
// dynamic ones. The colliders on its object and on children without a body of their own make its shape.
// The public fields may be changed at any time; they take effect before the next force, step or query.
class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass = 1;
    float drag = 0;  // linear damping per second
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    // Sweeps the body's path in steps in which it moves more than half its smallest width, so that it cannot pass
    // through thin things. Loose pieces that only tumble on the road do without it.
    bool continuousCollision = true;

    glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& v);
    glm::vec3 angularVelocity() const;  // radians per second
    void SetAngularVelocity(const glm::vec3& w);

    // Forces act on dynamic bodies only; a kinematic body ignores them.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const glm::vec3& force, const glm::vec3& position, ForceMode mode = ForceMode::Force);
    // Pushes the body away from `position`: full `force` at the centre, falling linearly to nothing at
    // `radius` (radius 0: full force at any distance). The push acts at the point of the body nearest to the
    // centre, so off-centre bodies also spin. `upwardsModifier` lowers the centre to lift bodies more.
    void AddExplosionForce(float force, const glm::vec3& position, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    // Moves the body at the next physics step (kinematic bodies sweep there and push what they meet).
    void MovePosition(const glm::vec3& position);
    void MoveRotation(const glm::quat& rotation);
    // Puts the body there now, as a placement: the next step starts from there, so it sweeps nothing on the
    // way and pushes nothing. Drops a MovePosition/MoveRotation not yet done.
    void Teleport(const glm::vec3& position);
    void Teleport(const glm::vec3& position, const glm::quat& rotation);

    bool IsSleeping() const;
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

private:
    friend class detail::World;
    btRigidBody* DynamicBody();  // brought up to date; null unless simulated and dynamic
    std::unique_ptr<detail::BodyState> state_;
};

}  // namespace engine
