#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class RewardMultiplierItemPicker;
class ValueText;

// The win screen's reward multiplier: the run's money times the multiplier the pointer picked.
class RewardMultiplierPanel : public engine::Component {
public:
    engine::Ref<engine::Text> rewardAmountText;
    engine::Ref<RewardMultiplierItemPicker> rewardMultiplierItemPicker;
    engine::Ref<ValueText> _valueText;
    engine::Ref<engine::SceneObject> _noThanksButtonGO;
    engine::Ref<engine::SceneObject> _nextButtonGO;

    float RewardValue() const { return multipliedRewardValue; }
    float AddedValue() const { return addedValue; }
    // What a rewarded video pays for the picked multiplier.
    float RewardedMoney() const { return rewardedMoney; }

    void SetValue();
    static std::string HandleText(float value);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

private:
    engine::Routine ShowNoThanksLater();
    float multipliedRewardValue = 0;
    float addedValue = 0;
    float rewardedMoney = 0;
};
