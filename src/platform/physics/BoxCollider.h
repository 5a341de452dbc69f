/*
 * Describes a box collider by its unscaled size, read afresh at each Shape call.
 */
#pragma once
#include "platform/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    glm::vec3 size{1};
    detail::ShapeDesc Shape() const override { return {.kind = detail::ShapeDesc::Kind::Box, .size = size}; }
};

}  // namespace engine
