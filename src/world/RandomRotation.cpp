/*
 * Sets a random local rotation once, at start.
 */
#include "world/RandomRotation.h"

#include "platform/content/Registry.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"

ENGINE_COMPONENT(RandomRotation, "RandomRotation") {
    t.Field("minRotation", &RandomRotation::minRotation).Field("maxRotation", &RandomRotation::maxRotation);
}

void RandomRotation::OnStart() {
    // Sharing r ties the axes together: from (0, 0, 0) to (10, 90, 0), r = 0.5 gives (5, 45, 0).
    const float r = engine::Random::value();
    transform().SetLocalEulerAngles(minRotation + (maxRotation - minRotation) * r);
}
