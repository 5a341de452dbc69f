#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/physics/BoxCollider2D.h"

namespace engine {
class RectTransform;
}

// The pointer that sweeps over the multiplier bar; the segment it entered last gives the multiplier.
class RewardMultiplierItemPicker : public engine::Component, public engine::ITrigger2DHandler {
public:
    static inline engine::Event<> OnMultiplierChange;

    float pickedMultiplierValue = 0;
    engine::Ref<engine::RectTransform> rect;

    float PickedMultiplierValue() const { return pickedMultiplierValue; }

    void OnCreate() override;
    void OnTriggerEnter2D(engine::BoxCollider2D* other) override;
};
