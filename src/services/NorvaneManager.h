#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class AnalyticsManager;

namespace Norvane {

class AdsManager;

// The developer SDK's root: one for the whole program (a later copy removes itself at once), holding the
// SDK's ad component and the game's analytics on its object.
class NorvaneManager : public engine::Component {
public:
    static inline engine::Ref<NorvaneManager> Instance;
    engine::Ref<Norvane::AdsManager> AdsManager;
    engine::Ref<::AnalyticsManager> AnalyticsManager;

    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace Norvane
