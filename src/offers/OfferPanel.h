#pragma once
#include "offers/OfferPanelSettings.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace engine {
class SceneObject;
}

// One offer panel: which offer it is, and its decline button, shown 1.5 s after the panel first shows.
class OfferPanel : public engine::Component {
public:
    static constexpr float kNoButtonDelay = 1.5f;
    OfferPanelInfo _offerPanelInfo;
    engine::Ref<engine::SceneObject> noButtonGO;

    const OfferPanelInfo& GetOfferPanelInfo() const { return _offerPanelInfo; }
    void OnStart() override;

private:
    engine::Routine ShowNoButtonLater();
};
