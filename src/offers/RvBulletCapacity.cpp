/*
 * Pays one bullet capacity level for a successful video and closes the panel; a failed one leaves
 * it open.
 */
#include "offers/RvBulletCapacity.h"

#include "framework/LevelScript.h"
#include "platform/content/Registry.h"

ENGINE_COMPONENT(RvBulletCapacity, "RvBulletCapacity") { t.Base<RvPanel>(); }

void RvBulletCapacity::GiveReward(bool isSuccesfull) {
    if (!isSuccesfull) return;
    if (auto* level = BaseAssets::LevelScript::Instance.get()) level->UpgradeBulletCapacityLevel();
    EmitGrant("bullet_capacity_level", 1);
    ClosePanel();
}
