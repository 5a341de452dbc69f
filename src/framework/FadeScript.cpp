/*
 * Blends an image between clear and opaque black over a set time. Callers use the static
 * StartFade, which hands over to the registered instance; Begin sets the two colors and
 * OnFixedUpdate advances the blend, then lets touches through and runs the callback. A new fade
 * replaces a running one along with its callback.
 */
#include "framework/FadeScript.h"

#include "framework/BA.h"
#include "platform/content/Registry.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"

namespace BaseAssets {

ENGINE_COMPONENT(FadeScript, "FadeScript") {}

void FadeScript::OnCreate() {
    fadeScript = this;
    image = GetComponent<engine::Image>();
}

void FadeScript::OnStart() { StartFade(false, {}); }

void FadeScript::OnDestroy() {
    if (fadeScript.get() == this) fadeScript = nullptr;
}

void FadeScript::StartFade(bool fadeToBlack, std::function<void()> onDone) {
    // Without a registered instance nothing starts and onDone is not called.
    if (FadeScript* fade = fadeScript.get()) fade->Begin(fadeToBlack, std::move(onDone));
}

void FadeScript::Begin(bool fadeToBlack, std::function<void()> onDone) {
    colorFrom = engine::Color(0, 0, 0, fadeToBlack ? 0.0f : 1.0f);
    colorTo = engine::Color(0, 0, 0, fadeToBlack ? 1.0f : 0.0f);
    if (engine::Image* img = image.get()) {
        img->color = colorFrom;
        img->raycastTarget = true;
    }
    time = 0;
    animate = true;
    action = std::move(onDone);
}

void FadeScript::OnFixedUpdate() {
    if (!animate) return;
    time += engine::Time::fixedDeltaTime();
    const float fadeTime = BA::Settings ? BA::Settings->otherSettings.fadeTime : 0.375f;
    // With a fade time of 0.375, a time of 0.15 gives 0.4. A fade time of zero goes straight to
    // the end color.
    const float k = fadeTime > 0 ? engine::Clamp01(time / fadeTime) : 1.0f;
    if (engine::Image* img = image.get()) img->color = engine::Color::LerpUnclamped(colorFrom, colorTo, k);
    if (time >= fadeTime) {
        time = 0;
        animate = false;
        if (engine::Image* img = image.get()) img->raycastTarget = false;
        // Moved out before the call, because the callback may start another fade, which stores its
        // own action in this field.
        auto done = std::move(action);
        action = nullptr;
        if (done) done();
    }
}

}  // namespace BaseAssets
