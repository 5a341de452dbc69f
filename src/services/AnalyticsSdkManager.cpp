/*
 * Collection is switched on inside the callback of the asynchronous dependency check, so it waits
 * for an answer but ignores the reported status.
 */
#include "services/AnalyticsSdkManager.h"

#include "platform/content/Registry.h"
#include "platform/sdk/AppAnalytics.h"

namespace Quorvex::GameUtils {

ENGINE_COMPONENT(AnalyticsSdkManager, "AnalyticsSdkManager") {}

void AnalyticsSdkManager::OnStart() {
    engine::AppAnalytics::CheckAndFixDependenciesAsync(
        [](engine::AppAnalytics::DependencyStatus) { engine::AppAnalytics::SetAnalyticsCollectionEnabled(true); });
}

}  // namespace Quorvex::GameUtils
