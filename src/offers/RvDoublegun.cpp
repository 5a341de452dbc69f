/*
 * Ties the rewarded-video button to the gun manager, with a grey image while no video is ready.
 */
#include "offers/RvDoublegun.h"

#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"
#include "weapons/GunManager.h"

ENGINE_COMPONENT(RvDoublegun, "RvDoublegun") {
    t.Base<RvAdButton>().Field("disabledImageGO", &RvDoublegun::disabledImageGO);
}

void RvDoublegun::ButtonFunctions() { RequestVideo(); }

void RvDoublegun::SetButtonOnRVAvailability(bool RVReady) {
    // The base call keeps _isRVAvailable current, which this override would otherwise leave stale.
    RvAdButton::SetButtonOnRVAvailability(RVReady);
    ShowAvailability(RVReady, disabledImageGO);
}

void RvDoublegun::GiveReward(bool isSuccesfull) {
    if (!isSuccesfull) return;
    if (auto* guns = GunManager::Instance.get()) guns->DoubleGun();
    EmitGrant("double_gun", 1);
    gameObject().SetActive(false);
}
