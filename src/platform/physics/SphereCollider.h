/*
 * Describes a sphere to the collider base, reading the current radius at each call.
 */
#pragma once
#include "platform/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
public:
    float radius = 0.5f;
    detail::ShapeDesc Shape() const override { return {.kind = detail::ShapeDesc::Kind::Sphere, .radius = radius}; }
};

}  // namespace engine
