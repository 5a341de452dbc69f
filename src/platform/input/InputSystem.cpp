/*
 * Turns the raw events of the input sources into the state game code reads for one frame: keys,
 * mouse buttons, fingers and touches. OnInput clears the last frame's edges, gathers and applies
 * events, builds the touch list and then calls the listeners. A key, button or finger changes at
 * most once per frame; a second change stops the processing, and the rest of the events wait for
 * the next frame.
 */
#include "platform/input/InputSystem.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace engine {

InputSystem::~InputSystem() {
    // These events are static and would otherwise keep their listeners after this system is gone.
    TouchInput::OnFingerDown.Clear();
    TouchInput::OnFingerUp.Clear();
}

void InputSystem::RemoveSource(const InputSource* source) {
    std::erase_if(sources_, [source](const auto& s) { return s.get() == source; });
}

void InputSystem::OnInput() {
    NewFrame();
    scratch_.clear();
    // The swap also leaves waiting_ empty, ready for Process to fill again.
    scratch_.swap(waiting_);  // what waited from earlier frames comes first
    const InputFrame frame{Time::frameCount()};
    const size_t heldOver = scratch_.size();
    for (auto& source : sources_) source->Poll(frame, scratch_);
    // Held-over events are cut off because they were already reported in the frame that polled
    // them; a recorder would store them twice.
    if (onPolled) onPolled(std::span<const InputEvent>(scratch_).subspan(heldOver));
    Process(scratch_);
    RebuildTouches();
    // Last, so that a listener asking for touches or buttons sees this frame's state.
    Notify();
}

void InputSystem::NewFrame() {
    keys_.NewFrame();
    mouse_.NewFrame();
    for (FingerSlot& f : fingers_) {
        f.down = f.up = false;
        // Where the finger stood at the end of the last frame, the base for deltaPosition.
        f.framePosition = f.position;
    }
    notifications_.clear();
}

void InputSystem::Process(std::vector<InputEvent>& events) {
    for (size_t i = 0; i < events.size(); ++i) {
        if (Handle(events[i]) == Outcome::Wait) {
            // Everything from here on waits, even events of other keys, to keep the order. With A
            // down, A up, B down in one poll, A goes down now, and A up and B down come next
            // frame.
            waiting_.assign(events.begin() + static_cast<long>(i), events.end());
            return;
        }
    }
}

InputSystem::Outcome InputSystem::Handle(const InputEvent& e) {
    using T = InputEvent::Type;
    switch (e.type) {
        case T::KeyDown:
        case T::KeyUp:
            if (!Valid(e.key)) return Outcome::Done;
            return HandleButton(keys_, Index(e.key), e.type == T::KeyDown);
        default: break;
    }
    if (e.device == InputEvent::Device::Mouse) {
        if (e.type == T::PointerMove) {
            if (!e.hasPosition) return Outcome::Done;
            pointer_ = e.position;
            // While the left button is held, the finger it stands for follows the mouse; without
            // it only the pointer moves.
            if (FingerSlot* f = FindFinger(InputEvent::Device::Mouse, 0)) f->position = e.position;
            return Outcome::Done;
        }
        if (e.pointer != 0) {  // right and middle buttons are plain buttons
            if (e.pointer < 0 || e.pointer >= kMouseButtons) return Outcome::Done;
            const Outcome outcome = HandleButton(mouse_, static_cast<size_t>(e.pointer), e.type == T::PointerDown);
            // A waiting event must not move the pointer yet, as it is handled again in full next
            // frame.
            if (outcome == Outcome::Done && e.hasPosition) pointer_ = e.position;
            return outcome;
        }
    }
    return HandleFinger(e);
}

InputSystem::Outcome InputSystem::HandleButton(Buttons& buttons, size_t index, bool press) {
    // Tested before the wait, so a repeated press is dropped at once instead of holding up the
    // events behind it.
    if (buttons.held.test(index) == press) return Outcome::Done;  // key repeat or a stray release
    if (buttons.changed.test(index)) return Outcome::Wait;
    buttons.held.set(index, press);
    (press ? buttons.down : buttons.up).set(index);
    buttons.changed.set(index);
    return Outcome::Done;
}

InputSystem::FingerSlot* InputSystem::FindFinger(InputEvent::Device device, int64_t id) {
    for (FingerSlot& f : fingers_)
        if (f.active && f.device == device && f.id == id) return &f;
    return nullptr;
}

