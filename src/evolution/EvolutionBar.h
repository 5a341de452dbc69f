#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// The evolution bar at the top of the screen: the two points evolution bullets fly through into it.
class EvolutionBar : public engine::Component {
public:
    static inline engine::Ref<EvolutionBar> Instance;

    engine::Ref<engine::Transform> preFlyPoint;
    engine::Ref<engine::Transform> endFlyPoint;

    engine::Transform* PreFlyPoint() const { return preFlyPoint.get(); }
    engine::Transform* EndFlyPoint() const { return endFlyPoint.get(); }

    void OnCreate() override;
    void OnDestroy() override;
};
