#include "offers/EvoTargetlPopUpBgPanel.h"

#include "framework/BA.h"
#include "offers/PopUpText.h"
#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

ENGINE_COMPONENT(EvoTargetlPopUpBgPanel, "EvoTargetlPopUpBgPanel") {
    t.Field("targetSprites", &EvoTargetlPopUpBgPanel::targetSprites)
        .Field("currentTargetImage", &EvoTargetlPopUpBgPanel::currentTargetImage)
        .Field("nextTargetImage", &EvoTargetlPopUpBgPanel::nextTargetImage)
        .Field("currentLevelText", &EvoTargetlPopUpBgPanel::currentLevelText)
        .Field("nextLevelText", &EvoTargetlPopUpBgPanel::nextLevelText)
        .Field("currentStatText", &EvoTargetlPopUpBgPanel::currentStatText)
        .Field("nextStatText", &EvoTargetlPopUpBgPanel::nextStatText);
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

void EvoTargetlPopUpBgPanel::OnEnable() {
    const int level = BaseAssets::BA::SaveData.evoTargetLevel;
    SetSprite(currentTargetImage, targetSprites, level);
    SetSprite(nextTargetImage, targetSprites, level + 1);
    SetText(currentLevelText, LevelCaption(level + 1));
    SetText(nextLevelText, LevelCaption(level + 2));
    SetText(currentStatText, "%" + std::to_string(2 * level));
    SetText(nextStatText, "%" + std::to_string(2 * level + 2));
}
