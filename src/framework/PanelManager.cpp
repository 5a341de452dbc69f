/*
 * Shows one set of panels at a time and passes button actions on to BA. The panels are collected
 * at creation, and each screen method switches them off before it turns its own set on. The
 * developer panel stands apart and is opened and closed by its own two methods. Methods that
 * change the record do so before the reload, because LevelManager picks the level from the record
 * when the scene starts.
 */
#include "framework/PanelManager.h"

#include "economy/ValueManager.h"
#include "framework/BA.h"
#include "framework/SaveStore.h"
#include "platform/content/Registry.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/Dropdown.h"
#include "services/AdsManager.h"
#include "services/QVManager.h"

namespace BaseAssets {

ENGINE_ENUM(PanelType, {{"menu", PanelType::menu},
                        {"game", PanelType::game},
                        {"win", PanelType::win},
                        {"lose", PanelType::lose},
                        {"settings", PanelType::settings},
                        {"stats", PanelType::stats},
                        {"dev", PanelType::dev},
                        {"alwaysOpen", PanelType::alwaysOpen}});
ENGINE_COMPONENT(PanelTypeHolder, "PanelTypeHolder") { t.Field("panelType", &PanelTypeHolder::panelType); }
ENGINE_COMPONENT(PanelManager, "PanelManager") {
    t.Field("isInterstitialEnabled", &PanelManager::isInterstitialEnabled)
        .Field("earnList", &PanelManager::earnList)
        .Method("MenuPanel", &PanelManager::MenuPanel)
        .Method("GamePanel", &PanelManager::GamePanel)
        .Method("WinPanel", &PanelManager::WinPanel)
        .Method("LosePanel", &PanelManager::LosePanel)
        .Method("SettingsPanel", &PanelManager::SettingsPanel)
        .Method("PlayGame", &PanelManager::PlayGame)
        .Method("ReloadScene", &PanelManager::ReloadScene)
        .Method("SaveAndReloadScene", &PanelManager::SaveAndReloadScene)
        .Method("NextScene", &PanelManager::NextScene)
        .Method("LoadScene", &PanelManager::LoadScene)
        .Method("DeleteSave", &PanelManager::DeleteSave)
        .Method("EarnValue", &PanelManager::EarnValue)
        .Method("ActivateDev", &PanelManager::ActivateDev)
        .Method("CloseDev", &PanelManager::CloseDev)
        .Method("EarnSelected", &PanelManager::EarnSelected);
}

namespace {
const char* NameOf(PanelType type) {
    // Indexed by the enum's value, so the order must match PanelType. A value outside 0 to 7 gives
    // "?".
    static const char* names[] = {"menu", "game", "win", "lose", "settings", "stats", "dev", "alwaysOpen"};
    const int i = static_cast<int>(type);
    return i >= 0 && i < 8 ? names[i] : "?";
}
}  // namespace

void PanelManager::OnCreate() {
    manager = this;
    // The list must be filled first, since the two calls below walk it. BA::GameStart waits for
    // OnStart, when the menu is already up.
    GetAllPanels();
    DisableAll();
    MenuPanel();
}

void PanelManager::OnStart() { BA::GameStart(); }

void PanelManager::OnDestroy() {
    if (manager.get() == this) manager = nullptr;
}

void PanelManager::GetAllPanels() {
    allPanels.clear();
    // Starts at the topmost ancestor, so panels that are not children of this object are found
    // too.
    transform().root()->gameObject().GetComponentsInChildren(true, allPanels);
}

void PanelManager::DisableAll() {
    for (PanelTypeHolder* panel : allPanels)
        if (panel->panelType != PanelType::dev) panel->gameObject().SetActive(false);
}

void PanelManager::Activate(PanelType panelType, bool activate) {
    for (PanelTypeHolder* panel : allPanels) {
        if (panel->panelType != panelType) continue;
        // Only the first panel of a type is switched; a second one would stay as DisableAll left
        // it. A type without a panel gives a warning and the caller carries on.
        panel->gameObject().SetActive(activate);
        return;
    }
    engine::Log::Warning(std::string("Panel not found: ") + NameOf(panelType));
}

void PanelManager::MenuPanel() {
    DisableAll();
    Activate(PanelType::menu);
    Activate(PanelType::stats);
    Activate(PanelType::alwaysOpen);
}

void PanelManager::GamePanel() {
    DisableAll();
    Activate(PanelType::game);
    Activate(PanelType::stats);
    Activate(PanelType::alwaysOpen);
}

void PanelManager::WinPanel() {
    DisableAll();
    Activate(PanelType::win);
    Activate(PanelType::alwaysOpen);
}

void PanelManager::LosePanel() {
    DisableAll();
    Activate(PanelType::lose);
    Activate(PanelType::alwaysOpen);
}

void PanelManager::SettingsPanel() {
    DisableAll();
    Activate(PanelType::settings);
    Activate(PanelType::alwaysOpen);
}

void PanelManager::ActivateDev() {
    // Outside developer mode the request is ignored, even if a button for it is reachable.
    if (BA::developerMode) Activate(PanelType::dev, true);
}

void PanelManager::CloseDev() { Activate(PanelType::dev, false); }
void PanelManager::EarnSelected() { Earn(earnList.get()); }

bool PanelManager::IsShown(PanelType panelType) const {
    // Looks at the first panel of the type, the same one Activate switches, so the two agree. A
    // missing panel counts as not shown.
    for (PanelTypeHolder* panel : allPanels)
        if (panel->panelType == panelType) return panel->gameObject().activeSelf();
    return false;
}

// Escape is the desktop's back gesture: it closes the developer panel, else the settings panel.
void PanelManager::OnUpdate() {
    // Acts on the key's release and closes one layer at a time: with the developer panel open over
    // the settings, the first Escape closes it and the second returns to the menu.
    if (!engine::Input::GetKeyUp(engine::KeyCode::Escape)) return;
    if (IsShown(PanelType::dev)) CloseDev();
    else if (IsShown(PanelType::settings)) MenuPanel();
}

void PanelManager::PlayGame() { BA::GamePlay(); }

void PanelManager::ReloadScene() { BA::ReloadScene(BA::LevelSceneIndex()); }

void PanelManager::SaveAndReloadScene() {
    // Levels 0 and 1 reload without an ad; level 2 is the first that can show one. The callback is
    // empty, so the save and reload do not depend on how the ad ends.
    if (BA::Level() > 1 && isInterstitialEnabled)
        if (auto* ads = Quorvex::GameUtils::AdsManager::Get()) ads->ShowInterstitial({}, -1, false);
    BA::Save();
    ReloadScene();
}

void PanelManager::NextScene() {
    // Raised before onEnd, so its listeners already see the next level. The save comes after them,
    // so what they change in the record is written too.
    BA::SaveData.level += 1;
    BA::onEnd.Invoke();
    BA::Save();
    ReloadScene();
}

void PanelManager::LoadScene(int level) {
    // Takes a level counted from 0, not a scene index: 4 leads to levelNumber 5. Nothing is saved
    // here.
    BA::SaveData.level = level;
    ReloadScene();
}

void PanelManager::DeleteSave() {
    SaveStore().Delete();
    // Without this load, the save below would write the old record in memory straight back to the
    // file.
    BA::Load();
    BA::Save();
    ReloadScene();
}

void PanelManager::Earn(engine::Dropdown* dropdown) {
    // The dropdown's value is used as the number of a Value::Type, so its options must follow that
    // enum's order.
    if (dropdown) EarnValue(dropdown->value());
}

void PanelManager::EarnValue(int valueType) {
    if (ValueManager* values = ValueManager::Instance.get())
        values->UpdateValue(static_cast<Value::Type>(valueType), 1000, "developer");
}

}  // namespace BaseAssets
