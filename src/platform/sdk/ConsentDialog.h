#pragma once
#include <functional>
#include <optional>

namespace engine {

// The publisher's consent screen stand-in: it asks the privacy question and stores the answer (Consent).
// Nobody taps it in this build: it answers at the end of the frame with the answer set for it, or keeps the
// stored one; then the closing call runs.
class ConsentDialog {
public:
    static void Open(std::function<void()> onClosed);
    static void SetAnswer(std::optional<bool> granted);  // what the player answers (none: leaves it as it is)
    static bool IsOpen();
    static void Reset();
};

}  // namespace engine
