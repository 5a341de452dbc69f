#pragma once
#include "offers/RvAdButton.h"

// The run's double-gun button: doubles the guns and hides itself.
class RvDoublegun : public RvAdButton {
public:
    engine::Ref<engine::SceneObject> disabledImageGO;

    void GiveReward(bool isSuccesfull) override;
    void ButtonFunctions() override;
    void SetButtonOnRVAvailability(bool RVReady) override;
};
