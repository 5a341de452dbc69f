#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/input/KeyCode.h"

namespace engine {

// One raw input happening, as a source reports it. Positions are screen pixels with the origin at the
// bottom-left corner and y growing upwards (the top edge is y = screen height).
struct InputEvent {
    enum class Type : uint8_t { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp };
    enum class Device : uint8_t { Touch, Mouse };

    Type type = Type::PointerMove;
    Device device = Device::Touch;
    // Touch: the finger's identity in its source. Mouse: the button, 0 left, 1 right, 2 middle (moves: 0).
    int64_t pointer = 0;
    glm::vec2 position{0};
    bool hasPosition = true;  // a release without a position leaves the pointer where it was
    KeyCode key = KeyCode::None;
};

// What a source is told when it is polled.
struct InputFrame {
    int64_t frame = 0;  // the engine frame being polled (Time::frameCount)
};

// Something that produces input: the SDL window, a script, a replay.
class InputSource {
public:
    virtual ~InputSource() = default;
    // Appends the events that happened since the last poll, oldest first.
    virtual void Poll(const InputFrame& frame, std::vector<InputEvent>& out) = 0;
};

}  // namespace engine
