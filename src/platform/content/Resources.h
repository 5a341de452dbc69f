#pragma once
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/content/Asset.h"

namespace engine {

// Assets by name under the content's Resources folder: Resources::Load<SettingsData>("SettingsData")
// reads Resources/SettingsData.json once and keeps it. Failures are logged and give null.
class Resources {
public:
    static void SetRoot(const std::string& directory);
    static const std::string& Root();

    template <class T> static T* Load(const std::string& name) { return static_cast<T*>(LoadTyped(name, typeid(T))); }
    static Asset* LoadAny(const std::string& name);
    // Every asset of type T (or derived) in the Resources folder, in name order.
    template <class T> static std::vector<T*> LoadAll() {
        std::vector<T*> out;
        for (Asset* a : LoadAllOf(typeid(T))) out.push_back(static_cast<T*>(a));
        return out;
    }
    // The one asset of type T; logs an error when there is none or more than one (and gives the first).
    template <class T> static T* LoadSingle() { return static_cast<T*>(LoadSingleOf(typeid(T))); }

    // The assets the code loads by name (or, with an empty name, as the one asset of a type), declared where
    // they are loaded so that the content check can read each: static const bool k = Resources::Need<T>("Name");
    struct Needed {
        std::string name;
        std::type_index type;
    };
    template <class T> static bool Need(const std::string& name = {}) { return NeedOf(name, typeid(T)); }
    static bool NeedOf(const std::string& name, std::type_index type);
    static const std::vector<Needed>& NeededAssets();

    // Assets made in code (procedural meshes, default materials) join the same name space.
    static Asset* Add(const std::string& name, std::unique_ptr<Asset> asset);
    static bool Exists(const std::string& name);
    static void Clear();

    // Tuning from outside the content (a balancing run): whenever asset `name` is read, the value at `pointer`
    // (a JSON pointer into its file, "/upgrades/0/startCost") is `value` instead. Clear keeps them.
    static void Override(const std::string& name, const std::string& pointer, nlohmann::json value);

    static Asset* LoadTyped(const std::string& name, std::type_index type);
    static std::vector<Asset*> LoadAllOf(std::type_index type);
    static Asset* LoadSingleOf(std::type_index type);
};

}  // namespace engine
