// Ray, sphere-sweep and overlap queries against the world.
#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine::detail {

namespace {

// Query lengths are cut to this, so an infinite maxDistance still gives a finite end point.
constexpr float kFarthest = 1e6f;

// Rejects what the query must not see before Bullet tests the shapes; body objects are checked per part.
bool Passes(const btCollisionObject* o, uint32_t mask, bool triggers) {
    const int flags = o->getUserIndex();
    if (flags & kPlaceholder) return false;
    if (!triggers && (flags & kTrigger)) return false;
    // The parts of a body may be on different layers, so for a body the mask waits until the part
    // is known. Otherwise user index 3 is the bit to test: 5 with mask 0x20 leaves 1 after the
    // shift and passes.
    if (!(flags & kBodyObject) && !((mask >> o->getUserIndex3()) & 1u)) return false;
    return true;
}

// Turns Bullet hits into RaycastHits for both rays and sweeps. The vector is held by reference, so
// results reach the caller's list even though the collector itself is copied into the callback.
struct HitCollector {
    uint32_t mask;
    bool triggers;
    bool closestOnly;
    std::vector<RaycastHit>& hits;
    // Returns false when the part hit does not count.
    bool Add(const btCollisionObject* o, const btCollisionWorld::LocalShapeInfo* info, float distance,
             const btVector3& point, const btVector3& normal) {
        // Without shape info the child is -1, which ColliderOf can still resolve for a body with a
        // single part; with several parts it gives null and the hit is dropped.
        Collider* c = World::ColliderOf(o, info ? info->m_triangleIndex : -1);
        if (!c || !World::InLayerMask(*c, mask)) return false;
        RaycastHit hit;
        hit.collider = c;
        hit.distance = distance;
        hit.point = ToGlm(point);
        // A near-zero normal is passed on as it is, since normalising it would divide by almost
        // nothing.
        hit.normal = ToGlm(normal.fuzzyZero() ? normal : normal.normalized());
        // Replacing the earlier hit is right only because the callbacks lower
        // m_closestHitFraction, which makes Bullet pass over anything farther.
        if (closestOnly) hits.clear();
        hits.push_back(hit);
        return true;
    }
};

struct RayCallback : btCollisionWorld::RayResultCallback {
    HitCollector collector;
    btVector3 from, to;
    float length;
    RayCallback(HitCollector c, const btVector3& f, const btVector3& t, float len)
        : collector(c), from(f), to(t), length(len) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Passes(static_cast<const btCollisionObject*>(proxy->m_clientObject), collector.mask, collector.triggers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // Bullet may give the normal in the object's own space; it is then rotated into world
        // space.
        const btVector3 normal = normalInWorldSpace
                                     ? r.m_hitNormalLocal
                                     : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (collector.Add(r.m_collisionObject, r.m_localShapeInfo, r.m_hitFraction * length,
                          from.lerp(to, r.m_hitFraction), normal)) {
            m_collisionObject = r.m_collisionObject;
            // A rejected part leaves the fraction alone, so it cannot hide a valid hit behind it.
            // When all hits are wanted the fraction is not lowered, so farther ones keep coming.
            if (collector.closestOnly) m_closestHitFraction = r.m_hitFraction;
        }
        return m_closestHitFraction;
    }
};

// The sweep counterpart of RayCallback. The distance is how far the sphere's centre travels before
// contact: fraction 0.25 of a length of 10 gives 2.5. The hit point needs no conversion, as Bullet
// reports it in world space for convex sweeps despite its name.
struct SweepCallback : btCollisionWorld::ConvexResultCallback {
    HitCollector collector;
    float length;
    SweepCallback(HitCollector c, float len) : collector(c), length(len) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Passes(static_cast<const btCollisionObject*>(proxy->m_clientObject), collector.mask, collector.triggers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const btVector3 normal = normalInWorldSpace
                                     ? r.m_hitNormalLocal
                                     : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (collector.Add(r.m_hitCollisionObject, r.m_localShapeInfo, r.m_hitFraction * length, r.m_hitPointLocal,
                          normal) &&
            collector.closestOnly)
            m_closestHitFraction = r.m_hitFraction;
        return m_closestHitFraction;
    }
};

struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* query;
    uint32_t mask;
    bool triggers;
    std::span<Collider*> out;
    int count = 0;
    OverlapCallback(const btCollisionObject* q, uint32_t m, bool t, std::span<Collider*> o)
        : query(q), mask(m), triggers(t), out(o) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Passes(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, triggers);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        if (cp.getDistance() > 0) return 0;  // near, not overlapping
        // The query may be on either side of the pair, so it is told apart by address and the
        // child index is taken from the other side.
        const bool firstIsQuery = w0->getCollisionObject() == query;
        const btCollisionObject* other = firstIsQuery ? w1->getCollisionObject() : w0->getCollisionObject();
        Collider* c = World::ColliderOf(other, firstIsQuery ? index1 : index0);
        if (!c || !World::InLayerMask(*c, mask)) return 0;
        const auto found = out.begin() + count;
        // A collider can be reported once per contact point, so it is stored only if not already
        // found. Once out is full, further colliders are dropped.
        if (count < static_cast<int>(out.size()) && std::find(out.begin(), found, c) == found) out[count++] = c;
        return 0;
    }
};

}  // namespace

