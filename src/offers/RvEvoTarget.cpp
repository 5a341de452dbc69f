/*
 * Raises the evolution-target level through the item manager after a successful video, then emits
 * the grant and closes the offer panel.
 */
#include "offers/RvEvoTarget.h"

#include "platform/content/Registry.h"
#include "weapons/ItemManager.h"

ENGINE_COMPONENT(RvEvoTarget, "RvEvoTarget") { t.Base<RvPanel>(); }

void RvEvoTarget::GiveReward(bool isSuccesfull) {
    if (!isSuccesfull) return;
    if (auto* items = ItemManager::Instance.get()) items->UpgradeEvoTargetLevel();
    EmitGrant("evo_target_level", 1);
    ClosePanel();
}
