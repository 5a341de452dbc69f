/*
 * Picks a schedule by player sample, looks up the level's entry in it and activates the panel of
 * the matching type. OnCreate must run first, because it sets the schedule index and collects the
 * panels that the routine from OnStart later searches.
 */
#include "offers/OfferPanelManager.h"

#include "framework/BA.h"
#include "framework/Debugger.h"
#include "offers/OfferPanel.h"
#include "platform/content/Registry.h"
#include "platform/core/EventStream.h"
#include "platform/core/SceneObject.h"
#include "services/QVManager.h"

ENGINE_COMPONENT(OfferPanelManager, "OfferPanelManager") {
    t.Field("offerPanelSettingsList", &OfferPanelManager::offerPanelSettingsList);
}

void OfferPanelManager::OnCreate() {
    offerPanelSettingIndex = Quorvex::GameUtils::QVManager::IsPlayerSample("Limit") ? 1 : 0;
    GetAllPanels();
}

void OfferPanelManager::OnStart() { StartRoutine(OpenScheduledOffer()); }

void OfferPanelManager::GetAllPanels() {
    // Clearing first lets the method run again without listing a panel twice.
    allPanels.clear();
    for (OfferPanel* panel : gameObject().GetComponentsInChildren<OfferPanel>(true)) allPanels.emplace_back(panel);
}

engine::Routine OfferPanelManager::OpenScheduledOffer() {
    co_await engine::NextFrame();
    const int number = BaseAssets::BA::Level() + 1;
    const size_t index = static_cast<size_t>(offerPanelSettingIndex);
    const OfferPanelSettings* settings =
        index < offerPanelSettingsList.size() ? offerPanelSettingsList[index] : nullptr;
    // A list of 10 entries covers numbers 0 to 9, so a Level() of 9 gives number 10 and no offer
    // opens.
    if (!settings || number < 0 || static_cast<size_t>(number) >= settings->offerPanelInfoList.size()) {
        BaseAssets::Debugger::Log("Not enough element on offerPanelSettings!!!");
        co_return;
    }
    Activate(settings->offerPanelInfoList[static_cast<size_t>(number)], true);
}

void OfferPanelManager::Activate(const OfferPanelInfo& offerPanelInfo, bool activate) {
    for (const engine::Ref<OfferPanel>& ref : allPanels) {
        OfferPanel* panel = ref.get();
        // The type is the only key: the first panel with it is switched and the search ends, so a
        // second panel of that type is left alone.
        if (!panel || panel->GetOfferPanelInfo().offerPanelType != offerPanelInfo.offerPanelType) continue;
        panel->gameObject().SetActive(activate);
        if (activate) engine::EventStream::Emit("offer", {{"name", OfferPanelTypeName(offerPanelInfo.offerPanelType)}});
        return;
    }
}
