#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

// The win screen's progress toward the next glove: every four won levels fill the bar, and a full bar
// shows the unlocked glove and its claim button.
class RewardedGloveItemMainPanel : public engine::Component {
public:
    static constexpr int32_t requiredPlayForPerItem = 4;
    static constexpr float kUnlockedPanelDelay = 0.5f, kButtonDelay = 1.5f;

    engine::Ref<engine::SceneObject> rewardedGlowItemParentPanel;  // one progress picture per glove
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::SceneObject> button;
    engine::Ref<engine::SceneObject> unlockedItemPanel;
    engine::Ref<engine::Image> imageFill;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> fireRateCurrentValueText, rangeCurrentValueText, damageCurrentValueText;
    engine::Ref<engine::Text> fireRateUnlockedValueText, rangeUnlockedValueText, damageUnlockedValueText;
    int32_t handIndex = 0;
    float targetFillValue = 0;
    float speed = 1;
    bool isNoGlovesLeft = false;
    int32_t boughtHandIndex = 0;

    int32_t HandIndex() const { return handIndex; }
    void Activate();

    void OnEnable() override;

private:
    bool SetUp();
    void WriteBonusTexts();
    void WriteProgress();
    engine::Routine Fill();
};
