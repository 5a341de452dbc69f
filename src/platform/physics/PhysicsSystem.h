#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Subsystem.h"
#include "platform/physics/PhysicsTypes.h"

namespace engine {

class BoxCollider2D;
namespace detail {
class World;
}

// The 3D physics world (Bullet underneath) and the 2D trigger rectangles. Each fixed step, after every
// OnFixedUpdate: the world takes the current transforms, steps, writes dynamic bodies back, and delivers
// exits, then enters, then stays, to every component of the objects of both colliders (and of the object
// of a collider's body when that is another one). Pairs whose sides are both at rest (asleep or static) keep
// their contact but get no stays until one of them moves.
//
// Contact rules: a pair whose layers collide reports trigger contacts when one of the two is a trigger and
// at least one has a Rigidbody (kinematic counts); two solid colliders report collisions when at least one
// body is dynamic. Disabling, deactivating or destroying a collider while it touches something delivers the
// exits at once. Kinematic bodies that move further in a step than half their size are swept, so they
// report what they passed through; a placement (enabling, re-parenting, Rigidbody::Teleport) sweeps nothing.
class PhysicsSystem : public Subsystem {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;

    void OnFixedStepBegin() override;
    void OnFixedStep() override;
    void OnSceneUnloading() override;
    void OnEndFrame() override;

    glm::vec3 gravity() const;
    void SetGravity(const glm::vec3& g);
    bool queriesHitTriggers = true;

    // The collision matrix between layers; every pair collides until told otherwise.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;

    // Queries see colliders at their current transforms. Directions need not be unit length.
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance = kInfinity,
                 uint32_t layerMask = kDefaultRaycastLayers, QueryTriggers triggers = QueryTriggers::UseGlobal);
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance = kInfinity,
                 uint32_t layerMask = kDefaultRaycastLayers, QueryTriggers triggers = QueryTriggers::UseGlobal);
    // Every hit along the ray, nearest first, as many as fit; returns the count written.
    int RaycastNonAlloc(const glm::vec3& origin, const glm::vec3& direction, std::span<RaycastHit> results,
                        float maxDistance = kInfinity, uint32_t layerMask = kDefaultRaycastLayers,
                        QueryTriggers triggers = QueryTriggers::UseGlobal);
    std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                       float maxDistance = kInfinity, uint32_t layerMask = kDefaultRaycastLayers,
                                       QueryTriggers triggers = QueryTriggers::UseGlobal);
    // A sphere swept along the ray; colliders it already overlaps at the start may be missed.
    bool SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, RaycastHit& hit,
                    float maxDistance = kInfinity, uint32_t layerMask = kDefaultRaycastLayers,
                    QueryTriggers triggers = QueryTriggers::UseGlobal);
    int SphereCastNonAlloc(const glm::vec3& origin, float radius, const glm::vec3& direction,
                           std::span<RaycastHit> results, float maxDistance = kInfinity,
                           uint32_t layerMask = kDefaultRaycastLayers,
                           QueryTriggers triggers = QueryTriggers::UseGlobal);
    // Colliders overlapping the shape, in the order the world finds them; at most results.size() are written.
    int OverlapSphereNonAlloc(const glm::vec3& center, float radius, std::span<Collider*> results,
                              uint32_t layerMask = Layers::kAll, QueryTriggers triggers = QueryTriggers::UseGlobal);
    std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, uint32_t layerMask = Layers::kAll,
                                         QueryTriggers triggers = QueryTriggers::UseGlobal);
    int OverlapBoxNonAlloc(const glm::vec3& center, const glm::vec3& halfExtents, std::span<Collider*> results,
                           const glm::quat& orientation = glm::quat(1, 0, 0, 0), uint32_t layerMask = Layers::kAll,
                           QueryTriggers triggers = QueryTriggers::UseGlobal);
    std::vector<Collider*> OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                      const glm::quat& orientation = glm::quat(1, 0, 0, 0),
                                      uint32_t layerMask = Layers::kAll,
                                      QueryTriggers triggers = QueryTriggers::UseGlobal);

    // The first collider under a pointer ray on the layers of `eventMask`, triggers included (pointer
    // events reach trigger colliders too).
    bool PointerRaycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, uint32_t eventMask,
                        RaycastHit& hit);

    // Pushes changed transforms and fields into the world now (queries and steps do this themselves).
    void SyncTransforms();

    // Counts for tests and benchmarks.
    int ContactCount() const;  // touching collider pairs after the last step

private:
    friend class Collider;
    friend class Rigidbody;
    friend class BoxCollider2D;
    friend class detail::World;
    std::unique_ptr<detail::World> world_;
};

// The physics system of the current engine.
inline PhysicsSystem& Physics() { return Engine::Get().System<PhysicsSystem>(); }

}  // namespace engine
