/*
 * Starts a jump tween on a touching object that has an IForceable, and tells that interface when
 * the tween completes.
 */
#include "runner/ForceBackOnTouch.h"

#include "platform/content/Registry.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"
#include "weapons/IForceable.h"

ENGINE_COMPONENT(ForceBackOnTouch, "ForceBackOnTouch") {
    t.Field("jumpDistance", &ForceBackOnTouch::jumpDistance)
        .Field("jumpPower", &ForceBackOnTouch::jumpPower)
        .Field("jumpTime", &ForceBackOnTouch::jumpTime)
        .Field("workOnce", &ForceBackOnTouch::workOnce);
}

void ForceBackOnTouch::OnTriggerEnter(engine::Collider* other) {
    if (!Enable || (workOnce && worked)) return;
    IForceable* forceable = other->gameObject().GetComponent<IForceable>();
    if (!forceable) return;
    engine::Transform& target = other->gameObject().transform();
    // The landing point is fixed at contact: jumpDistance back along the constant kForward axis,
    // whichever way the target faces. The 1 asks for a single hop.
    engine::Tween::Jump(target, target.position() - engine::kForward * jumpDistance, jumpPower, 1, jumpTime)
        .OnComplete([forceable] { forceable->OnForceEnded(); });
    worked = true;
}
