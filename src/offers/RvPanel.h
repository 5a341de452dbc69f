#pragma once
#include "offers/RvAdButton.h"

// A rewarded button on an offer panel: greyed out while no video is ready, and the panel closes after
// the boost is granted.
class RvPanel : public RvAdButton {
public:
    engine::Ref<engine::SceneObject> disabledImageGO;
    engine::Ref<engine::SceneObject> offerPanelGO;

    void ButtonFunctions() override;
    void SetButtonOnRVAvailability(bool RVReady) override;
    void ClosePanel();
};
