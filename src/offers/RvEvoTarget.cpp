#include "offers/RvEvoTarget.h"

#include "framework/BA.h"
#include "platform/content/Registry.h"
#include "weapons/ItemManager.h"

ENGINE_COMPONENT(RvEvoTarget, "RvEvoTarget") { t.Base<RvPanel>(); }

void RvEvoTarget::GiveReward(bool isSuccesfull) {
    if (!isSuccesfull) return;
    if (auto* items = ItemManager::Instance.get()) items->UpgradeEvoTargetLevel();
    EmitGrant("evo_target_level", BaseAssets::BA::SaveData.evoTargetLevel);
    ClosePanel();
}
