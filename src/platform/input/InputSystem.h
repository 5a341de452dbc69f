#pragma once
#include <array>
#include <bitset>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Subsystem.h"
#include "platform/input/Input.h"
#include "platform/input/InputSource.h"
#include "platform/input/TouchInput.h"

namespace engine {

// Turns the events of the input sources into the state that Input and TouchInput report. It runs
// first in every frame (OnInput). Each button, key and finger changes at most once per frame: a press and
// a release that arrive in the same frame show as a press in that frame and a release in the next, so
// every press is seen down, held and then up. Once an event has to wait, every later one waits with it,
// which keeps their order.
class InputSystem : public Subsystem {
public:
    static constexpr int kMaxFingers = 10;
    static constexpr int kMouseButtons = 3;

    InputSystem() = default;
    ~InputSystem() override;

    // Sources are polled every frame in the order they were added; the system owns them.
    template <class T, class... A> T& AddSource(A&&... args) {
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T& raw = *owned;
        sources_.push_back(std::move(owned));
        return raw;
    }
    void RemoveSource(const InputSource* source);

    // Told every frame of the events the sources gave in it (none held over from earlier frames), before
    // they take effect: a recording of these replays the frame.
    std::function<void(std::span<const InputEvent>)> onPolled;

    void OnInput() override;

    // State for Input.
    bool MouseButton(int button) const;
    bool MouseButtonDown(int button) const;
    bool MouseButtonUp(int button) const;
    glm::vec2 pointerPosition() const { return pointer_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    Touch GetTouch(int index) const;
    bool Key(KeyCode key) const { return Valid(key) && keys_.held.test(Index(key)); }
    bool KeyDown(KeyCode key) const { return Valid(key) && keys_.down.test(Index(key)); }
    bool KeyUp(KeyCode key) const { return Valid(key) && keys_.up.test(Index(key)); }

private:
    struct Buttons {
        std::bitset<kKeyCount> held, down, up, changed;
        void NewFrame() {
            down.reset();
            up.reset();
            changed.reset();
        }
    };
    struct FingerSlot {
        bool active = false;
        InputEvent::Device device = InputEvent::Device::Touch;
        int64_t id = 0;
        glm::vec2 position{0}, framePosition{0};  // now, and at the start of the frame
        bool down = false, up = false;            // this frame
        bool changed() const { return down || up; }
    };
    enum class Outcome { Done, Wait };

    static size_t Index(KeyCode key) { return static_cast<size_t>(key); }
    static bool Valid(KeyCode key) { return key != KeyCode::None && Index(key) < kKeyCount; }
    void NewFrame();
    void Process(std::vector<InputEvent>& events);
    Outcome Handle(const InputEvent& e);
    Outcome HandleButton(Buttons& buttons, size_t index, bool press);
    Outcome HandleFinger(const InputEvent& e);
    FingerSlot* FindFinger(InputEvent::Device device, int64_t id);
    void Track(const FingerSlot& slot, int index);
    void RebuildTouches();
    void Notify();

    std::vector<std::unique_ptr<InputSource>> sources_;
    std::vector<InputEvent> waiting_;  // held over from an earlier frame, oldest first
    std::vector<InputEvent> scratch_;
    Buttons keys_, mouse_;  // mouse_ uses the first kMouseButtons bits; the left button is a finger too
    std::array<FingerSlot, kMaxFingers> fingers_{};
    std::vector<Touch> touches_;
    struct Notification {
        bool down;
        Finger finger;
    };
    std::vector<Notification> notifications_;  // finger downs and ups of this frame, in order
    glm::vec2 pointer_{0};
};

}  // namespace engine
