/*
 * Collects input from the browser page through Emscripten's HTML5 callbacks. The constructor
 * registers the handlers with the object's own address as user data; they run between polls and
 * store converted events in pending_ through AddPointer and AddKey, and Poll moves these out in
 * order of arrival. Page visibility takes a separate path: SetPageVisible updates the flag and
 * calls onPageVisibility at once, without waiting for a poll. A handler's return value tells the
 * browser whether its default action is suppressed.
 */
#include "platform/input/WebInput.h"

#include <cstring>

#include <emscripten/html5.h>

namespace engine {

namespace {
constexpr auto kCurrentThread = EM_CALLBACK_THREAD_CONTEXT_CALLING_THREAD;

int MouseButtonIndex(unsigned short button) {
    // Middle and right swap places, so that 1 is right and 2 is middle, as in the SDL source.
    switch (button) {  // the DOM's order: main, auxiliary (middle), secondary (right)
        case 0: return 0;
        case 1: return 2;
        case 2: return 1;
        default: return -1;
    }
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* user) {
    auto* source = static_cast<WebInputSource*>(user);
    const int button = MouseButtonIndex(event->button);
    // Other buttons, such as back and forward, are left to the browser.
    if (button < 0) return EM_FALSE;
    const InputEvent::Type kind = type == EMSCRIPTEN_EVENT_MOUSEDOWN ? InputEvent::Type::PointerDown
                                  : type == EMSCRIPTEN_EVENT_MOUSEUP ? InputEvent::Type::PointerUp
                                                                     : InputEvent::Type::PointerMove;
    // A move belongs to no button, so it is given pointer 0, the same as the left button.
    source->AddPointer(kind, InputEvent::Device::Mouse, kind == InputEvent::Type::PointerMove ? 0 : button,
                       event->targetX, event->targetY);
    return EM_TRUE;
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* user) {
    auto* source = static_cast<WebInputSource*>(user);
    // A touchcancel falls into the last case and counts as a release, so a touch the browser takes
    // over doesn't stay down.
    const InputEvent::Type kind = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? InputEvent::Type::PointerDown
                                  : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? InputEvent::Type::PointerMove
                                                                       : InputEvent::Type::PointerUp;
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        // The list also holds touches that are merely still on the screen. Without this check,
        // putting down a second finger would report the first one as pressed again.
        if (!touch.isChanged) continue;
        source->AddPointer(kind, InputEvent::Device::Touch, touch.identifier, touch.targetX, touch.targetY);
    }
    return EM_TRUE;  // no mouse events made up from the touch, no scrolling or zooming
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* event, void* user) {
    const KeyCode key = WebInputSource::KeyFromCode(event->code);
    // Keys the game doesn't know keep their browser function. Repeats of a held key add no event,
    // so one press gives one KeyDown.
    if (key == KeyCode::None || event->repeat) return EM_FALSE;
    static_cast<WebInputSource*>(user)->AddKey(
        type == EMSCRIPTEN_EVENT_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp, key);
    return EM_TRUE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* user) {
    static_cast<WebInputSource*>(user)->SetPageVisible(!event->hidden);
    return EM_FALSE;
}

const char* OnUnload(int, const void*, void* user) {
    // Reported as hidden because no later frame is certain to run; this is the last chance for
    // onPageVisibility to act.
    static_cast<WebInputSource*>(user)->SetPageVisible(false);
    return nullptr;  // no question to the player
}

KeyCode Offset(KeyCode first, int by) { return static_cast<KeyCode>(static_cast<int>(first) + by); }
}  // namespace

// The page keeps the address of this object for its callbacks, which is why the class can't be
// copied.
WebInputSource::WebInputSource(std::string canvas) : canvas_(std::move(canvas)) {
    const char* c = canvas_.c_str();
    emscripten_set_mousedown_callback_on_thread(c, this, EM_TRUE, OnMouse, kCurrentThread);
    emscripten_set_mouseup_callback_on_thread(c, this, EM_TRUE, OnMouse, kCurrentThread);
    emscripten_set_mousemove_callback_on_thread(c, this, EM_TRUE, OnMouse, kCurrentThread);
    emscripten_set_touchstart_callback_on_thread(c, this, EM_TRUE, OnTouch, kCurrentThread);
    emscripten_set_touchmove_callback_on_thread(c, this, EM_TRUE, OnTouch, kCurrentThread);
    emscripten_set_touchend_callback_on_thread(c, this, EM_TRUE, OnTouch, kCurrentThread);
    emscripten_set_touchcancel_callback_on_thread(c, this, EM_TRUE, OnTouch, kCurrentThread);
    // Keys are listened for on the window, since a canvas receives key events only while it has
    // the focus.
    emscripten_set_keydown_callback_on_thread(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey, kCurrentThread);
    emscripten_set_keyup_callback_on_thread(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey, kCurrentThread);
    emscripten_set_visibilitychange_callback_on_thread(this, EM_TRUE, OnVisibility, kCurrentThread);
    emscripten_set_beforeunload_callback_on_thread(this, OnUnload, kCurrentThread);
    // A page can be opened in a hidden tab, and no change event would tell of that. If the status
    // can't be read, the page counts as visible.
    EmscriptenVisibilityChangeEvent visibility;
    if (emscripten_get_visibility_status(&visibility) == EMSCRIPTEN_RESULT_SUCCESS) pageVisible_ = !visibility.hidden;
}

