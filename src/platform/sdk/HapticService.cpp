/*
 * Records each haptic play and, when a device is attached, runs its pulses over the following
 * frames. Play loads the pattern into the pending list and calls OnInput, which starts whatever is
 * due and removes it; later OnInput calls work through the rest. Without a device only the history
 * and the counter change.
 */
#include "platform/sdk/HapticService.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace engine {

HapticService& HapticService::Get() { return Engine::Get().System<HapticService>(); }

// The table is indexed by the enumeration's value, so its rows must keep the enumeration's order.
// Delays within a row must ascend, because OnInput stops at the first pulse not yet due.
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
    // Out-of-range values are clamped: -1 gives the first row, 99 the empty last one.
    const int index = std::clamp(static_cast<int>(type), 0, static_cast<int>(HapticType::None));
    return patterns[index];
}

HapticService::HapticService() { history_.reserve(kHistory); }
HapticService::~HapticService() { DetachDevices(); }

void HapticService::Play(HapticType type) {
    if (type == HapticType::None || static_cast<int>(type) < 0 || type > HapticType::None) return;
    // When full, the oldest entry goes first, so the 257th play drops the first and the reserved
    // storage never has to grow.
    if (history_.size() == kHistory) history_.erase(history_.begin());
    history_.push_back({type, Time::unscaledTimeAsDouble()});
    ++playCount_;
    if (!deviceAttached()) return;
    pending_ = Pattern(type);
    patternStart_ = Time::unscaledTimeAsDouble();
    // Starts the pulses with zero delay now instead of at the next OnInput.
    OnInput();
}

// Counts only the plays still in the history, so it can fall behind playCount once old entries are
// dropped.
int HapticService::CountOf(HapticType type) const {
    return static_cast<int>(
        std::count_if(history_.begin(), history_.end(), [type](auto& p) { return p.type == type; }));
}

// Pending pulses are left alone and keep running.
void HapticService::ClearHistory() {
    history_.clear();
    playCount_ = 0;
}

void HapticService::OnInput() {
    if (pending_.empty()) return;
    const double elapsed = Time::unscaledTimeAsDouble() - patternStart_;
    // With Failure's delays of 0, 0.1 and 0.2, Play starts the first; a call at 0.12 s starts the
    // second and leaves one pending. A long frame can start several in one call.
    size_t started = 0;
    while (started < pending_.size() && pending_[started].delay <= elapsed) Rumble(pending_[started++]);
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<long>(started));
}

}  // namespace engine
