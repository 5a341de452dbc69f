#include "offers/EvoTargetlPopUpBgPanel.h"

#include "framework/BA.h"
#include "offers/PanelFill.h"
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

void EvoTargetlPopUpBgPanel::OnEnable() {
    const int level = BaseAssets::BA::SaveData.evoTargetLevel;
    SetSprite(currentTargetImage, targetSprites, level);
    SetSprite(nextTargetImage, targetSprites, level + 1);
    SetText(currentLevelText, LevelCaption(level + 1));
    SetText(nextLevelText, LevelCaption(level + 2));
    SetText(currentStatText, "%" + std::to_string(2 * level));
    SetText(nextStatText, "%" + std::to_string(2 * level + 2));
}
