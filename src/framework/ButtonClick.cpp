/*
 * Turns pointer events into a squash animation and a call of the button's event list. A press
 * starts the shrink, a release turns it round, and OnLateUpdate moves the scale a little each
 * frame until it is back at rest. callOnHold decides whether Act runs at press or at click, so one
 * tap acts once either way. ButtonScript keeps all of this and paints its child graphics at start.
 */
#include "framework/ButtonClick.h"

#include "feedback/SoundManager.h"
#include "framework/BA.h"
#include "platform/content/Registry.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "util/Utils.h"

namespace BaseAssets {

ENGINE_COMPONENT(ButtonClick, "ButtonClick") {
    t.Field("singleClick", &ButtonClick::singleClick)
        .Field("callOnHold", &ButtonClick::callOnHold)
        .Field("onClick", &ButtonClick::onClick)
        .Field("onRelease", &ButtonClick::onRelease);
}
ENGINE_COMPONENT(ButtonScript, "ButtonScript") {
    t.Field("buttonText", &ButtonScript::buttonText)
        .Field("color", &ButtonScript::color)
        .Field("outlineColor", &ButtonScript::outlineColor)
        .Field("singleClick", &ButtonScript::singleClick)
        .Field("callOnHold", &ButtonScript::callOnHold)
        .Field("onClick", &ButtonScript::onClick);
}

void ButtonClick::OnPointerDown(engine::PointerEventData&) {
    // The rest scale is read at the first press after an enable. Reading it at each press could
    // take a half-squashed scale for the size to return to.
    if (!firstDown) {
        currentScale = transform().localScale();
        firstDown = true;
    }
    startAnimate = true;
    animateUp = false;
    if (callOnHold) Act();
}

void ButtonClick::OnPointerUp(engine::PointerEventData&) {
    animateUp = true;
    if (releaseEvent_ && !onRelease.empty()) onRelease.Invoke();
}

void ButtonClick::OnPointerClick(engine::PointerEventData&) {
    if (!callOnHold) Act();
}

void ButtonClick::Act() {
    if (singleClick && clickedOnce) return;
    // Latched before the listeners run, so a listener that triggers the button again is turned
    // away. OnEnable does not clear it.
    if (singleClick) clickedOnce = true;
    onClick.Invoke();
    BA::PlayHaptic(BA::HapticTypes::LightImpact);
    if (clickSound_)
        if (SoundManager* sounds = SoundManager::scr) sounds->PlaySound(SoundManager::SoundEffect::Select);
}

void ButtonClick::OnLateUpdate() {
    if (!startAnimate) return;
    // Unscaled time keeps the animation moving while the game's time scale is zero. At 60 frames a
    // second a step is 0.05.
    const float step = 3.0f * engine::Time::unscaledDeltaTime();
    const glm::vec3 target = animateUp ? currentScale : currentScale * 0.875f;
    const glm::vec3 next = engine::MoveTowards(transform().localScale(), target, step);
    transform().SetLocalScale(next);
    // While the button is held this stays false, so the animation remains on at the squashed size
    // until the release.
    if (animateUp && glm::length(next - currentScale) <= 0.00001f) startAnimate = animateUp = false;
}

void ButtonScript::SetButton() {
    auto graphic = [this](const char* path) -> engine::Graphic* {
        engine::Transform* t = transform().Find(path);
        // A missing child gives null and its part is skipped, so a button may lack any of the
        // four.
        return t ? t->gameObject().GetComponent<engine::Graphic>() : nullptr;
    };
    if (auto* front = graphic("pivot/front")) front->color = color;
    if (auto* back = graphic("pivot/back")) back->color = Utils::AddHSVToRGB(color, 0, 0, -0.2f);
    if (auto* outline = graphic("pivot/outline")) outline->color = outlineColor;
    if (auto* text = dynamic_cast<engine::Text*>(graphic("pivot/text"))) text->SetText(buttonText);
}

}  // namespace BaseAssets
