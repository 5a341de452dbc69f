#pragma once
#include <functional>

#include "platform/input/InputSource.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

// Input from SDL: mouse, touch fingers and keyboard, in the pixels of the window's drawing surface with the
// origin turned to the bottom-left corner of the game's picture. The mouse events SDL
// makes up from touches, and the touches it makes up from the mouse, are dropped, so each real contact
// counts once.
class SdlInputSource : public InputSource {
public:
    explicit SdlInputSource(SDL_Window* window) : window_(window) {}
    // With no window, SDL's mouse coordinates are taken as pixels of a surface of this size.
    explicit SdlInputSource(glm::ivec2 surfaceSize) : surface_(surfaceSize) {}
    // For a window still being made: reads nothing (SDL may be busy on another thread) until Attach.
    SdlInputSource() : attached_(false) {}
    void Attach(SDL_Window* window) {
        window_ = window;
        attached_ = true;
    }

    // Drains SDL's event queue (SDL must be initialised with at least SDL_INIT_EVENTS).
    void Poll(const InputFrame& frame, std::vector<InputEvent>& out) override;
    // One SDL event; anything that is not input goes to onOtherEvent. Front ends that pump SDL themselves
    // feed their events through here.
    void Translate(const SDL_Event& event, std::vector<InputEvent>& out);

    // Where the game's picture starts in the drawing surface (pixels from the lower left): pointer positions
    // are measured from there, so a picture with bars beside it gets the positions it draws at.
    void SetGameOrigin(glm::vec2 origin) { origin_ = origin; }

    bool quitRequested() const { return quitRequested_; }
    std::function<void(const SDL_Event&)> onOtherEvent;

    static KeyCode KeyFromScancode(int scancode);

private:
    glm::vec2 SurfaceSize() const;
    glm::vec2 MouseToSurface(int x, int y) const;
    SDL_Window* window_ = nullptr;
    glm::ivec2 surface_{720, 1280};
    glm::vec2 origin_{0, 0};
    bool quitRequested_ = false;
    bool attached_ = true;
};

}  // namespace engine
