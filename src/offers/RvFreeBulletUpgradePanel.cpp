/*
 * Hands a fixed number of bullets to the magazine manager after a successful video, emits the
 * grant and then hides the button's own object. A failed video returns early, so the button stays
 * up.
 */
#include "offers/RvFreeBulletUpgradePanel.h"

#include "ammo/MagazineManager.h"
#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"

ENGINE_COMPONENT(RvFreeBulletUpgradePanel, "RvFreeBulletUpgradePanel") {
    t.Base<RvAdButton>().Field("disabledImageGO", &RvFreeBulletUpgradePanel::disabledImageGO);
}

void RvFreeBulletUpgradePanel::ButtonFunctions() { RequestVideo(); }

void RvFreeBulletUpgradePanel::SetButtonOnRVAvailability(bool RVReady) {
    RvAdButton::SetButtonOnRVAvailability(RVReady);
    ShowAvailability(RVReady, disabledImageGO);
}

void RvFreeBulletUpgradePanel::GiveReward(bool isSuccesfull) {
    if (!isSuccesfull) return;
    if (auto* magazines = MagazineManager::Instance.get()) magazines->ChangeAmmoRv(kFreeBullets);
    EmitGrant("free_bullets", kFreeBullets);
    gameObject().SetActive(false);
}
