/*
 * Hands a fixed number of bullets to the magazine manager after a successful video and emits a
 * grant of the same amount. Nothing is hidden or closed afterwards, which is what lets the button
 * be used again.
 */
#include "offers/RvFreeBulletUpgrade.h"

#include "ammo/MagazineManager.h"
#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"

ENGINE_COMPONENT(RvFreeBulletUpgrade, "RvFreeBulletUpgrade") {
    t.Base<RvAdButton>().Field("disabledImageGO", &RvFreeBulletUpgrade::disabledImageGO);
}

void RvFreeBulletUpgrade::ButtonFunctions() { RequestVideo(); }

void RvFreeBulletUpgrade::SetButtonOnRVAvailability(bool RVReady) {
    RvAdButton::SetButtonOnRVAvailability(RVReady);
    ShowAvailability(RVReady, disabledImageGO);
}

void RvFreeBulletUpgrade::GiveReward(bool isSuccesfull) {
    if (!isSuccesfull) return;
    if (auto* magazines = MagazineManager::Instance.get()) magazines->ChangeAmmoRv(kFreeBullets);
    EmitGrant("free_bullets", kFreeBullets);
}
