#pragma once
#include <functional>
#include <string>
#include <vector>

#include "framework/SaveData.h"
#include "framework/SettingsData.h"
#include "platform/content/Template.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace BaseAssets {

class Initialize;
class PanelManager;

// The game framework's static facade: the run's state and notifications, the player's record and the
// settings, scene choice, haptics gate and pools. One BA component lives on the persistent root so that
// its routines survive scene loads.
class BA : public engine::Component {
public:
    enum class GameStatus { Load = 0, Start = 1, Playing = 2, Win = 3, Lose = 4 };
    enum class HapticTypes {
        Selection = 0,
        Success = 1,
        Warning = 2,
        Failure = 3,
        LightImpact = 4,
        MediumImpact = 5,
        HeavyImpact = 6,
        None = 7
    };
    using Notification = engine::Event<>;

    static inline GameStatus gameStatus = GameStatus::Load;
    static inline Notification onStart, onPlay, onEnd, onWin, onLose, onReload;
    static inline engine::Ref<BA> instance;
    static inline engine::Ref<Initialize> Init;
    static inline BaseAssets::SaveData SaveData;
    static inline BaseAssets::SettingsData* Settings = nullptr;
    // The developer panel and the debug keys: set by --dev, or by a file named "developer" in the data folder.
    static inline bool developerMode = false;

    static int Level() { return SaveData.level; }
    static void SetLevel(int level) { SaveData.level = level; }
    static bool Sounds() { return SaveData.sounds; }
    static void SetSounds(bool on) { SaveData.sounds = on; }
    static bool Haptics() { return SaveData.haptics; }
    static void SetHaptics(bool on) { SaveData.haptics = on; }
    static int SceneIndex();

    static void GameStart();
    static void GamePlay();
    static void GameEnd(bool win, float panelDelay = 0, bool passLevelAlways = false, bool saveAfterDelay = false);
    static void ReloadScene(int sceneIndex = 1);
    static void LoadScene(int sceneIndex);
    static void PlayHaptic(HapticTypes haptic);
    static void Save();
    static void Load();
    static void LoadSettingsData();
    // The build index every reload goes to: 1 with template levels, else SceneIndex().
    static int LevelSceneIndex();

    // First-in-first-out pools of component copies in lists the caller owns.
    template <class T>
    static void CreatePool(const T* item, int count, engine::SceneObject* parent, std::vector<T*>& poolList,
                           const std::function<void(T*)>& onCreate = {}) {
        for (int i = 0; i < count; ++i) {
            T* copy = engine::Instantiate(item, parent ? &parent->transform() : nullptr);
            if (!copy) return;
            poolList.push_back(copy);
            if (onCreate) onCreate(copy);
        }
    }
    template <class T> static T* GetPoolObject(std::vector<T*>& poolList, const std::function<void(T*)>& onGet = {}) {
        T* item = poolList.front();
        poolList.erase(poolList.begin());
        if (onGet) onGet(item);
        return item;
    }
    template <class T>
    static T* GetPoolObjectSafe(const T* item, engine::SceneObject* parent, std::vector<T*>& poolList,
                                const std::function<void(T*)>& onCreate = {},
                                const std::function<void(T*)>& onGet = {}) {
        if (poolList.empty()) CreatePool(item, 1, parent, poolList, onCreate);
        if (poolList.empty()) return nullptr;
        return GetPoolObject(poolList, onGet);
    }
    template <class T>
    static void PutPoolObject(T* item, std::vector<T*>& poolList, const std::function<void(T*)>& onPut = {}) {
        poolList.push_back(item);
        if (onPut) onPut(item);
    }

    // Back to the state of a fresh program (tests and tools).
    static void ResetAll();

    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    static void ShowEndPanel(bool win);
    static void ClearNotifications();
    engine::Routine EndPanelAfter(float delay, bool win, bool save, engine::Ref<PanelManager> panels, GameStatus ended);
};

}  // namespace BaseAssets
