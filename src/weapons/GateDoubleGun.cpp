/*
 * Handles a gate with a fixed effect: collecting it reports the pass, asks the GunManager for the
 * second gun and runs the scale animation. Both entry points do nothing while Blocked() holds.
 */
#include "weapons/GateDoubleGun.h"

#include "platform/content/Registry.h"
#include "platform/core/EventStream.h"
#include "platform/core/SceneObject.h"
#include "util/ScaleAnimation.h"
#include "weapons/GunManager.h"
#include "weapons/HitFeedback.h"

ENGINE_COMPONENT(GateDoubleGun, "GateDoubleGun") {
    t.Base<ObstacleParent>().Field("scaleDown", &GateDoubleGun::scaleDown).Method("Collect", &GateDoubleGun::Collect);
}

void GateDoubleGun::Collect() {
    if (Blocked()) return;
    engine::EventStream::Emit("gate_pass", {{"gate", gameObject().name()}, {"kind", "DoubleGun"}, {"value", 2}});
    if (GunManager::Instance) GunManager::Instance->DoubleGun();
    if (scaleDown) scaleDown->Run();
}

// The damage is ignored. A hit is reported with the same constant 2 as a pass and gives feedback,
// but changes nothing.
void GateDoubleGun::TakeDamage(float) {
    if (Blocked()) return;
    engine::EventStream::Emit("gate_hit", {{"gate", gameObject().name()}, {"value", 2}});
    PlayLightHitFeedback();
}
