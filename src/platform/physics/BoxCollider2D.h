#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace engine {

// A rectangle in the object's local x-y plane (interface elements) for 2D trigger contacts. Two rectangles
// report contacts when at least one is a trigger and their layers collide; rotation and scale of the
// transform are taken into account. Contacts are found at each physics step.
namespace detail {
class World;
}

class BoxCollider2D : public Component {
public:
    BoxCollider2D();
    ~BoxCollider2D() override;

    bool isTrigger = true;
    glm::vec2 offset{0};
    glm::vec2 size{1};

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::World;
    bool registered_ = false;
};

// Components that want 2D trigger contacts implement this; it is found on both objects with dynamic_cast.
class ITrigger2DHandler {
public:
    virtual ~ITrigger2DHandler() = default;
    virtual void OnTriggerEnter2D(BoxCollider2D* other) {}
    virtual void OnTriggerStay2D(BoxCollider2D* other) {}
    virtual void OnTriggerExit2D(BoxCollider2D* other) {}
};

}  // namespace engine
