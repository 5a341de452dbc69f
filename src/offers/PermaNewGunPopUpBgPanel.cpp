#include "offers/PermaNewGunPopUpBgPanel.h"

#include "framework/BA.h"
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

namespace {
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->SetText(value);
}
// A missing picture leaves the image as it is: the schedule offered a step past the last one.
void SetSprite(const engine::Ref<engine::Image>& image, const std::vector<engine::Sprite*>& sprites, int index) {
    engine::Image* i = image.get();
    if (i && index >= 0 && static_cast<size_t>(index) < sprites.size()) i->sprite = sprites[static_cast<size_t>(index)];
}
}  // namespace

void PermaNewGunPopUpBgPanel::OnEnable() {
    const int i = ItemManager::Instance ? ItemManager::Instance->CurrentItemIndex() : 0;
    SetSprite(gunImage, gunSprites, i + 1);
    SetText(gunLevelText, LevelCaption(i + 2));
    SetText(currentStatText, "+" + std::to_string(i + 1));
    SetText(nextStatText, "+" + std::to_string(i + 2));
}
