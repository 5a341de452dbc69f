#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/render/Geometry.h"

namespace engine {

class SceneObject;

struct PointerHit {
    SceneObject* object = nullptr;
    glm::vec3 point{0};
    float distance = 0;
};

// The 3D half of pointer routing: when no interface element is under the pointer, the event system asks
// this function for the nearest collider along the camera ray. The physics module installs it; without
// it pointers reach only the interface.
using PointerRaycastFn = bool (*)(const Ray& ray, float maxDistance, uint32_t layerMask, PointerHit& hit);

class PointerRaycaster {
public:
    static void Set(PointerRaycastFn fn) { fn_ = fn; }
    static PointerRaycastFn Get() { return fn_; }
    static bool Raycast(const Ray& ray, float maxDistance, uint32_t layerMask, PointerHit& hit) {
        return fn_ && fn_(ray, maxDistance, layerMask, hit);
    }

private:
    static inline PointerRaycastFn fn_ = nullptr;
};

}  // namespace engine
