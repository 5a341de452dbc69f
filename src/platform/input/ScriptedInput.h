#pragma once
#include <cstdint>
#include <vector>

#include "platform/input/InputSource.h"

namespace engine {

// Input written down in advance, by engine frame number (Time::frameCount, the first Step is frame 1).
// Each poll hands out every event due by that frame, in frame order and, within a frame, in the order they
// were added; an event added for a frame already past comes out at the next poll. Tests and the autopilot
// drive the game with it; the same script gives the same run.
//   auto& script = engine.System<InputSystem>().AddSource<ScriptedInput>();
//   script.Press(3, {360, 200}).Move(4, {400, 200}).Release(5);
class ScriptedInput : public InputSource {
public:
    // Fingers are named by the caller (0 by default); a finger takes the lowest free index when it
    // touches down, as on a touch screen.
    ScriptedInput& Press(int64_t frame, glm::vec2 position, int finger = 0);
    ScriptedInput& Move(int64_t frame, glm::vec2 position, int finger = 0);
    ScriptedInput& Release(int64_t frame, int finger = 0);  // where the finger is
    ScriptedInput& Release(int64_t frame, glm::vec2 position, int finger = 0);
    // Press at `from` on `frame`, move in equal steps on each of the following frames, release at `to`
    // on frame + frames (frames >= 1).
    ScriptedInput& Drag(int64_t frame, glm::vec2 from, glm::vec2 to, int frames, int finger = 0);
    ScriptedInput& KeyDown(int64_t frame, KeyCode key);
    ScriptedInput& KeyUp(int64_t frame, KeyCode key);
    ScriptedInput& KeyTap(int64_t frame, KeyCode key);  // down on frame, up on frame + 1
    ScriptedInput& Add(int64_t frame, const InputEvent& event);

    void Clear() { events_.clear(); }
    bool Finished() const { return events_.empty(); }
    size_t Pending() const { return events_.size(); }

    void Poll(const InputFrame& frame, std::vector<InputEvent>& out) override;

private:
    struct Scheduled {
        int64_t frame;
        InputEvent event;
    };
    ScriptedInput& Pointer(int64_t frame, InputEvent::Type type, glm::vec2 position, bool hasPosition, int finger);
    std::vector<Scheduled> events_;  // by frame, then in the order added
};

}  // namespace engine
