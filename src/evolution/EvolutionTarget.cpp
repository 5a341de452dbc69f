/*
 * Turns the health component's damage events into broken rings. OnDamaged adds up the damage,
 * takes rings off the back of circleHandlers, shares the gathered damage among their bullets and
 * then starts PopCircles to ripple through rings that remain. Two sums carry over between hits:
 * `dmg` is the part of a step not yet used up, while `totalDamage` is what the next ring's bullets
 * will receive.
 */
#include "evolution/EvolutionTarget.h"

#include <cmath>

#include "evolution/EvolutionBullet.h"
#include "platform/content/Registry.h"
#include "platform/core/EventStream.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "weapons/HealthScript.h"

ENGINE_COMPONENT(EvolutionTarget, "EvolutionTarget") {
    t.Field("circleHandlers", &EvolutionTarget::circleHandlers)
        .Field("circles", &EvolutionTarget::circles)
        .Field("dropDelay", &EvolutionTarget::dropDelay)
        .Field("dropDelayStep", &EvolutionTarget::dropDelayStep)
        .Field("flyDelay", &EvolutionTarget::flyDelay)
        .Field("flyDelayStep", &EvolutionTarget::flyDelayStep)
        .Field("force", &EvolutionTarget::force)
        .Field("forceStep", &EvolutionTarget::forceStep)
        .Field("popStep", &EvolutionTarget::popStep);
}

namespace {
constexpr float kRingsPerTarget = 18;
}

// Up to 18 health the step is an exact fraction, so 9 health gives 0.5. Above that it is rounded
// up to a whole number: 100 / 18 = 5.56 becomes 6, and 100 damage then breaks 16 rings.
float EvolutionTarget::HealthStepFor(float health) {
    return health <= kRingsPerTarget ? health / kRingsPerTarget : std::ceil(health / kRingsPerTarget);
}

void EvolutionTarget::OnCreate() {
    healthScript = GetComponent<HealthScript>();
    if (!healthScript) {
        engine::Log::Warn("Evolution target '", gameObject().name(), "' has no HealthScript");
        return;
    }
    healthScript->OnDamaged.Add(this, &EvolutionTarget::OnDamaged);
    healthScript->OnDead.Add(this, &EvolutionTarget::OnDead);
    healthStep = HealthStepFor(healthScript->Health());
}

void EvolutionTarget::OnDestroy() {
    if (!healthScript) return;
    healthScript->OnDamaged.Remove(this, &EvolutionTarget::OnDamaged);
    healthScript->OnDead.Remove(this, &EvolutionTarget::OnDead);
}

void EvolutionTarget::OnDead() { gameObject().SetActive(false); }

void EvolutionTarget::OnDamaged(float /*health*/, float damage, float /*percent*/) {
    engine::EventStream::Emit("target_hit", {{"name", gameObject().name()}, {"damage", damage}});
    totalDamage += damage;
    // With a step of 6, 4 carried over and a hit of 15, 19 / 6 breaks 3 rings and leaves 1 in
    // `dmg`. A step of zero breaks nothing and is never divided by.
    const int breakCount = healthStep > 0 ? static_cast<int>((dmg + damage) / healthStep) : 0;
    dmg = dmg + damage - healthStep * breakCount;
    for (int i = 0; i < breakCount && !circleHandlers.empty(); ++i) {
        EvolutionCircleHandler& circle = circleHandlers.back();
        circle.BreakCircle(0, dropDelay * i, dropDelayStep, flyDelay, flyDelayStep, force, forceStep,
                           static_cast<int>(circleHandlers.size()) - 1);
        // 30 gathered damage over 10 bullets gives each 3. When one hit breaks several rings, the
        // first takes the whole sum and the later ones get 0, because the sum is reset inside the
        // loop.
        const float share = circle.bullets.empty() ? 0 : totalDamage / static_cast<float>(circle.bullets.size());
        for (const engine::Ref<EvolutionBullet>& bullet : circle.bullets)
            if (bullet) bullet->evolutionValue = share;
        engine::EventStream::Emit("target_break", {{"name", gameObject().name()},
                                                   {"circle", static_cast<int>(circleHandlers.size()) - 1},
                                                   {"evolution", totalDamage}});
        totalDamage = 0;
        circleHandlers.pop_back();
    }
    // OnDead deactivates this object, so the routine is started only while it is still active.
    if (gameObject().activeInHierarchy()) StartRoutine(PopCircles(breakCount));
}

// The rings still attached pop one after another; their count is read again at every step.
engine::Routine EvolutionTarget::PopCircles(int breakCount) {
    // Another hit during the wait can take rings off the back; a size stored before the loop could
    // then lead to indexing a ring that is gone.
    for (int j = 0; j < static_cast<int>(circleHandlers.size()) - breakCount; ++j) {
        circleHandlers[static_cast<size_t>(j)].PopCircle();
        co_await engine::Wait(popStep);
    }
}
