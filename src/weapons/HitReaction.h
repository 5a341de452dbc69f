#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "weapons/IDamageable.h"

class CurveMover;

// A hop of an obstacle when it is shot: away from the runner, or back toward it. Only the first
// `maxReactionCount` hits make it hop.
class HitReaction : public engine::Component, public IDamageable {
public:
    enum class ReactionTypes : int32_t { None = 0, GetCloser = 1, MoveAway = 2 };

    bool Reacting = false;
    ReactionTypes reactionType = ReactionTypes::None;
    float step = 1;
    float height = 1;
    float reactionSpeed = 3;
    int maxReactionCount = 3;
    CurveMover* curveMover = nullptr;
    int reactionCounter = 0;

    void OnCreate() override;
    void TakeDamage(float damage) override;

private:
    void Hop(float hopHeight, float forwardStep);
};
