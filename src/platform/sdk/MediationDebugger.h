#pragma once

namespace engine {

// The ad mediation's debugger screen stand-in: opening it records how many ad units and networks the
// mediation knows (never their identifiers).
class MediationDebugger {
public:
    static void Show();
    static int TimesShown();
    static void Reset();
};

}  // namespace engine
