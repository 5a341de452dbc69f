#pragma once
#include <functional>

// What the feedback components read from the game state: the player's sound switch and the number of
// levels passed. The game-state root points these at its own properties when it is created; until then
// they answer as on a first start (sounds on, no level passed).
struct FeedbackSwitches {
    static inline std::function<bool()> sounds = [] { return true; };
    static inline std::function<int()> level = [] { return 0; };
};
