/*
 * Drives two controls of the panels: a switch that flips a player's setting, and a level picker.
 * Both keep the same pattern, changing the state first and then calling their own Show to redraw
 * from it. The switch reads its state from BA each time, while the picker keeps its number in
 * `level` until Load.
 */
#include "framework/SettingsToggle.h"

#include <algorithm>

#include "framework/BA.h"
#include "framework/LevelManager.h"
#include "framework/PanelManager.h"
#include "platform/content/Registry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace BaseAssets {

ENGINE_COMPONENT(SettingsToggle, "SettingsToggle") {
    t.Field("setting", &SettingsToggle::setting)
        .Field("onColor", &SettingsToggle::onColor)
        .Field("offColor", &SettingsToggle::offColor)
        .Method("Toggle", &SettingsToggle::Toggle);
}
ENGINE_COMPONENT(DevLevelField, "DevLevelField") {
    t.Method("Change", &DevLevelField::Change).Method("Load", &DevLevelField::Load);
}

// Any name other than "Haptics" is taken as the sounds switch, here and in Toggle.
bool SettingsToggle::Value() const { return setting == "Haptics" ? BA::Haptics() : BA::Sounds(); }

void SettingsToggle::Toggle() {
    if (setting == "Haptics") BA::SetHaptics(!BA::Haptics());
    else BA::SetSounds(!BA::Sounds());
    BA::Save();
    Show();
}

void SettingsToggle::Show() {
    const bool on = Value();
    if (auto* image = GetComponent<engine::Image>()) image->color = on ? onColor : offColor;
    if (auto* text = GetComponentInChildren<engine::Text>()) text->SetText(on ? "ON" : "OFF");
}

void DevLevelField::OnEnable() {
    level = BA::Level() + 1;
    Show();
}

void DevLevelField::Change(int delta) {
    // Stops at 1, the lowest number shown: from 2, a delta of -5 gives 1, not -3.
    level = std::max(1, level + delta);
    Show();
}

void DevLevelField::Load() {
    LevelManager::templateOverride.clear();  // a numbered level, not the template chosen before
    // LoadScene takes the count of levels passed, one less than the number shown: 5 on the panel
    // loads 4. Without a PanelManager nothing is loaded.
    if (PanelManager* panels = PanelManager::manager.get()) panels->LoadScene(level - 1);
}

void DevLevelField::Show() {
    if (auto* text = GetComponentInChildren<engine::Text>()) text->SetText(std::to_string(level));
}

}  // namespace BaseAssets
