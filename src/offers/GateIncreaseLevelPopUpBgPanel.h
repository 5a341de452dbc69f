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

// The gate-level offer: the gate picture of the current level in both frames and the fire-rate limits.
class GateIncreaseLevelPopUpBgPanel : public engine::Component {
public:
    engine::Ref<engine::Text> currentStatText;
    engine::Ref<engine::Text> nextStatText;
    engine::Ref<engine::SceneObject> currentGateImageParent;
    engine::Ref<engine::SceneObject> nextGateImageParent;
    void OnEnable() override;
};
