#pragma once
#include <cstdint>
#include <vector>

#include "offers/OfferPanelSettings.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class OfferPanel;

// Opens the level's scheduled offer one frame after the level's screens exist: schedule 0 for players
// outside the "Limit" sample, schedule 1 for players in it.
class OfferPanelManager : public engine::Component {
public:
    std::vector<OfferPanelSettings*> offerPanelSettingsList;
    std::vector<engine::Ref<OfferPanel>> allPanels;
    int32_t offerPanelSettingIndex = 0;

    void GetAllPanels();
    void Activate(const OfferPanelInfo& offerPanelInfo, bool activate);

    void OnCreate() override;
    void OnStart() override;

private:
    engine::Routine OpenScheduledOffer();
};
