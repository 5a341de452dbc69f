/*
 * Turns trigger contacts into calls on the SlideMovement found on the other object: entering
 * applies this zone's speed, leaving clears the override, and objects without that component are
 * ignored.
 */
#include "runner/SpeedOverride.h"

#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "runner/SlideMovement.h"

ENGINE_COMPONENT(SpeedOverride, "SpeedOverride") { t.Field("speed", &SpeedOverride::speed); }

void SpeedOverride::OnTriggerEnter(engine::Collider* other) {
    if (auto* movement = other->gameObject().GetComponent<SlideMovement>()) movement->OverrideSpeed(speed);
}

void SpeedOverride::OnTriggerExit(engine::Collider* other) {
    if (auto* movement = other->gameObject().GetComponent<SlideMovement>()) movement->ClearOverride();
}
