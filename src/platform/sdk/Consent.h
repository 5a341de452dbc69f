#pragma once

namespace engine {

// The player's answer to the privacy consent question, kept in the data folder ("consent.json").
// Until the player has answered, consent counts as not given.
class Consent {
public:
    static bool HasAnswer();
    static bool Granted();
    static void Store(bool granted);
    static void Reset();  // forget what was read (tests)
};

}  // namespace engine
