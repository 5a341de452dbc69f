/*
 * Forwards the engine's step callbacks and the public physics calls to one owned detail::World,
 * which keeps the simulation state. A fixed step runs in two halves: OnFixedStepBegin records
 * where freshly placed objects start, then OnFixedStep syncs, simulates and delivers contacts.
 * Queries resolve their trigger setting to a plain bool, then go to the world's ray, sphere sweep
 * or overlap routine. The overlap queries that return a vector are built on the NonAlloc ones,
 * which write into a span the caller provides.
 */
#include "platform/physics/PhysicsSystem.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

using detail::ToBt;

// Needs a non-null collider, unlike the RaycastHit accessors below, which return null for a hit
// that found nothing.
SceneObject& Collision::gameObject() const { return collider->gameObject(); }
Transform& Collision::transform() const { return collider->transform(); }

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }
SceneObject* RaycastHit::gameObject() const { return collider ? &collider->gameObject() : nullptr; }

PhysicsSystem::PhysicsSystem() : world_(std::make_unique<detail::World>()) {}
// Defined here because the header only forward-declares detail::World, and unique_ptr needs the
// complete type to delete it.
PhysicsSystem::~PhysicsSystem() = default;

// Must run before anything moves in this step. If an object is teleported 50 units and then moved
// 1 by an OnFixedUpdate, its motion is measured from the new place, so 1 unit is swept, not 51.
void PhysicsSystem::OnFixedStepBegin() { world_->TakePlacements(); }

void PhysicsSystem::OnFixedStep() {
    // The flag may still be up from a scene unload, and this step has to deliver its exits.
    world_->SetUnloading(false);
    world_->Step(Time::fixedDeltaTime());
}

// Objects of an unloading scene leave without exits: the other side may already be gone.
void PhysicsSystem::OnSceneUnloading() { world_->SetUnloading(true); }
// Lowers the flag even in a frame that ran no fixed step.
void PhysicsSystem::OnEndFrame() { world_->SetUnloading(false); }

glm::vec3 PhysicsSystem::gravity() const { return world_->gravity(); }
// Also wakes the dynamic bodies, since sleeping ones would not react to the new value.
void PhysicsSystem::SetGravity(const glm::vec3& g) { world_->SetGravity(g); }

void PhysicsSystem::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    // Takes effect at the next sync, which refreshes the broadphase proxies. Layers outside 0..31
    // are logged and change nothing.
    world_->IgnoreLayerCollision(layerA, layerB, ignore);
}

bool PhysicsSystem::GetIgnoreLayerCollision(int layerA, int layerB) const {
    // Layers outside the matrix count as not ignored.
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return false;
    return world_->Ignored(layerA, layerB);
}

// False means this is no step: moved objects get their new boxes at once, but their start
// positions for sweeping stay untouched until the next step.
void PhysicsSystem::SyncTransforms() { world_->Sync(false); }
int PhysicsSystem::ContactCount() const { return world_->ContactCount(); }

namespace {
bool HitsTriggers(QueryTriggers q, bool global) {
    return q == QueryTriggers::Collide || (q == QueryTriggers::UseGlobal && global);
}
}  // namespace

bool PhysicsSystem::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                            uint32_t layerMask, QueryTriggers triggers) {
    // The single hit is passed as a span of one, so the count returned is above zero exactly when
    // something was written to it.
    return world_->Ray(origin, direction, maxDistance, layerMask, HitsTriggers(triggers, queriesHitTriggers),
                       std::span(&hit, 1), true) > 0;
}

bool PhysicsSystem::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, uint32_t layerMask,
                            QueryTriggers triggers) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

int PhysicsSystem::RaycastNonAlloc(const glm::vec3& origin, const glm::vec3& direction, std::span<RaycastHit> results,
                                   float maxDistance, uint32_t layerMask, QueryTriggers triggers) {
    return world_->Ray(origin, direction, maxDistance, layerMask, HitsTriggers(triggers, queriesHitTriggers), results,
                       false);
}

