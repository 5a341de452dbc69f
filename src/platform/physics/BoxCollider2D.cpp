/*
 * Ties a rectangle's component callbacks to the physics world's list of 2D rectangles: enabling
 * adds it, disabling or destruction removes it. Removal looks the world up through Current and is
 * skipped when that gives null.
 */
#include "platform/physics/BoxCollider2D.h"

#include "platform/content/Registry.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

BoxCollider2D::BoxCollider2D() = default;

BoxCollider2D::~BoxCollider2D() {
    if (!registered_) return;
    if (detail::World* world = detail::World::Current()) world->Remove2D(*this);
}

void BoxCollider2D::OnEnable() { Physics().world_->Add2D(*this); }

void BoxCollider2D::OnDisable() {
    if (detail::World* world = detail::World::Current()) world->Remove2D(*this);
}

ENGINE_COMPONENT(BoxCollider2D, "BoxCollider2D") {
    t.Field("isTrigger", &BoxCollider2D::isTrigger)
        .Field("offset", &BoxCollider2D::offset)
        .Field("size", &BoxCollider2D::size);
}

}  // namespace engine
