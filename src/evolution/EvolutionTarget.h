#pragma once
#include <vector>

#include "evolution/EvolutionCircleHandler.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class HealthScript;

// A target of rings of evolution bullets: every `healthStep` of damage breaks off the last ring, and the
// damage since the previous break becomes the evolution of that ring's bullets.
class EvolutionTarget : public engine::Component {
public:
    std::vector<EvolutionCircleHandler> circleHandlers;
    std::vector<EvolutionCircle> circles;
    float dropDelay = 0.05f;
    float dropDelayStep = 0.05f;
    float flyDelay = 0.5f;
    float flyDelayStep = 0.05f;
    float force = 1;
    float forceStep = 0;
    float popStep = 0.05f;
    engine::Ref<HealthScript> healthScript;
    float healthStep = 1;
    float dmg = 0;
    float totalDamage = 0;

    // The damage that breaks one ring, for a target of `health`.
    static float HealthStepFor(float health);

    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnDamaged(float health, float damage, float percent);
    void OnDead();
    engine::Routine PopCircles(int breakCount);
};
