/*
 * Switches its object off at each enable outside developer mode, so activating it again does not
 * reveal it.
 */
#include "framework/DeveloperOnly.h"

#include "framework/BA.h"
#include "platform/content/Registry.h"

namespace BaseAssets {

ENGINE_COMPONENT(DeveloperOnly, "DeveloperOnly") {}

void DeveloperOnly::OnEnable() {
    if (!BA::developerMode) gameObject().SetActive(false);
}

}  // namespace BaseAssets
