/*
 * Gives offer buttons their common parts: the video request, the greyed-out look and the closing
 * of the panel. Derived classes add GiveReward and call ClosePanel last; with no panel assigned
 * that call does nothing.
 */
#include "offers/RvPanel.h"

#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"

ENGINE_COMPONENT(RvPanel, "RvPanel") {
    t.Base<RvAdButton>()
        .Field("disabledImageGO", &RvPanel::disabledImageGO)
        .Field("offerPanelGO", &RvPanel::offerPanelGO)
        .Method("ClosePanel", &RvPanel::ClosePanel);
}

void RvPanel::ButtonFunctions() { RequestVideo(); }

void RvPanel::SetButtonOnRVAvailability(bool RVReady) {
    RvAdButton::SetButtonOnRVAvailability(RVReady);
    ShowAvailability(RVReady, disabledImageGO);
}

void RvPanel::ClosePanel() {
    if (engine::SceneObject* panel = offerPanelGO.get()) panel->SetActive(false);
}
