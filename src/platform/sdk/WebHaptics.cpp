#include <emscripten.h>

#include <algorithm>

#include "platform/sdk/HapticService.h"

// Haptics in a page: the Vibration API where the browser has one (phones); elsewhere plays are only recorded.
// clang-format off
EM_JS(int, muzzle_can_vibrate, (), { return typeof navigator !== "undefined" && !!navigator.vibrate; });
EM_JS(void, muzzle_vibrate, (int ms), { navigator.vibrate(ms); });
// clang-format on

namespace engine {

void HapticService::Rumble(const HapticPulse& pulse) {
    if (std::max(pulse.low, pulse.high) > 0) muzzle_vibrate(static_cast<int>(std::max(1.f, pulse.duration * 1000)));
}

bool HapticService::AttachDevices() {
    if (muzzle_can_vibrate()) haptic_ = this;  // stands for the page's vibrator: there is no device handle
    return deviceAttached();
}

void HapticService::DetachDevices() {
    haptic_ = nullptr;
    pending_.clear();
}

}  // namespace engine
