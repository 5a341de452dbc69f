/*
 * Turns the pointer's current multiplier into the money figures of the win screen. While the panel
 * is enabled, each change of segment calls SetValue, which recomputes all three amounts from the
 * run's money, updates the text and emits an event. The getters return the results of the last
 * such call and are 0 before the first.
 */
#include "endgame/RewardMultiplierPanel.h"

#include "economy/ValueText.h"
#include "endgame/RewardMultiplierItemPicker.h"
#include "framework/BA.h"
#include "platform/content/Registry.h"
#include "platform/core/EventStream.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

ENGINE_COMPONENT(RewardMultiplierPanel, "RewardMultiplierPanel") {
    t.Field("rewardAmountText", &RewardMultiplierPanel::rewardAmountText)
        .Field("rewardMultiplierItemPicker", &RewardMultiplierPanel::rewardMultiplierItemPicker)
        .Field("_valueText", &RewardMultiplierPanel::_valueText)
        .Field("_noThanksButtonGO", &RewardMultiplierPanel::_noThanksButtonGO)
        .Field("_nextButtonGO", &RewardMultiplierPanel::_nextButtonGO);
}

namespace {
constexpr float kNoThanksDelay = 1.5f;
constexpr float kRewardedShare = 0.2f;
}  // namespace

// The first levels skip the multiplier and show the plain continue button instead.
void RewardMultiplierPanel::OnCreate() {
    if (BaseAssets::BA::Level() <= 1) {
        if (_nextButtonGO) _nextButtonGO->SetActive(true);
        gameObject().SetActive(false);
    }
    // Hidden at first in either case; ShowNoThanksLater brings it back after the delay.
    if (_noThanksButtonGO) _noThanksButtonGO->SetActive(false);
}

void RewardMultiplierPanel::OnEnable() {
    // The event is static and does not belong to this panel, so each Add here needs the matching
    // Remove in OnDisable.
    RewardMultiplierItemPicker::OnMultiplierChange.Add(this, &RewardMultiplierPanel::SetValue);
}

void RewardMultiplierPanel::OnDisable() {
    RewardMultiplierItemPicker::OnMultiplierChange.Remove(this, &RewardMultiplierPanel::SetValue);
}

void RewardMultiplierPanel::OnStart() { StartRoutine(ShowNoThanksLater()); }

engine::Routine RewardMultiplierPanel::ShowNoThanksLater() {
    co_await engine::Wait(kNoThanksDelay);
    if (_noThanksButtonGO) _noThanksButtonGO->SetActive(true);
}

void RewardMultiplierPanel::SetValue() {
    const float base = _valueText ? _valueText->GetValue() : 0;
    // A missing picker counts as multiplier 0, just as a missing value text counts as no money.
    const float multiplier = rewardMultiplierItemPicker ? rewardMultiplierItemPicker->PickedMultiplierValue() : 0;
    // With 100 earned and a multiplier of 3, rewardedMoney is 60, addedValue 200 and
    // multipliedRewardValue 300. The added value leaves out the base amount, so it is negative for
    // multipliers below 1.
    rewardedMoney = base * (multiplier * kRewardedShare);
    addedValue = base * (multiplier - 1);
    multipliedRewardValue = base * multiplier;
    if (rewardAmountText) rewardAmountText->SetText("+" + HandleText(multipliedRewardValue) + "$");
    engine::EventStream::Emit("multiplier", {{"factor", multiplier}, {"amount", multipliedRewardValue}});
}

// The same short form as every money figure of the game.
std::string RewardMultiplierPanel::HandleText(float value) { return ValueText::HandleText(value); }
