/*
 * Holds the framework's switches and timings as assets, with defaults in the member initialisers,
 * and gives access to an asset that should exist once. The accessor searches the resources on
 * first use and then answers from a static pointer kept separately for each T.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/content/Asset.h"
#include "platform/content/Resources.h"
#include "platform/core/Log.h"

namespace BaseAssets {

// Framework switches and tuning, the "SettingsData" asset.
class SettingsData : public engine::Asset {
public:
    enum class LevelSystem { Scenes = 0, Templates = 1 };
    struct OtherSettings {
        float fadeTime = 0.375f;
        float timeDistance = 0.5f;
        float imageFadeInTime = 0.25f;
    };

    LevelSystem levelSystem = LevelSystem::Scenes;
    int loopStart = 0;
    bool debugs = false;
    bool haptics = false;
    bool sounds = false;
    OtherSettings otherSettings;
};

// A settings asset holding a list of integers.
class IntList : public engine::Asset {
public:
    std::vector<int> _ints;
    const std::vector<int>& Ints() const { return _ints; }
};

// The one asset of type T in the resources, looked up once.
template <class T> class SingletonSettingsAsset {
public:
    // Only a found asset is remembered: while there is none, each call searches again and logs the
    // error again. With several, the first in LoadAll's order is used.
    static T* Instance() {
        if (instance_) return instance_;
        auto all = engine::Resources::LoadAll<T>();
        const std::string typeName = TypeName();
        if (!all.empty() && all[0]) instance_ = all[0];
        if (all.size() > 1)
            engine::Log::Error("You have more than 1 object of type - " + typeName + ". Choosing first.");
        else if (all.empty())
            engine::Log::Error("Something is wrong. Can't find the object - " + typeName +
                               ". Make sure it's on the Resources folder.");
        return instance_;
    }
    // Forgets the pointer without deleting the asset; the next Instance() searches again.
    static void Reset() { instance_ = nullptr; }

private:
    static std::string TypeName();
    static inline T* instance_ = nullptr;
};

}  // namespace BaseAssets

#include "platform/content/Registry.h"

// Defined below the class because it needs Registry.h, included just above. An unregistered type
// falls back to typeid's name, whose spelling depends on the compiler.
template <class T> std::string BaseAssets::SingletonSettingsAsset<T>::TypeName() {
    const engine::TypeInfo* info = engine::Registry::Of<T>();
    return info ? info->name : typeid(T).name();
}
