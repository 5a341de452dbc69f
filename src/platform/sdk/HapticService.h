#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Subsystem.h"

namespace engine {

// The kinds of haptic feedback the game asks for; the values match the game's own enumeration.
enum class HapticType { Selection = 0, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, None };

// One buzz of a pattern: `delay` seconds after the pattern starts, for `duration` seconds, with the
// strength of the low (heavy) and high (sharp) frequency motors, 0..1.
struct HapticPulse {
    float delay = 0;
    float duration = 0.02f;
    float low = 0, high = 0;
};

// Plays one short pattern per haptic type, once. Each play is recorded (the last kHistory of them), so
// headless runs and tests can see what was felt. With a rumble device attached (a game controller, or
// the phone's vibrator through SDL's haptic devices) the pulses run on it in real time; a new play
// replaces the rest of the one before.
class HapticService : public Subsystem {
public:
    static constexpr size_t kHistory = 256;
    struct Played {
        HapticType type;
        double time;  // unscaled game time of the play
    };

    static HapticService& Get();
    static const std::vector<HapticPulse>& Pattern(HapticType type);

    HapticService();
    ~HapticService() override;
    void Play(HapticType type);
    // Opens SDL's game controllers (and haptic devices) and rumbles the first one found; false when
    // there is none. Front ends with a window call it; headless runs only record.
    bool AttachDevices();
    void DetachDevices();
    bool deviceAttached() const { return controller_ || haptic_; }

    const std::vector<Played>& history() const { return history_; }
    int playCount() const { return playCount_; }
    int CountOf(HapticType type) const;
    void ClearHistory();

    void OnInput() override;  // starts the pulses that are due

private:
    void Rumble(const HapticPulse& pulse);
    std::vector<Played> history_;  // oldest first, its room made once
    int playCount_ = 0;
    std::vector<HapticPulse> pending_;  // the current pattern's pulses still to start
    double patternStart_ = 0;
    void* controller_ = nullptr;  // SDL_GameController
    void* haptic_ = nullptr;      // SDL_Haptic
    bool sdlOpened_ = false;
};

}  // namespace engine
