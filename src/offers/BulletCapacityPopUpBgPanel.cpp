#include "offers/BulletCapacityPopUpBgPanel.h"

#include "framework/BA.h"
#include "framework/LevelScript.h"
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
