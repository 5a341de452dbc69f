/*
 * Logs one event on the first start and ignores repeats until Reset; the flag stays raised even if
 * Analytics drops the event.
 */
#include "platform/sdk/Attribution.h"

#include "platform/sdk/Analytics.h"

namespace engine {
namespace {
bool& StartedFlag() {
    static bool started = false;
    return started;
}
}  // namespace

void Attribution::Start() {
    if (StartedFlag()) return;
    StartedFlag() = true;
    Analytics::LogEvent("attribution_start");
}
bool Attribution::Started() { return StartedFlag(); }
void Attribution::Reset() { StartedFlag() = false; }

}  // namespace engine
