/*
 * Keeps a list of future events sorted by frame and hands them out as the frames arrive. The
 * press, move, release, drag and key methods build events and pass them through Add, which puts
 * them in order. Poll takes the due events off the front, so its search depends on the order Add
 * keeps.
 */
#include "platform/input/ScriptedInput.h"

#include <algorithm>

namespace engine {

ScriptedInput& ScriptedInput::Add(int64_t frame, const InputEvent& event) {
    Scheduled s{frame, event};
    // upper_bound finds the place after events of the same frame, so ties keep their order of
    // adding: among frames 3, 5, 5, 8 a new 5 goes in just before the 8.
    auto at = std::upper_bound(events_.begin(), events_.end(), s,
                               [](const Scheduled& a, const Scheduled& b) { return a.frame < b.frame; });
    events_.insert(at, s);
    return *this;
}

ScriptedInput& ScriptedInput::Pointer(int64_t frame, InputEvent::Type type, glm::vec2 position, bool hasPosition,
                                      int finger) {
    InputEvent e;
    e.type = type;
    e.device = InputEvent::Device::Touch;
    e.pointer = finger;
    e.position = position;
    e.hasPosition = hasPosition;
    return Add(frame, e);
}

ScriptedInput& ScriptedInput::Press(int64_t frame, glm::vec2 position, int finger) {
    return Pointer(frame, InputEvent::Type::PointerDown, position, true, finger);
}
ScriptedInput& ScriptedInput::Move(int64_t frame, glm::vec2 position, int finger) {
    return Pointer(frame, InputEvent::Type::PointerMove, position, true, finger);
}
// The zero position is only a filler; hasPosition = false marks it as not given.
ScriptedInput& ScriptedInput::Release(int64_t frame, int finger) {
    return Pointer(frame, InputEvent::Type::PointerUp, {}, false, finger);
}
ScriptedInput& ScriptedInput::Release(int64_t frame, glm::vec2 position, int finger) {
    return Pointer(frame, InputEvent::Type::PointerUp, position, true, finger);
}

ScriptedInput& ScriptedInput::Drag(int64_t frame, glm::vec2 from, glm::vec2 to, int frames, int finger) {
    frames = std::max(frames, 1);
    Press(frame, from, finger);
    // The moves stop one frame short, as the release itself carries the finger to `to`: over 4
    // frames they fall at 1/4, 2/4 and 3/4 of the way.
    for (int i = 1; i < frames; ++i)
        Move(frame + i, from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)), finger);
    return Release(frame + frames, to, finger);
}

ScriptedInput& ScriptedInput::KeyDown(int64_t frame, KeyCode key) {
    InputEvent e;
    e.type = InputEvent::Type::KeyDown;
    e.key = key;
    return Add(frame, e);
}
ScriptedInput& ScriptedInput::KeyUp(int64_t frame, KeyCode key) {
    InputEvent e;
    e.type = InputEvent::Type::KeyUp;
    e.key = key;
    return Add(frame, e);
}
ScriptedInput& ScriptedInput::KeyTap(int64_t frame, KeyCode key) { return KeyDown(frame, key).KeyUp(frame + 1, key); }

void ScriptedInput::Poll(const InputFrame& frame, std::vector<InputEvent>& out) {
    auto due = std::find_if(events_.begin(), events_.end(), [&](const Scheduled& s) { return s.frame > frame.frame; });
    // Copied out before the erase, which invalidates the iterators.
    for (auto it = events_.begin(); it != due; ++it) out.push_back(it->event);
    events_.erase(events_.begin(), due);
}

}  // namespace engine