// The handlers hold this object's address, so they must be removed before it is gone.
WebInputSource::~WebInputSource() { emscripten_html5_remove_all_event_listeners(); }

void WebInputSource::SetPageVisible(bool visible) {
    pageVisible_ = visible;
    if (onPageVisibility) onPageVisibility(visible);
}

void WebInputSource::Poll(const InputFrame&, std::vector<InputEvent>& out) {
    out.insert(out.end(), pending_.begin(), pending_.end());
    // Cleared so that each event is handed out once.
    pending_.clear();
}

// The page reports CSS pixels from the canvas's top left, y down; the game wants drawing-buffer pixels from
// its picture's lower left.
void WebInputSource::AddPointer(InputEvent::Type type, InputEvent::Device device, long pointer, double cssX,
                                double cssY) {
    double cssWidth = 0, cssHeight = 0;
    int width = 0, height = 0;
    emscripten_get_element_css_size(canvas_.c_str(), &cssWidth, &cssHeight);
    emscripten_get_canvas_element_size(canvas_.c_str(), &width, &height);
    // A canvas that isn't laid out, or whose size can't be read, has zero CSS size. The event is
    // dropped, as the scaling below would divide by zero.
    if (cssWidth <= 0 || cssHeight <= 0) return;
    InputEvent e;
    e.type = type;
    e.device = device;
    e.pointer = pointer;
    // Both sizes are read for each event, so resizing or zooming needs no notice. For a 400x800
    // CSS canvas with an 800x1600 buffer, (100, 200) gives x = 100 * 800 / 400 = 200 and y = (800
    // - 200) * 1600 / 800 = 1200, before the origin is taken off.
    e.position = glm::vec2(static_cast<float>(cssX * width / cssWidth),
                           static_cast<float>((cssHeight - cssY) * height / cssHeight)) -
                 origin_;
    pending_.push_back(e);
}

void WebInputSource::AddKey(InputEvent::Type type, KeyCode key) {
    InputEvent e;
    e.type = type;
    e.key = key;
    pending_.push_back(e);
}

KeyCode WebInputSource::KeyFromCode(const char* code) {
    const size_t length = std::strlen(code);
    // The exact length makes code[3] the last character, so longer names starting with "Key" don't
    // match. "KeyC" is 2 steps past A, giving KeyCode::C.
    if (length == 4 && std::strncmp(code, "Key", 3) == 0 && code[3] >= 'A' && code[3] <= 'Z')
        return Offset(KeyCode::A, code[3] - 'A');
    // Unlike SDL's scancodes, the digits run from 0 here, in step with KeyCode, so zero needs no
    // case of its own.
    if (length == 6 && std::strncmp(code, "Digit", 5) == 0 && code[5] >= '0' && code[5] <= '9')
        return Offset(KeyCode::Alpha0, code[5] - '0');
    if (length == 7 && std::strncmp(code, "Numpad", 6) == 0 && code[6] >= '0' && code[6] <= '9')
        return Offset(KeyCode::Keypad0, code[6] - '0');
    // Names without a pattern are compared whole. "NumpadEnter" gets this far because its length
    // isn't 7.
    static const struct {
        const char* code;
        KeyCode key;
    } named[] = {{"NumpadEnter", KeyCode::KeypadEnter}, {"Space", KeyCode::Space},
                 {"Escape", KeyCode::Escape},           {"Enter", KeyCode::Return},
                 {"Backspace", KeyCode::Backspace},     {"Tab", KeyCode::Tab},
                 {"ArrowUp", KeyCode::UpArrow},         {"ArrowDown", KeyCode::DownArrow},
                 {"ArrowLeft", KeyCode::LeftArrow},     {"ArrowRight", KeyCode::RightArrow},
                 {"ShiftLeft", KeyCode::LeftShift},     {"ShiftRight", KeyCode::RightShift},
                 {"ControlLeft", KeyCode::LeftControl}, {"ControlRight", KeyCode::RightControl}};
    for (const auto& n : named)
        if (std::strcmp(code, n.code) == 0) return n.key;
    return KeyCode::None;
}

}  // namespace engine
