/*
 * Works out from the level which glove is in progress and how full its bar should be, then
 * animates the bar. Enabling the panel leads to Activate, where SetUp chooses the picture, target
 * and bonus texts, and Fill then runs over several frames. Fill relies on the imageFill and
 * targetFillValue that SetUp leaves behind, so SetUp has to come first.
 */
#include "offers/RewardedGloveItemMainPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/BA.h"
#include "offers/GloveManager.h"
#include "offers/GloveStudio.h"
#include "offers/PanelFill.h"
#include "offers/PopUpText.h"
#include "platform/content/Registry.h"
#include "platform/core/EventStream.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

ENGINE_COMPONENT(RewardedGloveItemMainPanel, "RewardedGloveItemMainPanel") {
    using P = RewardedGloveItemMainPanel;
    t.Field("rewardedGlowItemParentPanel", &P::rewardedGlowItemParentPanel)
        .Field("progressText", &P::progressText)
        .Field("button", &P::button)
        .Field("unlockedItemPanel", &P::unlockedItemPanel)
        .Field("imageFill", &P::imageFill)
        .Field("levelText", &P::levelText)
        .Field("fireRateCurrentValueText", &P::fireRateCurrentValueText)
        .Field("rangeCurrentValueText", &P::rangeCurrentValueText)
        .Field("damageCurrentValueText", &P::damageCurrentValueText)
        .Field("fireRateUnlockedValueText", &P::fireRateUnlockedValueText)
        .Field("rangeUnlockedValueText", &P::rangeUnlockedValueText)
        .Field("damageUnlockedValueText", &P::damageUnlockedValueText)
        .Field("speed", &P::speed)
        .Method("Activate", &P::Activate);
}

namespace {
void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.get()) o->SetActive(shown);
}
std::string Bonus(float value) { return "+" + DefaultFloatText(value); }
}  // namespace

void RewardedGloveItemMainPanel::OnEnable() {
    SetText(levelText, "Level" + std::to_string(BaseAssets::BA::Level()));
    Activate();
}

void RewardedGloveItemMainPanel::Activate() {
    if (SetUp()) StartRoutine(Fill());
}

// False when every glove has been offered: the panel's content is hidden and nothing animates.
bool RewardedGloveItemMainPanel::SetUp() {
    const int level = BaseAssets::BA::Level();
    // Hidden while the pictures are switched, and shown again once the right one is chosen.
    SetShown(rewardedGlowItemParentPanel, false);
    // Levels 1 to 4 give index 0 and levels 5 to 8 give index 1; level 0 also gives 0, since
    // integer division truncates toward zero.
    handIndex = (level - 1) / requiredPlayForPerItem;
    engine::SceneObject* pictures = rewardedGlowItemParentPanel.get();
    const int pictureCount = pictures ? pictures->transform().childCount() : 0;
    // With three pictures, index 3 is the first past the end. A missing parent counts as no
    // pictures and also ends here for index 0 and up, so the code below can use the pointer.
    isNoGlovesLeft = pictureCount - 1 < handIndex;
    if (isNoGlovesLeft) {
        for (engine::Transform* child : transform().children()) child->gameObject().SetActive(false);
        return false;
    }
    if (GloveStudio::Instance) GloveStudio::Instance->SetGloveIndex(handIndex);
    // The 0.25 is one over requiredPlayForPerItem, so the two must change together. Levels 5, 6
    // and 7 give 0.25, 0.5 and 0.75.
    targetFillValue = static_cast<float>(level % requiredPlayForPerItem) * 0.25f;
    // The fourth level of a group has remainder 0, which means a full bar and not an empty one:
    // level 8 gives 1.
    if (std::abs(targetFillValue) < 1e-6f) targetFillValue = 1;
    for (int k = 0; k < pictureCount; ++k) pictures->transform().GetChild(k)->gameObject().SetActive(k == handIndex);
    engine::SceneObject& current = pictures->transform().GetChild(handIndex)->gameObject();
    // Replaces any image set through the content field, so that Fill animates the bar of the
    // picture now showing.
    imageFill = current.GetComponentInChildren<engine::Image>(true);
    pictures->SetActive(true);
    WriteBonusTexts();
    engine::EventStream::Emit("glove", {{"index", handIndex}, {"progress", static_cast<int>(targetFillValue * 100)}});
    return true;
}

void RewardedGloveItemMainPanel::WriteBonusTexts() {
    const GloveManager* gloves = GloveManager::Instance.get();
    const ItemValues worn = gloves ? gloves->GetCurrentGloveBaseValue() : ItemValues{};
    // Offers are one ahead of the pictures because glove 0 is the one hands start with: picture 0
    // offers glove 1.
    const ItemValues offered = gloves ? gloves->GetGloveBaseValue(handIndex + 1) : ItemValues{};
    SetText(fireRateCurrentValueText, Bonus(worn.FireRate));
    SetText(rangeCurrentValueText, Bonus(worn.Range));
    SetText(damageCurrentValueText, Bonus(worn.GunDamage));
    SetText(fireRateUnlockedValueText, Bonus(offered.FireRate));
    SetText(rangeUnlockedValueText, Bonus(offered.Range));
    SetText(damageUnlockedValueText, Bonus(offered.GunDamage));
}

void RewardedGloveItemMainPanel::WriteProgress() {
    // The percentage is truncated, so a fill of 0.259 reads "25%".
    const float fill = imageFill ? imageFill->fillAmount : 0;
    SetText(progressText, std::to_string(static_cast<int>(fill * 100)) + "%");
}

engine::Routine RewardedGloveItemMainPanel::Fill() {
    // At speed 1 the fill takes about a second, at speed 2 half of that. The speed must be above 0
    // for the loop to end.
    for (float t = 0; t < 1; t += engine::Time::deltaTime() * speed) {
        if (engine::Image* image = imageFill.get()) image->fillAmount = std::clamp(t, 0.0f, 1.0f) * targetFillValue;
        WriteProgress();
        co_await engine::NextFrame();
    }
    // The last pass has t below 1, so the exact target is written here.
    if (engine::Image* image = imageFill.get()) image->fillAmount = targetFillValue;
    WriteProgress();
    // The cast turns 0.25, 0.5 and 0.75 into 0, so only a full bar goes on to the unlock.
    if (static_cast<int>(targetFillValue) != 1) co_return;
    co_await engine::Wait(kUnlockedPanelDelay);
    SetShown(unlockedItemPanel, true);
    // This wait starts after the first, so the button appears 2 seconds after the bar is full.
    co_await engine::Wait(kButtonDelay);
    SetShown(button, true);
}
