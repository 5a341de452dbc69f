/*
 * Reveals the decline button through a routine that OnStart launches.
 */
#include "offers/OfferPanel.h"

#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"

ENGINE_COMPONENT(OfferPanel, "OfferPanel") {
    t.Field("_offerPanelInfo", &OfferPanel::_offerPanelInfo).Field("noButtonGO", &OfferPanel::noButtonGO);
}

void OfferPanel::OnStart() { StartRoutine(ShowNoButtonLater()); }

engine::Routine OfferPanel::ShowNoButtonLater() {
    co_await engine::Wait(kNoButtonDelay);
    // The reference is read after the wait, and an empty one is skipped.
    if (engine::SceneObject* no = noButtonGO.get()) no->SetActive(true);
}
