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

// The bullet-capacity offer: the bullet now and next, their levels and damage limits.
class BulletCapacityPopUpBgPanel : public engine::Component {
public:
    std::vector<engine::Sprite*> bulletSprites;
    engine::Ref<engine::Image> currentBulletImage;
    engine::Ref<engine::Image> nextBulletImage;
    engine::Ref<engine::Text> currentLevelText;
    engine::Ref<engine::Text> nextLevelText;
    engine::Ref<engine::Text> currentStatText;
    engine::Ref<engine::Text> nextStatText;
    void OnEnable() override;
};
