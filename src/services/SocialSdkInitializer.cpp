/*
 * Adds an object carrying this component when the search finds none, and otherwise leaves the
 * existing one as it is. QVManager calls it from OnStart.
 */
#include "services/SocialSdkInitializer.h"

#include "platform/content/Registry.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace Quorvex::GameUtils {

ENGINE_COMPONENT(SocialSdkInitializer, "SocialSdkInitializer") {}

void SocialSdkInitializer::EnsureExists() {
    if (!engine::FindAll<SocialSdkInitializer>(true).empty()) return;
    engine::SceneObject::Create("SocialSdkInitializer")->AddComponent<SocialSdkInitializer>();
}

}  // namespace Quorvex::GameUtils
