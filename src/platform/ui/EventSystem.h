#pragma once
#include <vector>

#include "platform/core/Subsystem.h"
#include "platform/ui/PointerEvents.h"

namespace engine {

// One pointer's state this frame: screen pixels from the lower left, pressed or not.
struct PointerSample {
    int id = 0;
    glm::vec2 position{0};
    bool down = false;
};

// Routes the input system's pointers (touches, and the mouse as a finger): presses, drags, releases and clicks to the
// topmost interface element under the pointer and, where there is none, to the 3D collider hit by the main camera's ray
// (PhysicsSystem::PointerRaycast). A press goes to the down handler; every following frame while held goes to the drag
// handler (begin drag first); the release goes to the up handler, ends the drag, and clicks when it is over the same
// click handler that the press found.
class EventSystem : public Subsystem {
public:
    static EventSystem& Get();
    static EventSystem* Find();

    void OnPointer() override;
    // Runs one frame of pointer routing for these pointers; pointers missing from the list are released.
    void Process(const std::vector<PointerSample>& samples);
    // What a screen point is over: interface first, then the 3D world.
    bool Raycast(const glm::vec2& screen, RaycastResult& out);
    // True when the pointer (any pointer for -1) is over an interface element.
    bool IsPointerOverInterface(int pointerId = -1);
    const PointerEventData* Pointer(int pointerId) const;

private:
    struct PointerState {
        PointerEventData data;
        Ref<SceneObject> pressHit, upTarget, clickTarget;
        bool down = false, seen = false, tracked = false;
    };
    PointerState& State(int id);
    void Step(PointerState& state, const glm::vec2& position, bool down);

    std::vector<std::pair<int, PointerState>> pointers_;
    std::vector<PointerSample> samples_;
};

}  // namespace engine
