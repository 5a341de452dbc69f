#pragma once
// The physics queries of Utils; included at the end of util/Utils.h.
#include <span>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "util/Utils.h"

namespace utils_queries {
// Colliders overlapping the shape, in query order, at most maxColliders; the span is reused by the next call.
std::span<engine::Collider* const> SphereColliders(const glm::vec3& origin, float radius, int maxColliders,
                                                   uint32_t layerMask);
std::span<engine::Collider* const> BoxColliders(const glm::vec3& center, const glm::vec3& halfExtents,
                                                const glm::quat& rotation, int maxColliders, uint32_t layerMask);

template <class T> std::vector<T*> ComponentsOn(std::span<engine::Collider* const> colliders) {
    std::vector<T*> out;
    out.reserve(colliders.size());
    for (engine::Collider* c : colliders) out.push_back(c->gameObject().template GetComponent<T>());
    return out;
}
}  // namespace utils_queries

// For each collider found, the T on its scene object, or null where it has none.
template <class T>
std::vector<T*> Utils::GetObjectsSphere(const glm::vec3& origin, float radius, int maxColliders, uint32_t layerMask) {
    return utils_queries::ComponentsOn<T>(utils_queries::SphereColliders(origin, radius, maxColliders, layerMask));
}

template <class T>
std::vector<T*> Utils::GetObjectsBox(const glm::vec3& center, const glm::vec3& halfExtents, const glm::quat& rotation,
                                     int maxColliders, uint32_t layerMask) {
    return utils_queries::ComponentsOn<T>(
        utils_queries::BoxColliders(center, halfExtents, rotation, maxColliders, layerMask));
}
