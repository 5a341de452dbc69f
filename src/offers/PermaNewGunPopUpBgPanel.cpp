/*
 * Fills the new-gun offer from the current item index whenever the panel is enabled, going through
 * the shared setters.
 */
#include "offers/PermaNewGunPopUpBgPanel.h"

#include "framework/BA.h"
#include "offers/PanelFill.h"
#include "offers/PopUpText.h"
#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "weapons/ItemManager.h"

ENGINE_COMPONENT(PermaNewGunPopUpBgPanel, "PermaNewGunPopUpBgPanel") {
    t.Field("gunSprites", &PermaNewGunPopUpBgPanel::gunSprites)
        .Field("gunImage", &PermaNewGunPopUpBgPanel::gunImage)
        .Field("gunLevelText", &PermaNewGunPopUpBgPanel::gunLevelText)
        .Field("currentStatText", &PermaNewGunPopUpBgPanel::currentStatText)
        .Field("nextStatText", &PermaNewGunPopUpBgPanel::nextStatText);
}

void PermaNewGunPopUpBgPanel::OnEnable() {
    // Without an item manager the first item counts as the current one.
    const int i = ItemManager::Instance ? ItemManager::Instance->CurrentItemIndex() : 0;
    // The index counts from 0 and the texts from 1: for i = 2 the picture is sprite 3, the caption
    // "Level 4", and the stats "+3" and "+4".
    SetSprite(gunImage, gunSprites, i + 1);
    SetText(gunLevelText, LevelCaption(i + 2));
    SetText(currentStatText, "+" + std::to_string(i + 1));
    SetText(nextStatText, "+" + std::to_string(i + 2));
}
