/*
 * Doubles the guns through the gun manager after a successful video, emits the grant and closes
 * the offer panel; a failed one changes nothing.
 */
#include "offers/RvDoublegunPanel.h"

#include "platform/content/Registry.h"
#include "weapons/GunManager.h"

ENGINE_COMPONENT(RvDoublegunPanel, "RvDoublegunPanel") { t.Base<RvPanel>(); }

void RvDoublegunPanel::GiveReward(bool isSuccesfull) {
    if (!isSuccesfull) return;
    if (auto* guns = GunManager::Instance.get()) guns->DoubleGun();
    EmitGrant("double_gun", 1);
    ClosePanel();
}
