/*
 * Passes a component's requests on to its Bullet body, while the physics world adds, places and
 * removes that body. Calls that push, spin or wake it go through DynamicBody(), which first has
 * the world bring the body up to date and yields null when nothing can be pushed, so they then do
 * nothing. MovePosition() and MoveRotation() only leave a target in the shared state, and
 * Teleport() withdraws it.
 */
#include "platform/physics/Rigidbody.h"

#include <algorithm>

#include "platform/content/Registry.h"
#include "platform/core/Time.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

using detail::ToBt;
using detail::ToGlm;

// As a collider's, the state is made with the component; room for a few colliders saves a pooled object's first
// activation from growing the lists.
Rigidbody::Rigidbody() : state_(std::make_unique<detail::BodyState>()) {
    constexpr size_t kCollidersUpFront = 4;
    state_->parts.reserve(kCollidersUpFront);
    state_->followers.reserve(kCollidersUpFront);
}

Rigidbody::~Rigidbody() {
    // The world may already be gone by now, hence the test of Current() as well as of the
    // registration.
    if (!state_ || !state_->registered) return;
    if (detail::World* world = detail::World::Current()) world->RemoveBody(*this);
}

void Rigidbody::OnEnable() { Physics().world_->AddBody(*this); }

void Rigidbody::OnDisable() {
    if (detail::World* world = detail::World::Current()) world->RemoveBody(*this);
}

void Rigidbody::OnTransformParentChanged() {
    if (detail::World* world = detail::World::Current()) world->Place(*this);
}

btRigidBody* Rigidbody::DynamicBody() {
    if (!state_ || !state_->registered) return nullptr;
    // Prepare() has to come before the kinematic flag is read, so that a change to the public
    // fields counts for this very call.
    if (detail::World* world = detail::World::Current()) world->Prepare(*this);
    return state_->kinematic ? nullptr : state_->body.get();
}

glm::vec3 Rigidbody::velocity() const {
    return state_ && state_->registered ? ToGlm(state_->body->getLinearVelocity()) : glm::vec3(0);
}

glm::vec3 Rigidbody::angularVelocity() const {
    return state_ && state_->registered ? ToGlm(state_->body->getAngularVelocity()) : glm::vec3(0);
}

void Rigidbody::SetVelocity(const glm::vec3& v) {
    if (btRigidBody* body = DynamicBody()) {
        body->setLinearVelocity(ToBt(v));
        // Bullet does not integrate a sleeping body, so without this the new velocity would have
        // no effect until something else woke it.
        body->activate(true);
    }
}

void Rigidbody::SetAngularVelocity(const glm::vec3& w) {
    if (btRigidBody* body = DynamicBody()) {
        body->setAngularVelocity(ToBt(w));
        body->activate(true);
    }
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    btRigidBody* body = DynamicBody();
    if (!body) return;
    const btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force: body->applyCentralForce(f); break;
        // Bullet multiplies forces by the inverse mass, so dividing by it here cancels the mass:
        // at mass 4 a value of 2 becomes force 8, which accelerates the body by 2.
        case ForceMode::Acceleration: body->applyCentralForce(f / body->getInvMass()); break;
        case ForceMode::Impulse: body->applyCentralImpulse(f); break;
        case ForceMode::VelocityChange: body->setLinearVelocity(body->getLinearVelocity() + f); break;
    }
    body->activate(true);
}

void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& position, ForceMode mode) {
    btRigidBody* body = DynamicBody();
    if (!body) return;
    // Bullet wants the point of application relative to the centre of mass, in world axes.
    const btVector3 f = ToBt(force), arm = ToBt(position) - body->getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force: body->applyForce(f, arm); break;
        case ForceMode::Acceleration: body->applyForce(f / body->getInvMass(), arm); break;
        case ForceMode::Impulse: body->applyImpulse(f, arm); break;
        // Goes in as an impulse of mass times the value, not as a direct velocity change as in
        // AddForce(), so that an off-centre push also alters the spin.
        case ForceMode::VelocityChange: body->applyImpulse(f / body->getInvMass(), arm); break;
    }
    body->activate(true);
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    btRigidBody* body = DynamicBody();
    if (!body) return;
    const btVector3 t = ToBt(torque);
    switch (mode) {
        case ForceMode::Force: body->applyTorque(t); break;
        case ForceMode::Impulse: body->applyTorqueImpulse(t); break;
        // Changes the spin directly, leaving out the inertia tensor: with a fixed step of 0.02 s a
        // value of 10 adds 0.2 radians per second.
        case ForceMode::Acceleration:
            body->setAngularVelocity(body->getAngularVelocity() + t * Time::fixedDeltaTime());
            break;
        case ForceMode::VelocityChange: body->setAngularVelocity(body->getAngularVelocity() + t); break;
    }
    body->activate(true);
}

void Rigidbody::AddExplosionForce(float force, const glm::vec3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    btRigidBody* body = DynamicBody();
    if (!body) return;
    const glm::vec3 centre = position - glm::vec3(0, upwardsModifier, 0);
    btVector3 lo, hi;
    body->getAabb(lo, hi);
    // The world-aligned bounding box stands in for the real shape. A centre within it is its own
    // nearest point, which makes the distance 0 and the falloff 1.
    const glm::vec3 nearest = glm::clamp(centre, ToGlm(lo), ToGlm(hi));
    glm::vec3 away = nearest - centre;
    const float distance = glm::length(away);
    if (radius > 0 && distance > radius) return;
    if (distance < 1e-5f) away = ToGlm(body->getCenterOfMassPosition()) - centre;  // the centre is inside
    // A zero vector cannot be normalized, so a blast right at the centre of mass pushes straight
    // up.
    if (glm::length(away) < 1e-5f) away = glm::vec3(0, 1, 0);
    // With radius 10 and distance 4 the push keeps 0.6 of the force; the early return above stops
    // this from going negative.
    const float falloff = radius > 0 ? 1 - distance / radius : 1;
    AddForceAtPosition(glm::normalize(away) * force * falloff, nearest, mode);
}

void Rigidbody::MovePosition(const glm::vec3& position) {
    if (!state_ || !state_->registered) return;
    state_->hasMovePosition = true;
    state_->movePosition = position;
}

void Rigidbody::MoveRotation(const glm::quat& rotation) {
    if (!state_ || !state_->registered) return;
    state_->hasMoveRotation = true;
    state_->moveRotation = rotation;
}

void Rigidbody::Teleport(const glm::vec3& position) { Teleport(position, transform().rotation()); }

void Rigidbody::Teleport(const glm::vec3& position, const glm::quat& rotation) {
    transform().SetPositionAndRotation(position, rotation);
    if (!state_ || !state_->registered) return;  // placed when it is enabled
    // A target still pending would take the body away from its new place at the next step.
    state_->hasMovePosition = state_->hasMoveRotation = false;
    if (detail::World* world = detail::World::Current()) world->Place(*this);
}

bool Rigidbody::IsSleeping() const {
    // A kinematic body, or one outside the world, counts as not sleeping whatever Bullet's
    // activation state says.
    return state_ && state_->registered && state_->inWorld && !state_->kinematic &&
           state_->body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::WakeUp() {
    if (btRigidBody* body = DynamicBody()) body->activate(true);
}

ENGINE_COMPONENT(Rigidbody, "Rigidbody") {
    t.Field("mass", &Rigidbody::mass)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("continuousCollision", &Rigidbody::continuousCollision);
}

}  // namespace engine
