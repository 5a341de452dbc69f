/*
 * Moves an obstacle a step along the road when it is hit, by handing the path to the CurveMover on
 * the same object. Damage only triggers the hop; its amount plays no part. `Reacting` is true from
 * the start of a hop until the mover calls back.
 */
#include "weapons/HitReaction.h"

#include "economy/CurveMover.h"
#include "platform/content/Registry.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"

ENGINE_ENUM(HitReaction::ReactionTypes, {{"None", HitReaction::ReactionTypes::None},
                                         {"GetCloser", HitReaction::ReactionTypes::GetCloser},
                                         {"MoveAway", HitReaction::ReactionTypes::MoveAway}});

ENGINE_COMPONENT(HitReaction, "HitReaction") {
    t.Field("reactionType", &HitReaction::reactionType)
        .Field("step", &HitReaction::step)
        .Field("height", &HitReaction::height)
        .Field("reactionSpeed", &HitReaction::reactionSpeed)
        .Field("maxReactionCount", &HitReaction::maxReactionCount);
}

void HitReaction::OnCreate() { curveMover = GetComponent<CurveMover>(); }

void HitReaction::TakeDamage(float damage) {
    if (reactionType == ReactionTypes::None) return;
    ++reactionCounter;
    // With a maximum of 3, hits one to three hop and the fourth is only counted.
    if (reactionCounter > maxReactionCount) return;
    if (reactionType == ReactionTypes::MoveAway) Hop(0, step);
    else if (reactionType == ReactionTypes::GetCloser) Hop(height, -step);
}

void HitReaction::Hop(float hopHeight, float forwardStep) {
    if (!curveMover) return;
    Reacting = true;
    // Measured from where the object is now, even in mid-hop. At 20 along the forward axis with a
    // step of 1, MoveAway ends at 21 and GetCloser at 19.
    const glm::vec3 start = transform().position();
    const glm::vec3 end = start + engine::kForward * forwardStep;
    curveMover->StartCurve(&transform(), start, hopHeight, end, reactionSpeed, true, false,
                           [this](engine::SceneObject*) { Reacting = false; });
}
