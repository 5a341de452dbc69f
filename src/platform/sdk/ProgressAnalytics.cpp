/*
 * Holds platform settings and a few switches in one shared state, and forwards progression events
 * unchanged to Analytics. Initialize reports the platforms present at that moment, so they must be
 * filled in beforehand. Forwarding does not depend on having been initialized.
 */
#include "platform/sdk/ProgressAnalytics.h"

namespace engine {
namespace {
struct State {
    std::vector<ProgressAnalytics::PlatformSettings> platforms;
    bool infoLog = true, initialized = false, impressions = false;
};
State& S() {
    static State state;
    return state;
}
}  // namespace

// Hands out the live list, so callers edit the stored settings directly; Reset empties it.
std::vector<ProgressAnalytics::PlatformSettings>& ProgressAnalytics::Platforms() { return S().platforms; }
void ProgressAnalytics::SetInfoLog(bool on) { S().infoLog = on; }
bool ProgressAnalytics::InfoLog() { return S().infoLog; }
bool ProgressAnalytics::IsInitialized() { return S().initialized; }
void ProgressAnalytics::TakeImpressionRevenue() { S().impressions = true; }
bool ProgressAnalytics::TakesImpressionRevenue() { return S().impressions; }

void ProgressAnalytics::Initialize() {
    State& s = S();
    s.initialized = true;
    std::string names;
    // The comma is added only once there is text before it: platforms "a" and "b" give "a,b", and
    // an empty list gives an empty string.
    for (const PlatformSettings& p : s.platforms) names += (names.empty() ? "" : ",") + p.platform;
    Analytics::LogEvent("analytics_init", {{"platforms", names}, {"count", static_cast<int64_t>(s.platforms.size())}});
}

void ProgressAnalytics::ProgressionEvent(ProgressionStatus status, const std::string& progression) {
    Analytics::ProgressionEvent(status, progression);
}

void ProgressAnalytics::Reset() { S() = State{}; }

}  // namespace engine
