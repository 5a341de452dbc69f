/*
 * Each frame turns a non-kinematic body part of the way towards facing straight down.
 */
#include "world/MakeRigidbodyLookDown.h"

#include "platform/content/Registry.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"

ENGINE_COMPONENT(MakeRigidbodyLookDown, "MakeRigidbodyLookDown") { t.Field("torque", &MakeRigidbodyLookDown::torque); }

void MakeRigidbodyLookDown::OnStart() { rb = GetComponent<engine::Rigidbody>(); }

void MakeRigidbodyLookDown::OnUpdate() {
    if (!rb || rb->isKinematic) return;
    // The second axis is forward because up would be parallel to the view direction and leave the
    // roll undefined.
    const glm::quat down = engine::LookRotation(-engine::kUp, engine::kForward);
    // At torque 0.5 and a 0.02 s frame the factor is 0.01 of the remaining turn, so the motion
    // eases out.
    rb->MoveRotation(engine::LerpClamped(transform().rotation(), down, engine::Time::deltaTime() * torque));
}
