#pragma once
#include "offers/RvAdButton.h"

// The free-bullet button: raises the weakest magazine slots; it stays and can be used again.
class RvFreeBulletUpgrade : public RvAdButton {
public:
    static constexpr float kFreeBullets = 10;
    engine::Ref<engine::SceneObject> disabledImageGO;

    void GiveReward(bool isSuccesfull) override;
    void ButtonFunctions() override;
    void SetButtonOnRVAvailability(bool RVReady) override;
};
