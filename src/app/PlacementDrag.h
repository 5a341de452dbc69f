#pragma once
#include <cstdint>

namespace engine {
class ScriptedInput;
}

// The autopilot's hand in a manual placement phase: it drags the strongest collected ammo onto the weakest
// live magazine slot, as long as that is a gain, with a finger on the screen as a player does; then it taps
// the apply button.
class PlacementDrag {
public:
    // Lines up the next drag or tap from `frame` on; the number of frames it takes, 0 when no manual placement
    // waits for the player.
    static int Schedule(engine::ScriptedInput& input, int64_t frame);
};
