/*
 * Raises the weapon level through the item manager after a successful video, then emits the grant
 * and closes the offer panel.
 */
#include "offers/RvPermaNewGun.h"

#include "platform/content/Registry.h"
#include "weapons/ItemManager.h"

ENGINE_COMPONENT(RvPermaNewGun, "RvPermaNewGun") { t.Base<RvPanel>(); }

void RvPermaNewGun::GiveReward(bool isSuccesfull) {
    if (!isSuccesfull) return;
    if (auto* items = ItemManager::Instance.get()) items->UpgradeWeaponLevel();
    EmitGrant("weapon_level", 1);
    ClosePanel();
}