bool World::InLayerMask(const Collider& c, uint32_t mask) { return (mask >> c.gameObject().layer()) & 1u; }

int World::Ray(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, uint32_t mask, bool triggers,
               std::span<RaycastHit> out, bool closestOnly) {
    const float length = glm::length(direction);
    // Negated comparisons also turn away NaN, which a plain "less or equal" test would let
    // through.
    if (out.empty() || !(length > 1e-12f) || !(maxDistance > 0)) return 0;
    // Changes to colliders may still be waiting for the next step or query, so they are brought in
    // before testing.
    Sync(false);
    const float distance = std::min(maxDistance, kFarthest);
    // The direction need not be normalised: (0, 0, 2) with a maxDistance of 10 ends 10 units away,
    // not 20.
    const btVector3 from = ToBt(origin), to = ToBt(origin + direction / length * distance);
    hitScratch_.clear();
    RayCallback callback({mask, triggers, closestOnly, hitScratch_}, from, to, distance);
    dynamics_->rayTest(from, to, callback);
    // Sorting comes before cutting to the size of out, so a short span gets the nearest hits: from
    // 7, 2 and 5 with room for two, it gets 2 and 5.
    std::sort(hitScratch_.begin(), hitScratch_.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    const size_t n = std::min(out.size(), hitScratch_.size());
    std::copy_n(hitScratch_.begin(), n, out.begin());
    return static_cast<int>(n);
}

int World::SphereSweep(const glm::vec3& origin, float radius, const glm::vec3& direction, float maxDistance,
                       uint32_t mask, bool triggers, std::span<RaycastHit> out, bool closestOnly) {
    const float length = glm::length(direction);
    if (out.empty() || !(length > 1e-12f) || !(maxDistance > 0)) return 0;
    Sync(false);
    const float distance = std::min(maxDistance, kFarthest);
    // A zero or negative radius is raised to a tiny one, so the sweep then acts almost like a ray.
    btSphereShape sphere(std::max(radius, 1e-4f));
    const btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    const btTransform to(btQuaternion::getIdentity(), ToBt(origin + direction / length * distance));
    // This list is shared with Ray, so each query must empty it first and copy its results out
    // before returning.
    hitScratch_.clear();
    SweepCallback callback({mask, triggers, closestOnly, hitScratch_}, distance);
    dynamics_->convexSweepTest(&sphere, from, to, callback, 0);
    std::sort(hitScratch_.begin(), hitScratch_.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    const size_t n = std::min(out.size(), hitScratch_.size());
    std::copy_n(hitScratch_.begin(), n, out.begin());
    return static_cast<int>(n);
}

int World::Overlap(btCollisionShape& shape, const btTransform& at, uint32_t mask, bool triggers,
                   std::span<Collider*> out) {
    if (out.empty()) return 0;
    Sync(false);
    // A temporary object carries the shape for this one test and is not added to the world.
    // Results come in the order Bullet reports them, not by distance.
    btCollisionObject query;
    query.setCollisionShape(&shape);
    query.setWorldTransform(at);
    OverlapCallback callback(&query, mask, triggers, out);
    dynamics_->contactTest(&query, callback);
    return callback.count;
}

}  // namespace engine::detail
