#pragma once
#include <functional>

#include "platform/input/InputSource.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

// Input from SDL: mouse, touch fingers and keyboard, in the pixels of the window's drawing surface (the
// size the front end gives Screen) with the origin turned to the bottom-left corner. The mouse events SDL
// makes up from touches, and the touches it makes up from the mouse, are dropped, so each real contact
// counts once.
class SdlInputSource : public InputSource {
public:
    explicit SdlInputSource(SDL_Window* window) : window_(window) {}
    // With no window, SDL's mouse coordinates are taken as pixels of a surface of this size.
    explicit SdlInputSource(glm::ivec2 surfaceSize) : surface_(surfaceSize) {}

    // Drains SDL's event queue (SDL must be initialised with at least SDL_INIT_EVENTS).
    void Poll(const InputFrame& frame, std::vector<InputEvent>& out) override;
    // One SDL event; anything that is not input goes to onOtherEvent. Front ends that pump SDL themselves
    // feed their events through here.
    void Translate(const SDL_Event& event, std::vector<InputEvent>& out);

    bool quitRequested() const { return quitRequested_; }
    std::function<void(const SDL_Event&)> onOtherEvent;

    static KeyCode KeyFromScancode(int scancode);

private:
    glm::vec2 SurfaceSize() const;
    glm::vec2 MouseToSurface(int x, int y) const;
    SDL_Window* window_ = nullptr;
    glm::ivec2 surface_{720, 1280};
    bool quitRequested_ = false;
};

}  // namespace engine