std::vector<RaycastHit> PhysicsSystem::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                                  float maxDistance, uint32_t layerMask, QueryTriggers triggers) {
    RaycastHit probe;
    // The one-element span only satisfies the parameter. The result is read from LastHits(), so no
    // other query may come between the two calls.
    world_->Ray(origin, direction, maxDistance, layerMask, HitsTriggers(triggers, queriesHitTriggers),
                std::span(&probe, 1), false);
    return world_->LastHits();
}

bool PhysicsSystem::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, RaycastHit& hit,
                               float maxDistance, uint32_t layerMask, QueryTriggers triggers) {
    return world_->SphereSweep(origin, radius, direction, maxDistance, layerMask,
                               HitsTriggers(triggers, queriesHitTriggers), std::span(&hit, 1), true) > 0;
}

int PhysicsSystem::SphereCastNonAlloc(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                      std::span<RaycastHit> results, float maxDistance, uint32_t layerMask,
                                      QueryTriggers triggers) {
    return world_->SphereSweep(origin, radius, direction, maxDistance, layerMask,
                               HitsTriggers(triggers, queriesHitTriggers), results, false);
}

int PhysicsSystem::OverlapSphereNonAlloc(const glm::vec3& center, float radius, std::span<Collider*> results,
                                         uint32_t layerMask, QueryTriggers triggers) {
    // A zero or negative radius becomes 1e-4, so the shape never degenerates.
    btSphereShape sphere(std::max(radius, 1e-4f));
    return world_->Overlap(sphere, btTransform(btQuaternion::getIdentity(), ToBt(center)), layerMask,
                           HitsTriggers(triggers, queriesHitTriggers), results);
}

int PhysicsSystem::OverlapBoxNonAlloc(const glm::vec3& center, const glm::vec3& halfExtents,
                                      std::span<Collider*> results, const glm::quat& orientation, uint32_t layerMask,
                                      QueryTriggers triggers) {
    // Negative extents are mirrored and flat ones thickened to 1e-4 on each axis.
    const glm::vec3 half = glm::max(glm::abs(halfExtents), glm::vec3(1e-4f));
    btBoxShape box(ToBt(half));
    // Keeps the margin within the box: half extents (1, 0.02, 1) give 0.01, while (1, 1, 1) gives
    // 0.04.
    box.setMargin(std::min(0.04f, 0.5f * std::min({half.x, half.y, half.z})));
    return world_->Overlap(box, btTransform(ToBt(orientation), ToBt(center)), layerMask,
                           HitsTriggers(triggers, queriesHitTriggers), results);
}

namespace {
// Grows the buffer until the query no longer fills it.
template <class Query> std::vector<Collider*> AllOverlaps(Query&& query) {
    std::vector<Collider*> out(16);
    for (;;) {
        const int n = query(std::span(out));
        // A full buffer may mean results were cut off, so only a count below its size is final.
        // Exactly 16 overlaps therefore cost a second query with 64 slots, and the result is then
        // trimmed back to 16.
        if (n < static_cast<int>(out.size())) {
            out.resize(static_cast<size_t>(n));
            return out;
        }
        out.resize(out.size() * 4);
    }
}
}  // namespace

std::vector<Collider*> PhysicsSystem::OverlapSphere(const glm::vec3& center, float radius, uint32_t layerMask,
                                                    QueryTriggers triggers) {
    return AllOverlaps(
        [&](std::span<Collider*> out) { return OverlapSphereNonAlloc(center, radius, out, layerMask, triggers); });
}

std::vector<Collider*> PhysicsSystem::OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                                 const glm::quat& orientation, uint32_t layerMask,
                                                 QueryTriggers triggers) {
    return AllOverlaps([&](std::span<Collider*> out) {
        return OverlapBoxNonAlloc(center, halfExtents, out, orientation, layerMask, triggers);
    });
}

bool PhysicsSystem::PointerRaycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                   uint32_t eventMask, RaycastHit& hit) {
    // Collide is passed explicitly, so turning queriesHitTriggers off does not hide trigger
    // colliders from the pointer.
    return Raycast(origin, direction, hit, maxDistance, eventMask, QueryTriggers::Collide);
}

}  // namespace engine
