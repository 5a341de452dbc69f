#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/input/InputSource.h"

namespace engine {

// Input from the page: the mouse, touches and keys on the game's canvas, in the pixels of its drawing buffer
// with the origin at the bottom-left corner of the game's picture. Touches are taken before the browser makes
// mouse events of them, so each contact counts once. Also follows whether the page is visible.
class WebInputSource : public InputSource {
public:
    // `canvas` is the canvas's CSS selector ("#canvas").
    explicit WebInputSource(std::string canvas);
    ~WebInputSource() override;
    WebInputSource(const WebInputSource&) = delete;
    WebInputSource& operator=(const WebInputSource&) = delete;

    void Poll(const InputFrame& frame, std::vector<InputEvent>& out) override;

    // Where the game's picture starts in the drawing buffer (pixels from the lower left).
    void SetGameOrigin(glm::vec2 origin) { origin_ = origin; }
    // False while the page is hidden (another tab, a minimised browser, a phone's home screen).
    bool pageVisible() const { return pageVisible_; }
    // Told at once when the page is hidden or shown, and when it is about to go away (false): a page may be
    // closed or reloaded without another frame.
    std::function<void(bool visible)> onPageVisibility;

    static KeyCode KeyFromCode(const char* code);  // a KeyboardEvent.code ("KeyA", "Digit1", "Space")

    // Called from the page's event handlers.
    void AddPointer(InputEvent::Type type, InputEvent::Device device, long pointer, double cssX, double cssY);
    void AddKey(InputEvent::Type type, KeyCode key);
    void SetPageVisible(bool visible);

private:
    std::string canvas_;
    std::vector<InputEvent> pending_;
    glm::vec2 origin_{0, 0};
    bool pageVisible_ = true;
};

}  // namespace engine
