/*
 * Switches its object on and off and leaves the range test to the referenced bullet look; without
 * a reference no value is inside.
 */
#include "ammo/AmmoShell.h"

#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"
#include "weapons/BulletShell.h"

ENGINE_COMPONENT(AmmoShell, "AmmoShell") { t.Field("_shellReference", &AmmoShell::_shellReference); }

void AmmoShell::Activate() { gameObject().SetActive(true); }
void AmmoShell::Deactivate() { gameObject().SetActive(false); }

bool AmmoShell::InsideRange(float rangeValue) const {
    return _shellReference && _shellReference->InsideRange(rangeValue);
}
