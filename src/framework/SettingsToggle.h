#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace BaseAssets {

// A switch of the settings panel bound to one of the player's switches ("Sounds" or "Haptics").
class SettingsToggle : public engine::Component {
public:
    std::string setting = "Sounds";
    engine::Color onColor{0.32f, 0.77f, 0.1f, 1}, offColor{0.54f, 0.56f, 0.6f, 1};

    void OnEnable() override { Show(); }
    void Toggle();

private:
    bool Value() const;
    void Show();
};

// The developer panel's level field: picks a level number and loads it.
class DevLevelField : public engine::Component {
public:
    int level = 1;  // as the player sees it: levels passed + 1
    void OnEnable() override;
    void Change(int delta);
    void Load();

private:
    void Show();
};

}  // namespace BaseAssets
