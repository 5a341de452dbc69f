#pragma once
#include "platform/core/Component.h"

namespace Quorvex::GameUtils {

// Readies the app-analytics SDK: its dependency check runs, and whatever its answer, collection is then on.
class AnalyticsSdkManager : public engine::Component {
public:
    void OnStart() override;
};

}  // namespace Quorvex::GameUtils
