#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Image;
class SceneObject;
class Sprite;
class Text;
}  // namespace engine

// The evolution-target offer: the target now and next, their levels and bonuses.
class EvoTargetlPopUpBgPanel : public engine::Component {
public:
    std::vector<engine::Sprite*> targetSprites;
    engine::Ref<engine::Image> currentTargetImage;
    engine::Ref<engine::Image> nextTargetImage;
    engine::Ref<engine::Text> currentLevelText;
    engine::Ref<engine::Text> nextLevelText;
    engine::Ref<engine::Text> currentStatText;
    engine::Ref<engine::Text> nextStatText;
    void OnEnable() override;
};
