#pragma once

union SDL_Event;

namespace engine {

// Whether the game is on screen, from SDL's window and application events. Minimised, hidden or sent to the
// background (what a phone does when the player switches away), the game should neither step nor sound.
class WindowActivity {
public:
    // Follows one event; true when it changed whether the game is on screen.
    bool Follow(const SDL_Event& event);
    bool onScreen() const { return onScreen_; }

private:
    bool onScreen_ = true;
};

}  // namespace engine
