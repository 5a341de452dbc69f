/*
 * Pays out the win panel's multiplied money after a successful video, with interstitials switched
 * off first, and ends by saving and reloading the scene. Outside the one level that greys it out,
 * the button follows video readiness.
 */
#include "offers/RvRewardMultiplier.h"

#include "economy/ValueManager.h"
#include "endgame/RewardMultiplierPanel.h"
#include "framework/BA.h"
#include "framework/PanelManager.h"
#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"

ENGINE_COMPONENT(RvRewardMultiplier, "RvRewardMultiplier") {
    t.Base<RvAdButton>()
        .Field("disabledImageGO", &RvRewardMultiplier::disabledImageGO)
        .Field("rewardMultiplierPanel", &RvRewardMultiplier::rewardMultiplierPanel)
        .Field("multiplierValue", &RvRewardMultiplier::multiplierValue);
}

// On the level of the rule the button stays greyed out for as long as it is enabled, whatever the ads do.
void RvRewardMultiplier::OnEnable() {
    if (BaseAssets::BA::Level() == 1) {
        SetButtonOnRVAvailability(false);
        // FollowReadiness is not reached here, so a video that becomes ready later cannot light
        // the button up.
        return;
    }
    FollowReadiness();
}

void RvRewardMultiplier::ButtonFunctions() { RequestVideo(); }

void RvRewardMultiplier::SetButtonOnRVAvailability(bool RVReady) {
    RvAdButton::SetButtonOnRVAvailability(RVReady);
    ShowAvailability(RVReady, disabledImageGO);
}

void RvRewardMultiplier::GiveReward(bool isSuccesfull) {
    if (!isSuccesfull) return;
    auto* panels = BaseAssets::PanelManager::manager.get();
    if (panels) panels->SetIsInterstitialEnabled(false);
    // Without a panel the amount is 0, and the save and reload below still happen.
    const float money = rewardMultiplierPanel ? rewardMultiplierPanel->RewardedMoney() : 0;
    if (auto* values = ValueManager::Instance.get()) values->UpdateValue(Value::Type::Money, money, "rewarded");
    EmitGrant("money", money);
    // Must stay last: the money has to be in the values before they are saved and the scene is
    // replaced.
    if (panels) panels->SaveAndReloadScene();
}
