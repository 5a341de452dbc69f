/*
 * Opens at once but finishes in a task queued on SdkTasks, which stores the preset answer, logs
 * the resulting consent and then notifies the caller.
 */
#include "platform/sdk/ConsentDialog.h"

#include "platform/sdk/Analytics.h"
#include "platform/sdk/Consent.h"
#include "platform/sdk/SdkTasks.h"

namespace engine {
namespace {
struct State {
    std::optional<bool> answer;
    bool open = false;
};
State& S() {
    static State state;
    return state;
}
}  // namespace

void ConsentDialog::Open(std::function<void()> onClosed) {
    S().open = true;
    SdkTasks::Later([onClosed = std::move(onClosed)] {
        State& s = S();
        if (s.answer) Consent::Store(*s.answer);
        // Cleared before the callback, so onClosed sees the dialog closed and may open it again.
        s.open = false;
        Analytics::LogEvent("consent_dialog", {{"granted", Consent::Granted()}});
        if (onClosed) onClosed();
    });
}

// The answer is read when the queued task runs, so it may still be set after Open.
void ConsentDialog::SetAnswer(std::optional<bool> granted) { S().answer = granted; }
bool ConsentDialog::IsOpen() { return S().open; }
void ConsentDialog::Reset() { S() = State{}; }

}  // namespace engine
