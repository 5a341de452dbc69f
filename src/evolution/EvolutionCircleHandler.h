#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"

namespace engine {
class Material;
}
class EvolutionBullet;

// One ring of a target's evolution bullets, in order around the ring.
struct EvolutionCircleHandler {
    std::vector<engine::Ref<EvolutionBullet>> bullets;
    bool breaked = false;

    // Releases the ring in pairs from both ends inwards; a ring of fewer than two bullets releases none.
    void BreakCircle(float gravity, float dropDelay, float dropDelayStep, float flyDelay, float flyDelayStep,
                     float force, float forceStep, int circleIndex);
    void PopCircle();
};

// How a ring was laid out when the target was authored; not read while the game runs.
struct EvolutionCircle {
    int32_t bulletCount = 0;
    bool newLine = false;
    engine::Material* material = nullptr;
};
