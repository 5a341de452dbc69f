#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class SceneObject;
}

// Keeps the double-gun button away on the first four levels and once the guns are doubled.
class RvDoublegunButtonController : public engine::Component {
public:
    static constexpr int kFirstLevelsWithout = 4;
    engine::Ref<engine::SceneObject> rvDoublegunButton;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void DeActivate();
};
