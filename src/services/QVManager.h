#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Quorvex::GameUtils {

class AdsManager;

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
    engine::Ref<AdsManager> adsManager;  // set when the ad service registers itself

    void OnCreate() override;
    void OnDestroy() override;

    // The A/B answer, also when no root object exists yet (start-up, tools).
    static bool IsPlayerSample(const std::string& sample);
};

}  // namespace Quorvex::GameUtils