InputSystem::Outcome InputSystem::HandleFinger(const InputEvent& e) {
    using T = InputEvent::Type;
    // The left button is finger 0 of the mouse device; FindFinger compares the device too, so a
    // touch with id 0 stays separate.
    const int64_t id = e.device == InputEvent::Device::Mouse ? 0 : e.pointer;
    FingerSlot* slot = FindFinger(e.device, id);
    if (e.type == T::PointerDown && !slot) {
        auto free = std::find_if(fingers_.begin(), fingers_.end(), [](const FingerSlot& f) { return !f.active; });
        if (free == fingers_.end()) return Outcome::Done;  // more fingers than we track
        // Waits even if a higher slot is free: when finger 0 lifts and another lands in the same
        // frame, the new one becomes 0 next frame rather than 1.
        if (free->changed()) return Outcome::Wait;         // lifted this frame: the index is free next frame
        *free = FingerSlot{};
        free->active = free->down = true;
        free->device = e.device;
        free->id = id;
        free->position = free->framePosition = e.position;
        const int index = static_cast<int>(free - fingers_.begin());
        notifications_.push_back({true, {index, e.position}});
        Track(*free, index);
        return Outcome::Done;
    }
    // Moves and releases of fingers that got no slot end here.
    if (!slot) return Outcome::Done;
    const int index = static_cast<int>(slot - fingers_.data());
    if (e.type == T::PointerUp) {
        // A tap within one frame keeps its release for the next, so the press is seen for a frame.
        if (slot->changed()) return Outcome::Wait;
        slot->active = false;
        slot->up = true;
    }
    // A second press of a finger already down also arrives here and only updates its position.
    if (e.hasPosition) slot->position = e.position;
    // Queued after the position update, so listeners get the release point, or the last known one
    // if the release has none.
    if (e.type == T::PointerUp) notifications_.push_back({false, {index, slot->position}});
    Track(*slot, index);
    return Outcome::Done;
}

void InputSystem::Track(const FingerSlot& slot, int index) {
    if (index == 0 || slot.device == InputEvent::Device::Mouse) pointer_ = slot.position;
}

void InputSystem::RebuildTouches() {
    touches_.clear();
    for (int i = 0; i < kMaxFingers; ++i) {
        const FingerSlot& f = fingers_[static_cast<size_t>(i)];
        // A lifted finger is listed for one more frame, as Ended.
        if (!f.active && !f.up) continue;
        Touch t;
        t.fingerId = i;
        t.position = f.position;
        t.deltaPosition = f.position - f.framePosition;
        // Began and Ended win over movement. Otherwise a finger going from (100, 50) to (104, 50)
        // has delta (4, 0) and is Moved.
        if (f.down) t.phase = TouchPhase::Began;
        else if (f.up) t.phase = TouchPhase::Ended;
        else if (t.deltaPosition != glm::vec2(0)) t.phase = TouchPhase::Moved;
        else t.phase = TouchPhase::Stationary;
        touches_.push_back(t);
    }
}

void InputSystem::Notify() {
    for (const Notification& n : notifications_)
        (n.down ? TouchInput::OnFingerDown : TouchInput::OnFingerUp).Invoke(n.finger);
}

bool InputSystem::MouseButton(int button) const {
    // Button 0 is finger slot 0, whichever device holds it; a left press made while a touch has
    // that slot takes another and does not show here.
    if (button == 0) return fingers_[0].active;
    return button > 0 && button < kMouseButtons && mouse_.held.test(static_cast<size_t>(button));
}

bool InputSystem::MouseButtonDown(int button) const {
    if (button == 0) return fingers_[0].down;
    return button > 0 && button < kMouseButtons && mouse_.down.test(static_cast<size_t>(button));
}

bool InputSystem::MouseButtonUp(int button) const {
    if (button == 0) return fingers_[0].up;
    return button > 0 && button < kMouseButtons && mouse_.up.test(static_cast<size_t>(button));
}

Touch InputSystem::GetTouch(int index) const {
    // The index counts listed touches, not fingers: with only finger 1 down, it is touch 0. A bad
    // index gives a default Touch with fingerId -1.
    if (index < 0 || index >= touchCount()) {
        Log::Warn("Input::GetTouch(", index, "): only ", touchCount(), " touches this frame");
        return {};
    }
    return touches_[static_cast<size_t>(index)];
}

}  // namespace engine
