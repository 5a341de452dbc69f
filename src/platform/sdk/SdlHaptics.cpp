/*
 * Plays pulses on one SDL device: the first game controller that can rumble or, failing that,
 * haptic device 0. AttachDevices fills at most one of controller_ and haptic_, Rumble chooses its
 * SDL call by which one is set, and DetachDevices closes the device before it releases the SDL
 * subsystems.
 */
#include <algorithm>

#include <SDL.h>

#include "platform/core/Log.h"
#include "platform/sdk/HapticService.h"

// The haptic devices on desktops and phones: SDL's game controllers and haptic devices.
namespace engine {

void HapticService::Rumble(const HapticPulse& pulse) {
    // Seconds become whole milliseconds, at least 1: 0.25 gives 250 and 0 gives 1.
    const uint32_t ms = static_cast<uint32_t>(std::max(1.f, pulse.duration * 1000));
    if (controller_) {
        // Clamping first keeps the product within 16 bits; 0.5 gives 32767.
        auto strength = [](float s) { return static_cast<uint16_t>(std::clamp(s, 0.f, 1.f) * 0xFFFF); };
        SDL_GameControllerRumble(static_cast<SDL_GameController*>(controller_), strength(pulse.low),
                                 strength(pulse.high), ms);
    } else if (haptic_) {
        SDL_HapticRumblePlay(static_cast<SDL_Haptic*>(haptic_), std::max(pulse.low, pulse.high), ms);
    }
}

bool HapticService::AttachDevices() {
    if (deviceAttached()) return true;
    if (!sdlOpened_) {
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC) != 0) {
            Log::Warn("No haptic devices (", SDL_GetError(), "); haptics are only recorded");
            return false;
        }
        // Stays set even if no device is found below, so a later call skips the init and
        // DetachDevices quits once.
        sdlOpened_ = true;
    }
    for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i) {
        if (!SDL_IsGameController(i)) continue;
        SDL_GameController* c = SDL_GameControllerOpen(i);
        if (c && SDL_GameControllerHasRumble(c)) controller_ = c;
        else if (c) SDL_GameControllerClose(c);
    }
    if (!controller_ && SDL_NumHaptics() > 0) {
        SDL_Haptic* h = SDL_HapticOpen(0);
        if (h && SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0) haptic_ = h;
        else if (h) SDL_HapticClose(h);
    }
    return deviceAttached();
}

void HapticService::DetachDevices() {
    if (controller_) SDL_GameControllerClose(static_cast<SDL_GameController*>(controller_));
    if (haptic_) SDL_HapticClose(static_cast<SDL_Haptic*>(haptic_));
    controller_ = haptic_ = nullptr;
    pending_.clear();
    if (sdlOpened_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC);
    sdlOpened_ = false;
}

}  // namespace engine
