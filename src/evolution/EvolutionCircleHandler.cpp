/*
 * Releases a ring of evolution bullets in mirrored pairs, or plays their scale animation.
 * BreakCircle works out push, delays and direction for each pair and passes them to the bullets,
 * which time their own drop and flight.
 */
#include "evolution/EvolutionCircleHandler.h"

#include <algorithm>

#include "evolution/EvolutionBullet.h"
#include "platform/content/Registry.h"
#include "platform/render/Material.h"
#include "util/ScaleAnimation.h"

ENGINE_RECORD(EvolutionCircleHandler, "EvolutionCircleHandler") {
    t.Field("bullets", &EvolutionCircleHandler::bullets).Field("breaked", &EvolutionCircleHandler::breaked);
}
ENGINE_RECORD(EvolutionCircle, "EvolutionCircle") {
    t.Field("bulletCount", &EvolutionCircle::bulletCount)
        .Field("newLine", &EvolutionCircle::newLine)
        .Field("material", &EvolutionCircle::material);
}

// Pairs nearer the middle get weaker pushes, shorter drop steps and narrower directions.
void EvolutionCircleHandler::BreakCircle(float gravity, float dropDelay, float dropDelayStep, float flyDelay,
                                         float flyDelayStep, float force, float forceStep, int /*circleIndex*/) {
    if (breaked) return;
    // Set before the size check, so a ring too small to release also counts as broken.
    breaked = true;
    const int n = static_cast<int>(bullets.size());
    if (n < 2) return;
    const float fullForce = force + forceStep;
    const int k = n / 2;
    for (int i = 0; i < k; ++i) {
        // Runs from 0 at the ends towards 1 in the middle. For 8 bullets it is 0, 0.25, 0.5 and
        // 0.75: pushes are 1, 0.775, 0.55 and 0.325 of full force, directions 1.5, 1.15, 0.8 and
        // 0.45, and drops come 0, 0.875, 1.5 and 1.875 steps late.
        const float m = std::clamp(static_cast<float>(i) / k, 0.0f, 1.0f);
        const float push = fullForce * (1 - 0.9f * m);
        const float drop = dropDelay + i * dropDelayStep * (1 - 0.5f * m);
        const float fly = flyDelay + i * flyDelayStep;
        const float direction = 1.5f - 1.4f * m;
        // The two bullets of a pair differ only in the sign of their direction, so they part to
        // opposite sides.
        if (EvolutionBullet* left = bullets[static_cast<size_t>(i)].get())
            left->Collect(push, gravity, drop, fly, -direction);
        if (EvolutionBullet* right = bullets[static_cast<size_t>(n - 1 - i)].get())
            right->Collect(push, gravity, drop, fly, direction);
    }
}

void EvolutionCircleHandler::PopCircle() {
    for (const engine::Ref<EvolutionBullet>& bullet : bullets)
        if (bullet && bullet->_scaleAnimation) bullet->_scaleAnimation->Run();
}
