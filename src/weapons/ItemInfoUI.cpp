/*
 * Shows the icon or evolution value of the current or next model and refreshes it on each
 * ItemManager Upgrade event. Everything is blank when there is no next model, even for the Current
 * type.
 */
#include "weapons/ItemInfoUI.h"

#include <sstream>

#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "weapons/ItemManager.h"

ENGINE_ENUM(ItemInfoUI::InfoType, {{"Current", ItemInfoUI::InfoType::Current}, {"Next", ItemInfoUI::InfoType::Next}});
ENGINE_COMPONENT(ItemInfoUI, "ItemInfoUI") { t.Field("infoType", &ItemInfoUI::infoType); }

void ItemInfoUI::OnCreate() {
    icon = GetComponent<engine::Image>();
    text = GetComponent<engine::Text>();
}

void ItemInfoUI::OnStart() {
    if (ItemManager::Instance && !subscribed_) {
        ItemManager::Instance->Upgrade.Add(this, &ItemInfoUI::UpdateIcon);
        subscribed_ = true;
    }
    // Values may have been calculated before the subscription, so the first refresh is made
    // directly.
    UpdateIcon();
}

void ItemInfoUI::OnDestroy() {
    if (subscribed_ && ItemManager::Instance) ItemManager::Instance->Upgrade.Remove(this, &ItemInfoUI::UpdateIcon);
}

const Item* ItemInfoUI::Chosen() const {
    const ItemManager* items = ItemManager::Instance.get();
    if (!items) return nullptr;
    return infoType == InfoType::Next ? items->NextItem() : items->CurrentItem();
}

namespace {
// Stream defaults give up to six significant digits without trailing zeros: 12.5 reads "12.5" and
// 100 reads "100".
std::string DefaultFormat(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}
}  // namespace

void ItemInfoUI::UpdateIcon() {
    const ItemManager* items = ItemManager::Instance.get();
    const bool hasNext = items && items->NextItem();
    const Item* chosen = Chosen();
    // Sprites are compared by pointer, so the image must use the very sprite object the model
    // holds.
    if (icon) icon->SetEnabled(hasNext && chosen && icon->sprite == chosen->Icon());
    if (text) text->SetText(hasNext && chosen ? DefaultFormat(chosen->BaseValues().Evolution) : "");
}
