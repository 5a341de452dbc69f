/*
 * Runs the physics overlap queries behind Utils. The sphere and box queries let physics fill one
 * shared buffer and return a view of its filled front part, so a result must be used up before the
 * next such query. The radius searches collect into a vector of their own, which the
 * closest-object search passes on to the list version of GetClosestObject.
 */
#include "util/UtilsQueries.h"

#include "platform/physics/PhysicsSystem.h"
#include "util/Utils.h"

namespace utils_queries {
namespace {
// One buffer for every query: the queries allocate only when a caller asks for more than ever before.
std::span<engine::Collider*> Buffer(int size) {
    static std::vector<engine::Collider*> buffer;
    if (size <= 0) return {};
    // Growing may move the storage, which leaves earlier spans dangling. The buffer never shrinks,
    // so the span is cut to `size`: after a request for 64, a request for 10 is still limited to
    // 10.
    if (buffer.size() < static_cast<size_t>(size)) buffer.resize(static_cast<size_t>(size));
    return std::span(buffer).first(static_cast<size_t>(size));
}
}  // namespace

std::span<engine::Collider* const> SphereColliders(const glm::vec3& origin, float radius, int maxColliders,
                                                   uint32_t layerMask) {
    const auto buffer = Buffer(maxColliders);
    // A maxColliders of zero or less ends here without asking physics.
    if (buffer.empty()) return {};
    const int n = engine::Physics().OverlapSphereNonAlloc(origin, radius, buffer, layerMask);
    return buffer.first(static_cast<size_t>(n));
}

std::span<engine::Collider* const> BoxColliders(const glm::vec3& center, const glm::vec3& halfExtents,
                                                const glm::quat& rotation, int maxColliders, uint32_t layerMask) {
    const auto buffer = Buffer(maxColliders);
    if (buffer.empty()) return {};
    const int n = engine::Physics().OverlapBoxNonAlloc(center, halfExtents, buffer, rotation, layerMask);
    return buffer.first(static_cast<size_t>(n));
}
}  // namespace utils_queries

// Adds one entry per collider in query order, without sorting by distance; an object with two
// overlapping colliders appears twice.
std::vector<engine::SceneObject*> Utils::GetClosestObjects(const glm::vec3& origin, float radius, uint32_t layerMask) {
    std::vector<engine::SceneObject*> out;
    for (engine::Collider* c : engine::Physics().OverlapSphere(origin, radius, layerMask))
        out.push_back(&c->gameObject());
    return out;
}

// Distance is measured to the object's position, not to the collider's surface; null when nothing
// overlaps.
engine::SceneObject* Utils::GetClosestObject(const glm::vec3& origin, float radius, uint32_t layerMask) {
    const std::vector<engine::SceneObject*> found = GetClosestObjects(origin, radius, layerMask);
    return GetClosestObject(origin, std::span<engine::SceneObject* const>(found));
}
