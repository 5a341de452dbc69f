/*
 * Gives a free level of the upgrade on the neighbouring button after a successful video. The
 * upgrade itself is left to that button's OnClickRv. Outside the one level that greys it out, the
 * offer follows video readiness.
 */
#include "offers/RvUpgrade.h"

#include "framework/BA.h"
#include "framework/UpgradeButton.h"
#include "framework/UpgradeData.h"
#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"

ENGINE_COMPONENT(RvUpgrade, "RvUpgrade") {
    t.Base<RvAdButton>()
        .Field("disabledImageGO", &RvUpgrade::disabledImageGO)
        .Field("upgradeButton", &RvUpgrade::upgradeButton)
        .Method("OnClick", &RvUpgrade::WhenClicked);
}

// On the level of the rule the button stays greyed out for as long as it is enabled, whatever the ads do.
void RvUpgrade::OnEnable() {
    if (BaseAssets::BA::Level() == 0) {
        SetButtonOnRVAvailability(false);
        return;
    }
    FollowReadiness();
}

void RvUpgrade::WhenClicked() {
    // The click handler checks readiness itself, so a click on the greyed-out button requests no
    // video.
    if (!_isRVAvailable) return;
    ButtonFunctions();
}

void RvUpgrade::ButtonFunctions() { RequestVideo(); }

void RvUpgrade::SetButtonOnRVAvailability(bool RVReady) {
    RvAdButton::SetButtonOnRVAvailability(RVReady);
    ShowAvailability(RVReady, disabledImageGO);
}

void RvUpgrade::GiveReward(bool isSuccesfull) {
    if (!isSuccesfull) return;
    BaseAssets::UpgradeButton* button = upgradeButton.get();
    // With no upgrade button assigned, no grant is emitted either.
    if (!button) return;
    button->OnClickRv();
    // A saveName of "speed" gives the grant name "upgrade_speed"; a button without data gives
    // plain "upgrade".
    EmitGrant(button->data ? "upgrade_" + button->data->saveName : std::string("upgrade"), 1);
}
