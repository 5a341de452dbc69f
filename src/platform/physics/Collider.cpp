/*
 * Connects 3D colliders to the physics world: enabling adds one, disabling or destruction removes
 * it, and a new parent has it placed again. It also registers the serialised fields of the base
 * and of the box, sphere and capsule types, which build on the base's.
 */
#include "platform/physics/Collider.h"

#include "platform/content/Registry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"

namespace engine {

// The state is made with the component, so that a pooled object's first activation allocates nothing.
Collider::Collider() : state_(std::make_unique<detail::ColliderState>()) {}

Collider::~Collider() {
    if (!state_ || !state_->registered) return;
    if (detail::World* world = detail::World::Current()) world->RemoveCollider(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    // The stored body is used only while the collider is registered and not dirty; otherwise the
    // world searches for it, and without a world the answer is null.
    if (state_ && state_->registered && !state_->dirty) return state_->body;
    detail::World* world = detail::World::Current();
    return world ? world->FindBodyFor(*this) : nullptr;
}

void Collider::OnEnable() { Physics().world_->AddCollider(*this); }

void Collider::OnDisable() {
    if (detail::World* world = detail::World::Current()) world->RemoveCollider(*this);
}

void Collider::OnTransformParentChanged() {
    if (detail::World* world = detail::World::Current()) {
        // A new parent can mean a different body, so the collider is marked dirty before it is
        // placed again.
        world->MarkDirty(*this);
        world->Place(*this);
    }
}

ENGINE_COMPONENT(Collider, "Collider") {
    t.Field("isTrigger", &Collider::isTrigger).Field("center", &Collider::center);
}
ENGINE_COMPONENT(BoxCollider, "BoxCollider") { t.Base<Collider>().Field("size", &BoxCollider::size); }
ENGINE_COMPONENT(SphereCollider, "SphereCollider") { t.Base<Collider>().Field("radius", &SphereCollider::radius); }
ENGINE_COMPONENT(CapsuleCollider, "CapsuleCollider") {
    t.Base<Collider>()
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction);
}

}  // namespace engine
