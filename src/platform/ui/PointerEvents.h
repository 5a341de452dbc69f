#pragma once
#include <glm/glm.hpp>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace engine {

class Camera;
class Graphic;

// What the pointer is over: an interface graphic or a 3D collider's object.
struct RaycastResult {
    Ref<SceneObject> gameObject;
    Graphic* graphic = nullptr;  // interface hits
    glm::vec3 worldPosition{0};
    float distance = 0;
    bool isInterface = false;
    Camera* camera = nullptr;  // the camera the hit was seen through (null for overlays)
    bool valid() const { return gameObject.get() != nullptr; }
};

// One pointer (the mouse or a finger) during a press; positions are screen pixels from the lower left.
struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0};
    glm::vec2 delta{0};
    glm::vec2 pressPosition{0};
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<SceneObject> pointerPress;  // the object that took the press (down or click handler)
    Ref<SceneObject> pointerDrag;   // the object that takes the drag steps
    bool dragging = false;
    bool eligibleForClick = false;
    Camera* pressEventCamera = nullptr;
    float clickTime = 0;
    int clickCount = 0;
};

// Handlers are components that implement these; the event goes to the first object, from the one hit up
// through its parents, that has an enabled handler, and to every such handler on that object.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
// Press and release over the same handler.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
// Every frame after the press while the pointer stays down, moved or not.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
