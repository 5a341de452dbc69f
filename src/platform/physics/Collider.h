#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/physics/PhysicsTypes.h"

namespace engine {

namespace detail {
struct ColliderState;
class World;

// The collider's own shape before scaling: a box (size), sphere (radius) or capsule (radius, height, axis).
struct ShapeDesc {
    enum class Kind { Box, Sphere, Capsule } kind = Kind::Box;
    glm::vec3 size{1};
    float radius = 0.5f;
    float height = 2;
    int axis = 1;
    bool operator==(const ShapeDesc&) const = default;
};
}  // namespace detail

// Base of the 3D colliders. A collider belongs to the nearest enabled Rigidbody on its object or a parent;
// without one it is static. Field changes (size, centre, isTrigger, layer...) take effect at the next
// physics step or query.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool isTrigger = false;
    glm::vec3 center{0};  // in the object's local space

    // The body this collider moves with, or null for a static collider.
    Rigidbody* attachedRigidbody() const;
    virtual detail::ShapeDesc Shape() const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

private:
    friend class detail::World;
    std::unique_ptr<detail::ColliderState> state_;
};

}  // namespace engine
