/*
 * Replaces the authored local scale once, at start.
 */
#include "world/RandomScale.h"

#include "platform/content/Registry.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"

ENGINE_COMPONENT(RandomScale, "RandomScale") {
    t.Field("minScale", &RandomScale::minScale).Field("maxScale", &RandomScale::maxScale);
}

void RandomScale::OnStart() {
    // Between uniform scales 1 and 3, r = 0.25 gives 1.5 on every axis.
    const float r = engine::Random::value();
    transform().SetLocalScale(minScale + (maxScale - minScale) * r);
}
