#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class SceneObject;
}

// Shows a free-bullet button to players of the "Limit" sample from a given level on: the menu's copy as
// soon as the level loads, either copy when a run starts.
class RvFreeBulletUpgradeButtonController : public engine::Component {
public:
    engine::Ref<engine::SceneObject> rvButton;
    int32_t activeLevelIndex = 14;  // the first level number, counted from 1, that shows the button
    bool isMenuButton = false;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRunStarted();
    bool LevelReached() const;
    void Show(bool shown);
};
