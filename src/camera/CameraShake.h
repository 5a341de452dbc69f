/*
 * Declares a component that plays short noise bursts, either from five tunable patterns or from
 * values passed in. Callers reach it through Instance and call Shake, which has no effect until
 * canShake is set; the private timer fields then carry the burst from Begin to its end in
 * OnUpdate.
 */
#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace engine {
class VirtualCamera;
struct CameraNoise;
}  // namespace engine

// Shakes the view briefly by turning up the noise of the virtual camera it sits on, then cutting it back.
class CameraShake : public engine::Component {
public:
    enum class ShakeTypes : int32_t { Soft = 0, Light = 1, Medium = 2, Heavy = 3, Strong = 4 };

    struct ShakePattern {
        float time = 0;  // seconds the noise runs
        float frequency = 0;
        float amplitude = 0;
        float Time() const { return time; }
        float Frequency() const { return frequency; }
        float Amplitude() const { return amplitude; }
    };

    // The most recently created instance; null again once that one is destroyed.
    static inline engine::Ref<CameraShake> Instance;

    ShakePattern softShakePattern{0.1f, 1, 1};
    ShakePattern lightShakePattern{0.11f, 1.5f, 1.5f};
    ShakePattern mediumShakePattern{0.12f, 2, 2};
    ShakePattern heavyShakePattern{0.13f, 2.5f, 2.5f};
    ShakePattern strongShakePattern{0.15f, 3, 3};
    float firstShakeDelay = 0;  // shakes asked for earlier are ignored

    void Shake(ShakeTypes shakeType);
    void Shake(float time, float amplitude, float frequency);

    bool Shaking() const { return shake; }
    // Reflects the last named shake, not one started with explicit values.
    const ShakePattern& CurrentPattern() const { return currentPattern; }

    void OnCreate() override;
    void OnDestroy() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    const ShakePattern& PatternOf(ShakeTypes shakeType) const;
    engine::CameraNoise* Noise() const;
    void Begin(float time, float amplitude, float frequency);
    engine::Routine AllowShakesAfterDelay();

    engine::Ref<engine::VirtualCamera> cam;
    // Obtained from cam; read it through Noise(), which checks cam first.
    engine::CameraNoise* perlin = nullptr;
    ShakePattern currentPattern;
    float shakeTimer = 0;
    // Seconds from the start during which the gains stay at full strength.
    float stopTime = 0;
    bool shake = false;
    bool canShake = false;
};
