/*
 * At start draws a separate speed between minSpeed and maxSpeed for each clip's animation state;
 * without an Animation component it does nothing.
 */
#include "world/RandomAnimationSpeed.h"

#include "platform/anim/Animation.h"
#include "platform/content/Registry.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"

ENGINE_COMPONENT(RandomAnimationSpeed, "RandomAnimationSpeed") {
    t.Field("minSpeed", &RandomAnimationSpeed::minSpeed).Field("maxSpeed", &RandomAnimationSpeed::maxSpeed);
}

void RandomAnimationSpeed::OnStart() {
    anim = GetComponent<engine::Animation>();
    if (!anim) return;
    // Null clips, and clips for which State returns null, are passed over.
    for (engine::AnimationClip* clip : anim->clips)
        if (engine::AnimationState* state = clip ? anim->State(clip->StateName()) : nullptr)
            state->speed = engine::Random::Range(minSpeed, maxSpeed);
}
