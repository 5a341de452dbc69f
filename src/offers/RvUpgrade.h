#pragma once
#include "offers/RvAdButton.h"

namespace BaseAssets {
class UpgradeButton;
}

// The video offer beside an upgrade button: a free level of that upgrade. Greyed out before the first
// level is played; a click while no video is ready does nothing.
class RvUpgrade : public RvAdButton {
public:
    engine::Ref<engine::SceneObject> disabledImageGO;
    engine::Ref<BaseAssets::UpgradeButton> upgradeButton;

    void OnEnable() override;
    void WhenClicked() override;
    void GiveReward(bool isSuccesfull) override;
    void ButtonFunctions() override;
    void SetButtonOnRVAvailability(bool RVReady) override;
};
