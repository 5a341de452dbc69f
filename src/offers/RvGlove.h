#pragma once
#include "offers/RvAdButton.h"

// The glove offer's claim button: wears the glove of the preview and closes the glove offer.
// Greyed out after the first level is won.
class RvGlove : public RvAdButton {
public:
    engine::Ref<engine::SceneObject> disabledImageGO;

    void OnEnable() override;
    void GiveReward(bool isSuccesfull) override;
    void ButtonFunctions() override;
    void SetButtonOnRVAvailability(bool RVReady) override;
};
