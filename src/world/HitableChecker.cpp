/*
 * Funnels trigger and collision contacts into one path, which looks up the IHitable of the touched
 * object and raises onHit.
 */
#include "world/HitableChecker.h"

#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsTypes.h"
#include "weapons/IHitable.h"

ENGINE_COMPONENT(HitableChecker, "HitableChecker") {}

void HitableChecker::OnHit(IHitable* hitable) { onHit.Invoke(hitable); }

void HitableChecker::OnTriggerEnter(engine::Collider* other) { Touched(other->gameObject()); }
void HitableChecker::OnCollisionEnter(const engine::Collision& collision) { Touched(collision.gameObject()); }

void HitableChecker::Touched(engine::SceneObject& other) {
    // An object without an IHitable is still reported, as null, so listeners must check the
    // pointer.
    if (activated) OnHit(other.GetComponent<IHitable>());
}
