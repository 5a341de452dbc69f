/*
 * Folds SDL window and application events into one on-screen flag and reports only the events that
 * flip it, so a caller can react once per transition.
 */
#include "platform/input/WindowActivity.h"

#include <SDL.h>

namespace engine {

bool WindowActivity::Follow(const SDL_Event& event) {
    bool on = onScreen_;
    switch (event.type) {
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN: on = false; break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN: on = true; break;
                default: break;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND: on = false; break;
        case SDL_APP_DIDENTERFOREGROUND: on = true; break;
        default: break;
    }
    // A repeat, such as the second background event after the first, leaves the flag as it was and
    // returns false.
    const bool changed = on != onScreen_;
    onScreen_ = on;
    return changed;
}

}  // namespace engine
