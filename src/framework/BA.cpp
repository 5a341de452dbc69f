/*
 * Drives a run through its states and keeps the player's record and the settings around it.
 * GameStart, GamePlay, GameEnd and ReloadScene set gameStatus first and then tell the subscribers;
 * a call that finds its state already reached is turned away. GameEnd also raises the level,
 * brings up the end panel and saves, while ReloadScene drops the subscriptions and loads a scene.
 * The state is static and outlives scenes; the component itself serves start-up, the debug keys
 * and the delayed end panel.
 */
#include "framework/BA.h"

#include <filesystem>

#include "framework/Debugger.h"
#include "framework/Defines.h"
#include "framework/FadeScript.h"
#include "framework/Initialize.h"
#include "framework/PanelManager.h"
#include "framework/SaveStore.h"
#include "platform/content/Registry.h"
#include "platform/core/Engine.h"
#include "platform/core/EventStream.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/sdk/HapticService.h"
#include "services/QVManager.h"

namespace BaseAssets {

ENGINE_ENUM(BA::GameStatus, {{"Load", BA::GameStatus::Load},
                             {"Start", BA::GameStatus::Start},
                             {"Playing", BA::GameStatus::Playing},
                             {"Win", BA::GameStatus::Win},
                             {"Lose", BA::GameStatus::Lose}});
ENGINE_ENUM(BA::HapticTypes, {{"Selection", BA::HapticTypes::Selection},
                              {"Success", BA::HapticTypes::Success},
                              {"Warning", BA::HapticTypes::Warning},
                              {"Failure", BA::HapticTypes::Failure},
                              {"LightImpact", BA::HapticTypes::LightImpact},
                              {"MediumImpact", BA::HapticTypes::MediumImpact},
                              {"HeavyImpact", BA::HapticTypes::HeavyImpact},
                              {"None", BA::HapticTypes::None}});
ENGINE_COMPONENT(BA, "BA") {}

void Debugger::Log(const std::string& text) {
    if (BA::Settings && BA::Settings->debugs) engine::Log::Info(text);
}

void BA::OnCreate() {
    instance = this;
    std::error_code ec;
    // Switched on here but never off, so a flag set earlier stays.
    if (std::filesystem::exists(Defines::DataDirectory() / "developer", ec)) developerMode = true;
    // Before Load, whose debug line is dropped while Settings is null.
    LoadSettingsData();
    Load();
}

void BA::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

// Debug keys, in developer mode only, act on release, at most one per frame.
void BA::OnUpdate() {
    using engine::Input;
    using engine::KeyCode;
    if (!developerMode) return;
    if (Input::GetKeyUp(KeyCode::F)) GamePlay();
    else if (Input::GetKeyUp(KeyCode::G)) GameEnd(true);
    else if (Input::GetKeyUp(KeyCode::H)) GameEnd(false);
    else if (Input::GetKeyUp(KeyCode::R)) ReloadScene(1);
}

void BA::GameStart() {
    if (gameStatus == GameStatus::Start) {
        Debugger::Log("Game Already Started");
        return;
    }
    Debugger::Log("GameStart");
    // Set before the subscribers run, so they see the new state and a nested GameStart returns at
    // once.
    gameStatus = GameStatus::Start;
    onStart.Invoke();
}

void BA::GamePlay() {
    if (gameStatus == GameStatus::Playing) {
        Debugger::Log("Game Already Playing");
        return;
    }
    Debugger::Log("GamePlay");
    gameStatus = GameStatus::Playing;
    if (PanelManager* panels = PanelManager::manager.get()) panels->GamePanel();
    onPlay.Invoke();
}

void BA::GameEnd(bool win, float panelDelay, bool passLevelAlways, bool saveAfterDelay) {
    if (gameStatus == GameStatus::Win || gameStatus == GameStatus::Lose) {
        Debugger::Log("Game Already Ended");
        return;
    }
    // panel runs after the status is set below, so the routine gets Win or Lose as the ending to
    // compare. With no delay, saveAfterDelay has no effect.
    auto panel = [&] {
        if (panelDelay == 0) ShowEndPanel(win);
        else if (BA* host = instance.get())
            host->StartRoutine(host->EndPanelAfter(panelDelay, win, saveAfterDelay, PanelManager::manager, gameStatus));
        else ShowEndPanel(win);  // no persistent root (tools, tests): show at once rather than never
    };
    if (win) {
        Debugger::Log("GameWin");
        gameStatus = GameStatus::Win;
        // Subscribers still see the level just won: at level 4 they read 4, while the panel and
        // onEnd come after the step to 5.
        onWin.Invoke();
        SaveData.level += 1;
        panel();
    } else {
        Debugger::Log("GameLose");
        gameStatus = GameStatus::Lose;
        if (passLevelAlways) SaveData.level += 1;
        panel();
        onLose.Invoke();
    }
    onEnd.Invoke();
    // Last, so changes the subscribers made to the record are stored too.
    Save();
}

// The routine belongs to the run that started it: once a reload began or the scene was replaced, it ends
// without saving or switching the next scene's panels.
engine::Routine BA::EndPanelAfter(float delay, bool win, bool save, engine::Ref<PanelManager> panels,
                                  GameStatus ended) {
    co_await engine::WaitRealtime(delay);
    // The status alone is not enough: the next run may have ended the same way, and then the
    // different panel manager tells them apart.
    if (gameStatus != ended || PanelManager::manager.get() != panels.get()) co_return;
    if (save) Save();
    ShowEndPanel(win);
}

void BA::ShowEndPanel(bool win) {
    PanelManager* panels = PanelManager::manager.get();
    if (!panels) return;
    if (win) panels->WinPanel();
    else panels->LosePanel();
}

void BA::ClearNotifications() {
    onStart.Clear();
    onPlay.Clear();
    onEnd.Clear();
    onWin.Clear();
    onLose.Clear();
    onReload.Clear();
}

void BA::ReloadScene(int sceneIndex) {
    // Load is also the status at program start, so a reload is refused until the status first
    // changes.
    if (gameStatus == GameStatus::Load) {
        Debugger::Log("Game Already Loading");
        return;
    }
    Debugger::Log("ReloadScene");
    gameStatus = GameStatus::Load;
    // Copied because the clearing empties onReload too. Clearing before the load drops the old
    // scene's subscribers and spares those the new scene adds.
    Notification reloadSubscribers = onReload;
    ClearNotifications();
    if (FadeScript::fadeScript) FadeScript::StartFade(true, [sceneIndex] { LoadScene(sceneIndex); });
    else LoadScene(sceneIndex);
    reloadSubscribers.Invoke();
}

void BA::LoadScene(int sceneIndex) { engine::SceneManager::LoadScene(sceneIndex); }

namespace {
// Truncating division and remainder with the guards the level sequence needs for tiny builds.
int Div(int a, int b) { return b == 0 ? 0 : a / b; }
int Mod(int a, int b) { return b == 0 ? a : a % b; }
}  // namespace

// Levels below half take scenes 1 to half in order; later ones repeat the stretch from ls to half.
// With 25 scenes half is 12, and with loopStart 3 level 0 gives scene 1, level 11 gives 12, level
// 12 gives 3, level 21 gives 12 and level 22 gives 3 again. The sample adds a fixed 12, so level
// 12 then gives 15.
int BA::SceneIndex() {
    const bool sample = Quorvex::GameUtils::QVManager::IsPlayerSample("Limit");
    const int n = engine::SceneManager::sceneCountInBuildSettings();
    const int half = Div(n - 1, 2);
    const int level = SaveData.level;
    const int s = Settings ? Settings->loopStart : 0;
    const int ls = s < 1 ? 1 : std::min(s, half);
    int index = level < half ? Mod(level, half) + 1 : ls + Mod(level - half, half - ls + 1);
    if (sample) index += 12;
    return index;
}

int BA::LevelSceneIndex() {
    return Settings && Settings->levelSystem == SettingsData::LevelSystem::Templates ? 1 : SceneIndex();
}

void BA::PlayHaptic(HapticTypes haptic) {
    if (!Haptics() || !Settings || !Settings->haptics || haptic == HapticTypes::None) return;
    // Relies on both enums using the same numbers; None was stopped above.
    engine::HapticService::Get().Play(static_cast<engine::HapticType>(haptic));
}

void BA::LoadSettingsData() {
    auto* asset =
        engine::Resources::Exists("SettingsData") ? engine::Resources::Load<SettingsData>("SettingsData") : nullptr;
    if (asset) {
        Settings = asset;
        return;
    }
    // Settings is a plain pointer, so the object must outlive the call. Coming here again frees
    // the previous defaults, so keep no pointer to them.
    static std::unique_ptr<SettingsData> defaults;  // made in memory, stored nowhere
    defaults = std::make_unique<SettingsData>();
    Settings = defaults.get();
}

void BA::Load() {
    SaveData = SaveStore().Load();
    Debugger::Log("Loaded");
}

// A failed write keeps the game going; the next save point tries again.
void BA::Save() {
    std::string error;
    if (!SaveStore().Save(SaveData, error)) {
        engine::Log::Err("The record was not saved: ", error);
        engine::EventStream::Emit("save_failed", {{"reason", error}});
        return;
    }
    Debugger::Log("Saved");
}

// Subscribers are dropped without a call. Settings stays null until LoadSettingsData runs again,
// which the code here allows for.
void BA::ResetAll() {
    gameStatus = GameStatus::Load;
    ClearNotifications();
    instance = nullptr;
    Init = nullptr;
    SaveData = BaseAssets::SaveData();
    Settings = nullptr;
    developerMode = false;
}

}  // namespace BaseAssets
