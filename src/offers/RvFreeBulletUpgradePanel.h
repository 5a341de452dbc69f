#pragma once
#include "offers/RvAdButton.h"

// The free-bullet pop-up's button: raises the weakest magazine slots and hides itself.
class RvFreeBulletUpgradePanel : public RvAdButton {
public:
    static constexpr float kFreeBullets = 10;
    engine::Ref<engine::SceneObject> disabledImageGO;

    void GiveReward(bool isSuccesfull) override;
    void ButtonFunctions() override;
    void SetButtonOnRVAvailability(bool RVReady) override;
};
