/*
 * Keeps an availability flag and a collection flag, and answers dependency checks through SdkTasks
 * instead of inside the call. The collection flag is separate from the switch in Analytics, which
 * alone decides whether events are written.
 */
#include "platform/sdk/AppAnalytics.h"

#include "platform/sdk/Analytics.h"
#include "platform/sdk/SdkTasks.h"

namespace engine {
namespace {
struct State {
    bool available = true, collecting = false;
};
State& S() {
    static State state;
    return state;
}
}  // namespace

void AppAnalytics::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    // The status is fixed when the check is requested; changing availability before the callback
    // runs does not alter that answer.
    const DependencyStatus status = S().available ? DependencyStatus::Available : DependencyStatus::Unavailable;
    SdkTasks::Later([done = std::move(done), status] {
        if (done) done(status);
    });
}

void AppAnalytics::SetDependenciesAvailable(bool available) { S().available = available; }

void AppAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    S().collecting = enabled;
    // Switching off is logged too, since this class's own flag does not gate LogEvent.
    Analytics::LogEvent("app_analytics_collection", {{"enabled", enabled}});
}
bool AppAnalytics::CollectionEnabled() { return S().collecting; }
void AppAnalytics::Reset() { S() = State{}; }

}  // namespace engine
