/*
 * Reparents its object under the Junks instance at start; without an instance the parent stays
 * unchanged.
 */
#include "world/JunkOnStart.h"

#include "framework/Junks.h"
#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"

ENGINE_COMPONENT(JunkOnStart, "JunkOnStart") {}

void JunkOnStart::OnStart() {
    if (BaseAssets::Junks* junks = BaseAssets::Junks::Instance.get()) transform().SetParent(&junks->transform());
}
