#pragma once
#include <string>
#include <vector>

#include "platform/sdk/Analytics.h"

namespace engine {

// The progression-analytics stand-in: per-platform game and secret keys, then start-up, then progression
// events written to "analytics.jsonl". The keys are settings: they are kept here and never written out.
class ProgressAnalytics {
public:
    struct PlatformSettings {
        std::string platform;
        std::string gameKey, secretKey;
        std::string build;
    };
    static std::vector<PlatformSettings>& Platforms();
    static void SetInfoLog(bool on);
    static bool InfoLog();

    // Starts with the platforms set so far; only their names and number are logged.
    static void Initialize();
    static bool IsInitialized();
    // Ad revenue of the mediation reaches these analytics too.
    static void TakeImpressionRevenue();
    static bool TakesImpressionRevenue();

    static void ProgressionEvent(ProgressionStatus status, const std::string& progression);

    static void Reset();  // tests
};

}  // namespace engine
