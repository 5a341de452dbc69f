#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Quorvex::GameUtils {

class AdsManager;
class SettingManager;

// The publisher framework's A/B-test service.
class ABTestingManager {
public:
    bool IsPlayerSample(const std::string& sample) const;
    std::string GetPlayerSample() const;
};

// The publisher framework's root: the A/B test and the ad service.
class QVManager : public engine::Component {
public:
    static inline engine::Ref<QVManager> instance;
    ABTestingManager abTestingManager;
    engine::Ref<AdsManager> adsManager;          // set when the ad service registers itself
    engine::Ref<SettingManager> settingManager;  // the publisher's settings screen, once it registered

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    static constexpr const char* kApplicationVersion = "0.1";
    static constexpr const char* kFrameworkVersion = "3.2.0";

    // The A/B answer, also when no root object exists yet (start-up, tools).
    static bool IsPlayerSample(const std::string& sample);
    // The publisher's game-progress reports.
    static void OnGameStarted(int level);
    static void OnGameFinished(bool levelComplete, int score);
};

}  // namespace Quorvex::GameUtils
