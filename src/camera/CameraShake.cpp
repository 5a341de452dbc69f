/*
 * Drives the noise gains of a virtual camera on the same object. Both Shake overloads go through
 * Begin, which sets the gains and restarts the timer; OnUpdate then holds them until stopTime and
 * lowers the amplitude until it reaches zero. Requests are dropped, not queued, until the routine
 * started in OnStart has waited out firstShakeDelay.
 */
#include "camera/CameraShake.h"

#include "platform/content/Registry.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/VirtualCamera.h"

using ShakePattern = CameraShake::ShakePattern;
using ShakeTypes = CameraShake::ShakeTypes;

ENGINE_RECORD(ShakePattern, "ShakePattern") {
    t.Field("time", &ShakePattern::time)
        .Field("frequency", &ShakePattern::frequency)
        .Field("amplitude", &ShakePattern::amplitude);
}
ENGINE_ENUM(ShakeTypes, {{"Soft", ShakeTypes::Soft},
                         {"Light", ShakeTypes::Light},
                         {"Medium", ShakeTypes::Medium},
                         {"Heavy", ShakeTypes::Heavy},
                         {"Strong", ShakeTypes::Strong}});
ENGINE_COMPONENT(CameraShake, "CameraShake") {
    t.Field("softShakePattern", &CameraShake::softShakePattern)
        .Field("lightShakePattern", &CameraShake::lightShakePattern)
        .Field("mediumShakePattern", &CameraShake::mediumShakePattern)
        .Field("heavyShakePattern", &CameraShake::heavyShakePattern)
        .Field("strongShakePattern", &CameraShake::strongShakePattern)
        .Field("firstShakeDelay", &CameraShake::firstShakeDelay);
}

void CameraShake::OnCreate() {
    Instance = this;
    cam = GetComponent<engine::VirtualCamera>();
    perlin = cam ? cam->Noise() : nullptr;
}

// perlin is a plain pointer obtained from the camera, so it is handed out only while cam still
// holds one.
engine::CameraNoise* CameraShake::Noise() const { return cam ? perlin : nullptr; }

void CameraShake::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

void CameraShake::OnStart() { StartRoutine(AllowShakesAfterDelay()); }

engine::Routine CameraShake::AllowShakesAfterDelay() {
    co_await engine::Wait(firstShakeDelay);
    canShake = true;
}

const ShakePattern& CameraShake::PatternOf(ShakeTypes shakeType) const {
    switch (shakeType) {
        case ShakeTypes::Soft: return softShakePattern;
        case ShakeTypes::Medium: return mediumShakePattern;
        case ShakeTypes::Heavy: return heavyShakePattern;
        case ShakeTypes::Strong: return strongShakePattern;
        // Covers Light and any value outside the enum.
        default: return lightShakePattern;
    }
}

void CameraShake::Shake(ShakeTypes shakeType) {
    if (!canShake) return;
    currentPattern = PatternOf(shakeType);
    Begin(currentPattern.Time(), currentPattern.Amplitude(), currentPattern.Frequency());
}

// Leaves currentPattern alone, so the falloff in OnUpdate still works from the last named shake.
void CameraShake::Shake(float time, float amplitude, float frequency) {
    if (!canShake) return;
    Begin(time, amplitude, frequency);
}

// A shake begun during another replaces it: the gains are overwritten and the timer starts again.
// Without noise the timing still runs, so Shaking() reports true until OnUpdate ends it.
void CameraShake::Begin(float time, float amplitude, float frequency) {
    stopTime = time;
    if (engine::CameraNoise* noise = Noise()) {
        noise->amplitudeGain = amplitude;
        noise->frequencyGain = frequency;
    }
    shakeTimer = 0;
    shake = true;
}

// After its time the noise falls off linearly to nothing at the last pattern's time; for a named shake
// that cuts it at once.
void CameraShake::OnUpdate() {
    if (!shake) return;
    shakeTimer += engine::Time::deltaTime();
    if (shakeTimer < stopTime) return;
    const float patternTime = currentPattern.Time();
    // A named shake has stopTime equal to patternTime, so the first frame to reach it gives spent
    // 1: Heavy with its default values drops from 2.5 to 0 at 0.13 s. A pattern time of 0 counts
    // as fully spent, which avoids dividing by zero.
    const float spent = patternTime > 0 ? engine::Clamp01(shakeTimer / patternTime) : 1.0f;
    const float amplitude = currentPattern.Amplitude() * (1 - spent);
    if (engine::CameraNoise* noise = Noise()) noise->amplitudeGain = amplitude;
    if (amplitude <= 0) shake = false;
}
