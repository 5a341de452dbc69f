/*
 * Counts how often the debugger is opened and logs the mediation's state each time. It works
 * without a mediation too, reporting it as uninitialized with zero networks.
 */
#include "platform/sdk/MediationDebugger.h"

#include "platform/sdk/AdMediation.h"
#include "platform/sdk/Analytics.h"

namespace engine {
namespace {
int& Shown() {
    static int shown = 0;
    return shown;
}
}  // namespace

void MediationDebugger::Show() {
    ++Shown();
    AdMediation* ads = AdMediation::Find();
    const size_t networks = ads ? ads->simulation().networks.size() : 0;
    // The cast picks the variant's int64_t alternative, since size_t matches none of them exactly.
    Analytics::LogEvent("mediation_debugger",
                        {{"initialized", ads && ads->IsInitialized()}, {"networks", static_cast<int64_t>(networks)}});
}
int MediationDebugger::TimesShown() { return Shown(); }
void MediationDebugger::Reset() { Shown() = 0; }

}  // namespace engine
