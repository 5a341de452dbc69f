/*
 * Reparents its own transform under `holder` on creation; without a holder it stays put.
 */
#include "weapons/GunMount.h"

#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"

ENGINE_COMPONENT(GunMount, "GunMount") { t.Field("holder", &GunMount::holder); }

void GunMount::OnCreate() {
    if (holder) transform().SetParent(holder.get(), false);
}
