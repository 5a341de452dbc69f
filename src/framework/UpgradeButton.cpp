/*
 * Shows one upgrade in the store and turns taps into purchases. UpdateValues decides whether the
 * button offers a price or a video, and OnClick follows that choice by looking at whether the
 * video icon is active. Both routes end in UpgradeData::LevelUp, which changes the level and has
 * the store refresh its buttons.
 */
#include "framework/UpgradeButton.h"

#include <cmath>

#include "feedback/SoundManager.h"
#include "framework/BA.h"
#include "framework/UpgradeData.h"
#include "platform/content/EventList.h"
#include "platform/content/Registry.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/QVManager.h"
#include "util/Utils.h"

namespace BaseAssets {

ENGINE_COMPONENT(UpgradeButton, "UpgradeButton") {
    t.Field("headerText", &UpgradeButton::headerText)
        .Field("levelText", &UpgradeButton::levelText)
        .Field("costText", &UpgradeButton::costText)
        .Field("icon", &UpgradeButton::icon)
        .Field("background", &UpgradeButton::background)
        .Field("iconRv", &UpgradeButton::iconRv)
        .Field("iconMoney", &UpgradeButton::iconMoney)
        .Method("OnClick", &UpgradeButton::OnClick)
        .Method("OnClickRv", &UpgradeButton::OnClickRv);
}

void UpgradeButton::Init(UpgradeData* upgrade) {
    if (initialized) return;  // keeps the first upgrade given
    data = upgrade;
    initialized = true;
}

namespace {
// Accepts null, so a button may leave out any of these parts.
void Show(engine::Component* c, bool on) {
    if (c) c->gameObject().SetActive(on);
}
}  // namespace

// Does nothing until Init has given the button its data, so an early OnStart is harmless.
void UpgradeButton::UpdateValues() {
    if (!data) return;
    if (auto* t = headerText.get()) t->SetText(data->header);
    if (auto* t = levelText.get()) t->SetText(data->levelHeader + std::to_string(data->level + 1));
    if (auto* t = costText.get()) t->SetText(Utils::LimitedFloatWithDot(data->cost(), 1, true));
    const bool affordable = data->afford();
    const bool limit = Quorvex::GameUtils::QVManager::IsPlayerSample("Limit");
    // The video takes the place of a price that is out of reach, though not while BA::Level() is
    // 0. Outside the "Limit" sample it comes only at odd stored levels: 3 offers the video, 4
    // shows the dimmed price.
    const bool byVideo = BA::Level() != 0 && !affordable && (limit || data->level % 2 != 0);
    Show(iconRv.get(), byVideo);
    Show(costText.get(), !byVideo);
    Show(iconMoney.get(), !byVideo);
    const bool bright = byVideo || affordable;
    if (auto* b = background.get()) b->sprite = bright ? data->background : data->backgroundCantAfford;
    if (auto* i = icon.get()) i->sprite = bright ? data->icon : data->iconCantAfford;
}

void UpgradeButton::OnClick() {
    if (!data) return;
    engine::Image* rv = iconRv.get();
    if (!rv || !rv->gameObject().activeSelf()) {
        // LevelUp still runs after the refusal, but it checks the price itself and takes no money.
        if (!data->afford()) AnswerRefusal();
        data->LevelUp(false);
        return;
    }
    // The rewarded-video button on the icon shows the video and calls OnClickRv when it paid.
    engine::CallMethod(rv->gameObject(), "", "OnClick");
}

// A tap the store cannot honour still gets an answer: a low buzz, a failure vibration and a wobble of the icon.
void UpgradeButton::AnswerRefusal() {
    if (SoundManager* sounds = SoundManager::scr) sounds->PlaySound(SoundManager::SoundEffect::Refuse);
    BA::PlayHaptic(BA::HapticTypes::Failure);
    // The wobble turns the background's transform; without a background the sound and the
    // vibration are the whole answer.
    engine::Image* back = background.get();
    if (!back) return;
    // Ends a wobble still running from the last tap, so that two tweens do not write the same
    // rotation.
    shake_.Kill();
    engine::Transform* t = &back->transform();
    shake_ = engine::Tween::Float(0, 1, 0.35f,
                                  [t](float k) {
                                      // Three full swings that shrink to nothing: at k = 0.25 the
                                      // angle is 14 * 0.75 * sin(1.5 pi) = -10.5 degrees, and at k
                                      // = 1 it is 0, so the button ends upright.
                                      const float degrees = 14.0f * (1 - k) * std::sin(k * 6 * glm::pi<float>());
                                      t->SetLocalRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
                                  })
                 .SetUpdate(true)
                 .SetLink(back->gameObject());
}

void UpgradeButton::OnClickRv() {
    if (!data) return;
    // Counted before LevelUp, whose video path ends in SavePurchase and so writes the record.
    if (data->saveName == "Damage") BA::SaveData.earnedDamageRvAmount -= 1;
    data->LevelUp(true);
}

}  // namespace BaseAssets
