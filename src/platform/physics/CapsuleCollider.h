#pragma once
#include "platform/physics/Collider.h"

namespace engine {

// A capsule along a local axis; `height` is its whole length, caps included.
class CapsuleCollider final : public Collider {
public:
    float radius = 0.5f;
    float height = 2;
    int direction = 1;  // 0 x, 1 y, 2 z
    detail::ShapeDesc Shape() const override {
        return {.kind = detail::ShapeDesc::Kind::Capsule, .radius = radius, .height = height, .axis = direction};
    }
};

}  // namespace engine
