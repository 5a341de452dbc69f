/*
 * Turns SDL events into InputEvents. Poll drains SDL's queue and passes each event to Translate,
 * which either appends one InputEvent, drops the event, or hands it to onOtherEvent. Positions are
 * scaled to drawing-surface pixels, flipped to y up and shifted by the game origin; the mouse and
 * touch paths differ because SDL gives them in different units. Translate doesn't look at
 * attached_, so events can be fed to it directly without Poll.
 */
#include "platform/input/SdlInput.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

KeyCode SdlInputSource::KeyFromScancode(int scancode) {
    auto offset = [](KeyCode first, int steps) { return static_cast<KeyCode>(static_cast<int>(first) + steps); };
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return offset(KeyCode::A, scancode - SDL_SCANCODE_A);
    // SDL places 0 after 9 while KeyCode has Alpha0 before Alpha1, so only 1 to 9 run in step and
    // zero is left to the switch: SDL_SCANCODE_3 is two steps past Alpha1, giving Alpha3. The
    // keypad below works the same way.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return offset(KeyCode::Alpha1, scancode - SDL_SCANCODE_1);
    if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9)
        return offset(KeyCode::Keypad1, scancode - SDL_SCANCODE_KP_1);
    switch (scancode) {
        case SDL_SCANCODE_0: return KeyCode::Alpha0;
        case SDL_SCANCODE_KP_0: return KeyCode::Keypad0;
        case SDL_SCANCODE_KP_ENTER: return KeyCode::KeypadEnter;
        case SDL_SCANCODE_SPACE: return KeyCode::Space;
        case SDL_SCANCODE_ESCAPE: return KeyCode::Escape;
        case SDL_SCANCODE_RETURN: return KeyCode::Return;
        case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
        case SDL_SCANCODE_TAB: return KeyCode::Tab;
        case SDL_SCANCODE_UP: return KeyCode::UpArrow;
        case SDL_SCANCODE_DOWN: return KeyCode::DownArrow;
        case SDL_SCANCODE_LEFT: return KeyCode::LeftArrow;
        case SDL_SCANCODE_RIGHT: return KeyCode::RightArrow;
        case SDL_SCANCODE_LSHIFT: return KeyCode::LeftShift;
        case SDL_SCANCODE_RSHIFT: return KeyCode::RightShift;
        case SDL_SCANCODE_LCTRL: return KeyCode::LeftControl;
        case SDL_SCANCODE_RCTRL: return KeyCode::RightControl;
        // Translate drops keys that come back as None.
        default: return KeyCode::None;
    }
}

void SdlInputSource::Poll(const InputFrame&, std::vector<InputEvent>& out) {
    // Leaves SDL's queue untouched until Attach has supplied the window.
    if (!attached_) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) Translate(event, out);
}

glm::vec2 SdlInputSource::SurfaceSize() const {
    // Asked afresh on every call, so a resized window takes effect with the next event. Without a
    // window the size from the constructor stands. Each side is at least 1 because MouseToSurface
    // may divide by it.
    glm::ivec2 size = surface_;
    if (window_) SDL_GetWindowSizeInPixels(window_, &size.x, &size.y);
    return glm::vec2(std::max(size.x, 1), std::max(size.y, 1));
}

// SDL reports the mouse in window units (points on high-density displays), y down.
glm::vec2 SdlInputSource::MouseToSurface(int x, int y) const {
    const glm::vec2 surface = SurfaceSize();
    // Stays equal to the surface when there is no window or it reports an empty size, which makes
    // the scale 1 and avoids dividing by zero.
    glm::vec2 window = surface;
    if (window_) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        if (w > 0 && h > 0) window = glm::vec2(w, h);
    }
    // Flips y in window units, then scales to pixels. For a 360x640 window on a 720x1280 surface,
    // (90, 160) gives x = 90 * 720 / 360 = 180 and y = (640 - 160) * 1280 / 640 = 960, before the
    // origin is taken off.
    return glm::vec2(static_cast<float>(x) * surface.x / window.x,
                     (window.y - static_cast<float>(y)) * surface.y / window.y) -
           origin_;
}

namespace {
// Buttons are numbered 0 left, 1 right, 2 middle, the same as for the web page; Translate drops
// those that give -1.
int MouseButtonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}
}  // namespace

void SdlInputSource::Translate(const SDL_Event& event, std::vector<InputEvent>& out) {
    InputEvent e;
    const glm::vec2 surface = SurfaceSize();
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            e.device = InputEvent::Device::Mouse;
            e.type = InputEvent::Type::PointerMove;
            e.position = MouseToSurface(event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || MouseButtonIndex(event.button.button) < 0) return;
            e.device = InputEvent::Device::Mouse;
            e.type = event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp;
            e.pointer = MouseButtonIndex(event.button.button);
            e.position = MouseToSurface(event.button.x, event.button.y);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
            e.device = InputEvent::Device::Touch;
            e.type = event.type == SDL_FINGERDOWN ? InputEvent::Type::PointerDown
                     : event.type == SDL_FINGERUP ? InputEvent::Type::PointerUp
                                                  : InputEvent::Type::PointerMove;
            e.pointer = static_cast<int64_t>(event.tfinger.fingerId);
            // SDL gives finger positions as fractions of the window, so they scale straight to the
            // surface: (0.5, 0.25) on 720x1280 is (360, 960) before the origin is taken off.
            e.position = glm::vec2(event.tfinger.x * surface.x, (1.0f - event.tfinger.y) * surface.y) - origin_;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key sends repeated key-downs; only the first is a real press.
            if (event.key.repeat) return;
            e.key = KeyFromScancode(event.key.keysym.scancode);
            if (e.key == KeyCode::None) return;
            e.type = event.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
            break;
        // The flag stays set once raised, and the fall-through lets onOtherEvent see the quit as
        // well.
        case SDL_QUIT: quitRequested_ = true; [[fallthrough]];
        default:
            if (onOtherEvent) onOtherEvent(event);
            return;
    }
    out.push_back(e);
}

}  // namespace engine
