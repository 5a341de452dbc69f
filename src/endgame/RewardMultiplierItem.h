#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/BoxCollider2D.h"

namespace engine {
class RectTransform;
}

// One segment of the multiplier bar: carries its multiplier and stands out while the pointer is on it.
class RewardMultiplierItem : public engine::Component, public engine::ITrigger2DHandler {
public:
    float multiplierValue = 1;
    engine::Ref<engine::RectTransform> rectTransform;

    float MultiplierValue() const { return multiplierValue; }

    void OnCreate() override;
    void OnTriggerEnter2D(engine::BoxCollider2D* other) override;
    void OnTriggerExit2D(engine::BoxCollider2D* other) override;

private:
    void ShowHighlight(bool shown);
};
