/*
 * Gives weapon models their default behaviour, switching the whole object on or off, and lets them
 * read the values ItemManager calculates.
 */
#include "weapons/Item.h"

#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Sprite.h"
#include "weapons/ItemManager.h"

ENGINE_COMPONENT(Item, "Item") { t.Field("_icon", &Item::_icon).Field("_baseValues", &Item::_baseValues); }

const ItemValues& Item::CalculatedValues() {
    // Static, so the returned reference stays valid when there is no manager.
    static const ItemValues none;
    return ItemManager::Instance ? ItemManager::Instance->CalculatedValues() : none;
}

void Item::Deactivate() { gameObject().SetActive(false); }
void Item::Activate(float) { gameObject().SetActive(true); }
