/*
 * Passes the damage to an IDamageable on whatever enters the trigger.
 */
#include "runner/DamageOnTouch.h"

#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "weapons/IDamageable.h"

ENGINE_COMPONENT(DamageOnTouch, "DamageOnTouch") {
    t.Field("damage", &DamageOnTouch::damage).Field("workOnce", &DamageOnTouch::workOnce);
}

void DamageOnTouch::OnTriggerEnter(engine::Collider* other) {
    if (!Enable || (workOnce && worked)) return;
    IDamageable* target = other->gameObject().GetComponent<IDamageable>();
    // Leaving before worked is set means a touch by something undamageable does not use up a
    // workOnce hit.
    if (!target) return;
    target->TakeDamage(static_cast<float>(damage));
    worked = true;
}
