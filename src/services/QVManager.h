#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Quorvex::GameUtils {

// The publisher framework's A/B-test service.
class ABTestingManager {
public:
    bool IsPlayerSample(const std::string& sample) const;
    std::string GetPlayerSample() const;
};

// The publisher framework's root: the A/B test and (with the ad service) the adverts.
class QVManager : public engine::Component {
public:
    static inline engine::Ref<QVManager> instance;
    ABTestingManager abTestingManager;

    void OnCreate() override;
    void OnDestroy() override;

    // The A/B answer, also when no root object exists yet (start-up, tools).
    static bool IsPlayerSample(const std::string& sample);
};

}  // namespace Quorvex::GameUtils
