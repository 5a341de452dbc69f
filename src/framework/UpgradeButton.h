#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/TweenHandle.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace BaseAssets {

class UpgradeData;

// One upgrade's button in the store: header, level, price, and the offer by video when it cannot be afforded.
class UpgradeButton : public engine::Component {
public:
    UpgradeData* data = nullptr;
    engine::Ref<engine::Text> headerText, levelText, costText;
    engine::Ref<engine::Image> icon, background, iconRv, iconMoney;
    bool initialized = false;

    void Init(UpgradeData* upgrade);
    void OnStart() override { UpdateValues(); }
    void OnClick();
    void OnClickRv();
    void UpdateValues();

private:
    void AnswerRefusal();
    engine::TweenHandle shake_;
};

}  // namespace BaseAssets
