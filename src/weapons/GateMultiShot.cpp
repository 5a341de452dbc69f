/*
 * Handles a gate whose effect is set by its multiplier: collecting it reports the pass, hands the
 * multiplier to the GunManager and runs the scale animation. Both entry points do nothing while
 * Blocked() holds.
 */
#include "weapons/GateMultiShot.h"

#include "platform/content/Registry.h"
#include "platform/core/EventStream.h"
#include "platform/core/SceneObject.h"
#include "util/ScaleAnimation.h"
#include "weapons/GunManager.h"
#include "weapons/HitFeedback.h"

ENGINE_COMPONENT(GateMultiShot, "GateMultiShot") {
    t.Base<ObstacleParent>()
        .Field("multiplier", &GateMultiShot::multiplier)
        .Field("scaleDown", &GateMultiShot::scaleDown)
        .Method("Collect", &GateMultiShot::Collect);
}

void GateMultiShot::Collect() {
    if (Blocked()) return;
    engine::EventStream::Emit("gate_pass",
                              {{"gate", gameObject().name()}, {"kind", "MultiShot"}, {"value", multiplier}});
    if (GunManager::Instance) GunManager::Instance->MultiShoot(multiplier);
    if (scaleDown) scaleDown->Run();
}

// Shots don't raise the multiplier as they raise a Gate's value; the damage is ignored, and the
// hit is only reported and felt.
void GateMultiShot::TakeDamage(float) {
    if (Blocked()) return;
    engine::EventStream::Emit("gate_hit", {{"gate", gameObject().name()}, {"value", multiplier}});
    PlayLightHitFeedback();
}
