/*
 * Raises the gate capacity level through the level script after a successful video, then emits the
 * grant and closes the offer panel.
 */
#include "offers/RvGateLevel.h"

#include "framework/LevelScript.h"
#include "platform/content/Registry.h"

ENGINE_COMPONENT(RvGateLevel, "RvGateLevel") { t.Base<RvPanel>(); }

void RvGateLevel::GiveReward(bool isSuccesfull) {
    if (!isSuccesfull) return;
    if (auto* level = BaseAssets::LevelScript::Instance.get()) level->UpgradeGateCapacityLevel();
    EmitGrant("gate_level", 1);
    ClosePanel();
}
