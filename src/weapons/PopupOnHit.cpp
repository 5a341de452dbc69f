/*
 * Plays the scale animation on every hit, ignoring the damage; without an animation nothing
 * happens.
 */
#include "weapons/PopupOnHit.h"

#include "platform/content/Registry.h"
#include "util/ScaleAnimation.h"

ENGINE_COMPONENT(PopupOnHit, "PopupOnHit") { t.Field("scaleAnimation", &PopupOnHit::scaleAnimation); }

void PopupOnHit::TakeDamage(float) {
    if (scaleAnimation) scaleAnimation->Run();
}
