#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class SceneObject;
}

// The free-bullet pop-up: for players of the "Limit" sample, on one level only.
class FreeBulletUpgradeBgPanel : public engine::Component {
public:
    engine::Ref<engine::SceneObject> rvButton;
    int32_t activeLevelIndex = 14;  // the level number, counted from 1, that offers it

    void OnCreate() override;
};
