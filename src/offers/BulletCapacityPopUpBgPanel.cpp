#include "offers/BulletCapacityPopUpBgPanel.h"

#include "framework/BA.h"
#include "framework/LevelScript.h"
#include "offers/PanelFill.h"
#include "offers/PopUpText.h"
#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

ENGINE_COMPONENT(BulletCapacityPopUpBgPanel, "BulletCapacityPopUpBgPanel") {
    t.Field("bulletSprites", &BulletCapacityPopUpBgPanel::bulletSprites)
        .Field("currentBulletImage", &BulletCapacityPopUpBgPanel::currentBulletImage)
        .Field("nextBulletImage", &BulletCapacityPopUpBgPanel::nextBulletImage)
        .Field("currentLevelText", &BulletCapacityPopUpBgPanel::currentLevelText)
        .Field("nextLevelText", &BulletCapacityPopUpBgPanel::nextLevelText)
        .Field("currentStatText", &BulletCapacityPopUpBgPanel::currentStatText)
        .Field("nextStatText", &BulletCapacityPopUpBgPanel::nextStatText);
}

void BulletCapacityPopUpBgPanel::OnEnable() {
    const int level = BaseAssets::BA::SaveData.bulletCapacityLevel;
    SetSprite(currentBulletImage, bulletSprites, level);
    SetSprite(nextBulletImage, bulletSprites, level + 1);
    SetText(currentLevelText, LevelCaption(level + 1));
    SetText(nextLevelText, LevelCaption(level + 2));
    const BaseAssets::LevelScript* limits = BaseAssets::LevelScript::Instance.get();
    if (!limits) return;
    const float now = limits->BulletDamageLimit();
    SetText(currentStatText, DefaultFloatText(now));
    SetText(nextStatText, DefaultFloatText(now + limits->BulletDamageLimitIncreaseAmountPerLevel()));
}
