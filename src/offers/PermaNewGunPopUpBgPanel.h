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

// The new-gun offer: the next model's picture and level, and the weapon levels now and next.
class PermaNewGunPopUpBgPanel : public engine::Component {
public:
    std::vector<engine::Sprite*> gunSprites;
    engine::Ref<engine::Image> gunImage;
    engine::Ref<engine::Text> gunLevelText;
    engine::Ref<engine::Text> currentStatText;
    engine::Ref<engine::Text> nextStatText;
    void OnEnable() override;
};
