#pragma once
#include <cstdint>

#include "offers/RvAdButton.h"

class RewardMultiplierPanel;

// The win panel's multiplier button: pays the multiplied reward, then saves and goes on to the next level.
// Greyed out after the first level is won.
class RvRewardMultiplier : public RvAdButton {
public:
    engine::Ref<engine::SceneObject> disabledImageGO;
    engine::Ref<RewardMultiplierPanel> rewardMultiplierPanel;
    int32_t multiplierValue = 0;  // shown on the button; the grant pays the panel's amount
    int32_t MultiplierValue() const { return multiplierValue; }

    void OnEnable() override;
    void GiveReward(bool isSuccesfull) override;
    void ButtonFunctions() override;
    void SetButtonOnRVAvailability(bool RVReady) override;
};
