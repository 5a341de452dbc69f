#include "platform/sdk/HapticService.h"

#include <algorithm>

#include <SDL.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace engine {

HapticService& HapticService::Get() { return Engine::Get().System<HapticService>(); }

const std::vector<HapticPulse>& HapticService::Pattern(HapticType type) {
    // Light things are short and sharp, heavy ones long and deep; outcomes are little rhythms.
    static const std::vector<HapticPulse> patterns[] = {
        {{0, 0.012f, 0, 0.35f}},                                                         // Selection
        {{0, 0.03f, 0.2f, 0.5f}, {0.09f, 0.05f, 0.35f, 0.8f}},                           // Success
        {{0, 0.05f, 0.5f, 0.5f}, {0.12f, 0.05f, 0.5f, 0.5f}},                            // Warning
        {{0, 0.05f, 0.6f, 0.6f}, {0.1f, 0.05f, 0.6f, 0.6f}, {0.2f, 0.08f, 0.8f, 0.8f}},  // Failure
        {{0, 0.02f, 0.25f, 0.4f}},                                                       // LightImpact
        {{0, 0.035f, 0.5f, 0.6f}},                                                       // MediumImpact
        {{0, 0.05f, 1.0f, 0.8f}},                                                        // HeavyImpact
        {},                                                                              // None
    };
    const int index = std::clamp(static_cast<int>(type), 0, static_cast<int>(HapticType::None));
    return patterns[index];
}

HapticService::~HapticService() { DetachDevices(); }

void HapticService::Play(HapticType type) {
    if (type == HapticType::None || static_cast<int>(type) < 0 || type > HapticType::None) return;
    history_.push_back({type, Time::unscaledTimeAsDouble()});
    if (history_.size() > kHistory) history_.pop_front();
    ++playCount_;
    if (!deviceAttached()) return;
    pending_ = Pattern(type);
    patternStart_ = Time::unscaledTimeAsDouble();
    OnInput();
}

int HapticService::CountOf(HapticType type) const {
    return static_cast<int>(
        std::count_if(history_.begin(), history_.end(), [type](auto& p) { return p.type == type; }));
}

void HapticService::ClearHistory() {
    history_.clear();
    playCount_ = 0;
}

void HapticService::OnInput() {
    if (pending_.empty()) return;
    const double elapsed = Time::unscaledTimeAsDouble() - patternStart_;
    size_t started = 0;
    while (started < pending_.size() && pending_[started].delay <= elapsed) Rumble(pending_[started++]);
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<long>(started));
}

void HapticService::Rumble(const HapticPulse& pulse) {
    const uint32_t ms = static_cast<uint32_t>(std::max(1.f, pulse.duration * 1000));
    if (controller_) {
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
