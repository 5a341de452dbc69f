/*
 * Loads assets from JSON files by name, keeps them in a cache that owns them, and finds them by
 * type through an index of each file's "type" value. A typed load goes through LoadAny, which
 * reads the file, applies the overrides and fills the fields; a field that names another asset
 * comes back in through LoadAssetForField, so loads nest. All of this shares one Store without a
 * lock, so calls must not overlap across threads. Callers get raw pointers that last until the
 * entry is replaced or the cache is cleared.
 */
#include "platform/content/Resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <unordered_map>

#include "platform/content/Registry.h"
#include "platform/content/SceneJson.h"
#include "platform/content/Template.h"
#include "platform/core/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
struct Store {
    std::string root = "content/Resources";
    std::unordered_map<std::string, std::unique_ptr<Asset>> assets;  // null entries: failed loads
    // Ordered by name, which gives LoadAllOf a stable order and makes LoadSingleOf's choice
    // repeatable.
    std::map<std::string, std::string> typeIndex;                    // name -> type, built on demand
    bool indexed = false;
    std::vector<std::string> loading;  // assets being read, outermost first: a nested load is one of their parts
    struct Tuning {
        std::string name, pointer;
        json value;
    };
    // Applied in the order added, so the later of two values for the same pointer wins.
    std::vector<Tuning> overrides;
};

// Templates nest templates and assets name other assets; a deeper chain is refused.
constexpr size_t kMaxLoadNesting = 16;

// Names "a" and "b" with last "a" give "'a' -> 'b' -> 'a'".
std::string Chain(const std::vector<std::string>& names, const std::string& last) {
    std::string chain;
    for (const std::string& n : names) chain += "'" + n + "' -> ";
    return chain + "'" + last + "'";
}
Store& S() {
    static Store store;
    return store;
}

json ReadTunedJson(const std::string& name, const std::string& file) {
    json j = ReadJsonFile(file);
    // Must come before the overrides: assigning through a pointer into a null value would create
    // an object and hide that nothing was read.
    if (j.is_null()) return j;
    for (const Store::Tuning& t : S().overrides)
        if (t.name == name) j[json::json_pointer(t.pointer)] = t.value;
    return j;
}

// Templates are handled apart because they hold an object tree, not a list of reflected fields.
// Null means the file gave no asset at all; errors in single fields are reported, but the asset is
// still returned.
std::unique_ptr<Asset> ReadAsset(const std::string& name, const std::string& file) {
    const json j = ReadTunedJson(name, file);
    if (j.is_null()) return nullptr;
    ReadContext ctx;
    ctx.file = file;
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) {
        ctx.Error("an asset file needs a \"type\"");
        return nullptr;
    }
    const std::string typeName = j["type"].get<std::string>();
    if (typeName == "Template") {
        SceneObject* root = ReadTemplateRoot(j, ctx);
        if (!root) return nullptr;
        auto t = std::make_unique<Template>();
        t->SetRoot(root);
        t->SetName(name);
        return t;
    }
    const TypeInfo* info = Registry::Find(typeName);
    // makeAsset is empty for components, records and asset types that are abstract or have no
    // default constructor.
    if (!info || !info->makeAsset) {
        auto scope = ctx.Enter("type");
        ctx.Error("'" + typeName + "' is not an asset type");
        return nullptr;
    }
    std::unique_ptr<Asset> asset = info->makeAsset();
    asset->SetName(name);
    // The field functions cast the void pointer straight back to the registered type, so
    // fromObject must first turn the Asset pointer into a pointer to that type.
    info->ReadFields(j, info->fromObject(asset.get()), ctx);
    // An asset has no scene around it, so its fixups run against a scope that was given no objects
    // to search.
    ReferenceScope none;
    ctx.ResolveAll(none);
    return asset;
}

// Finds a file's top-level "type" without reading the rest of it: parsing stops at that key's value.
class TypeSniffer : public nlohmann::json_sax<json> {
public:
    std::string type;
    // Returning true lets the parser go on. Depth 1 means directly inside the outermost object.
    bool start_object(std::size_t) override { return ++depth_, true; }
    bool end_object() override { return --depth_, true; }
    bool start_array(std::size_t) override { return ++depth_, true; }
    bool end_array() override { return --depth_, true; }
    bool key(string_t& k) override {
        // Set anew at each key, so in {"a": {"type": "X"}, "type": "Y"} the inner key at depth 2
        // is passed over and "Y" is the one found.
        wantType_ = depth_ == 1 && k == "type";
        return true;
    }
    bool string(string_t& v) override {
        if (!wantType_) return true;
        type = v;
        return false;  // found: stop here
    }
    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    bool Value() { return !(wantType_ && depth_ == 1); }  // a "type" that is not a string: give up
    int depth_ = 0;
    bool wantType_ = false;
};

// Scans the folder once. The flag is set before the folder is checked, so a missing folder is not
// looked for again, and files added later go unnoticed until Clear.
void BuildIndex() {
    Store& s = S();
    if (s.indexed) return;
    s.indexed = true;
    std::error_code ec;
    if (!fs::is_directory(s.root, ec)) return;
    for (auto it = fs::recursive_directory_iterator(s.root, ec); it != fs::recursive_directory_iterator(); ++it) {
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        // The walk hands out paths under the root as given, so the name is found without asking the file system.
        std::string name = it->path().lexically_relative(s.root).replace_extension().generic_string();
        std::ifstream in(it->path(), std::ios::binary);
        TypeSniffer sniffer;
        // The result is ignored because stopping early at the type also counts as failure; whether
        // a type was found tells the two apart. Damage after that key is not noticed here.
        json::sax_parse(in, &sniffer, nlohmann::detail::input_format_t::json, true, true);
        if (!sniffer.type.empty()) s.typeIndex[name] = sniffer.type;
    }
}
}  // namespace

// Destroys the cached assets, so pointers handed out earlier must no longer be used. Overrides
// stay and apply to the same names under the new folder.
void Resources::SetRoot(const std::string& directory) {
    Clear();
    S().root = directory;
}

const std::string& Resources::Root() { return S().root; }

// A failed load is usually cached as null, so it is neither retried nor logged again until Clear.
Asset* Resources::LoadAny(const std::string& name) {
    Store& s = S();
    if (auto it = s.assets.find(name); it != s.assets.end()) return it->second.get();
    const std::string file = (fs::path(s.root) / (name + ".json")).string();
    std::unique_ptr<Asset> asset;
    if (name.find("..") != std::string::npos || fs::path(name).is_absolute()) {
        Log::Err("Resource name '", name, "' leaves the Resources folder");
    } else if (!fs::exists(file)) {
        Log::Err("Resource '", name, "' not found (", file, ")");
    } else if (std::find(s.loading.begin(), s.loading.end(), name) != s.loading.end()) {
        Log::Err("Resource '", name, "' includes itself: ", Chain(s.loading, name));
        // Not cached, because the outer load of this same name is still running and will store its
        // own result.
        return nullptr;
    } else if (s.loading.size() >= kMaxLoadNesting) {
        Log::Err("Resource '", name, "' is nested more than ", kMaxLoadNesting, " deep: ", Chain(s.loading, name));
        // Not cached either: the name is only too deep in this chain and may load well by itself.
        // Sixteen loads can be in progress; the seventeenth is refused.
        return nullptr;
    } else {
        s.loading.push_back(name);
        // May call LoadAny again for nested assets and grow the cache, so no iterator into it is
        // held across this call.
        asset = ReadAsset(name, file);
        s.loading.pop_back();
        if (asset) {
            asset->SetResourceName(name);
            asset->OnLoaded();
        }
    }
    Asset* raw = asset.get();
    s.assets[name] = std::move(asset);
    return raw;
}

Asset* Resources::LoadTyped(const std::string& name, std::type_index type) {
    Asset* asset = LoadAny(name);
    if (!asset) return nullptr;
    const TypeInfo* wanted = Registry::Find(type);
    // Asset itself matches everything. A registered type also accepts classes derived from it,
    // while an unregistered one needs the exact type.
    const bool matches =
        type == std::type_index(typeid(Asset)) ||
        (wanted && wanted->isInstance ? wanted->isInstance(asset) : std::type_index(typeid(*asset)) == type);
    if (!matches) {
        const TypeInfo* actual = Registry::OfObject(*asset);
        Log::Err("Resource '", name, "' is a ", actual ? actual->name : std::string("Template"), ", not a ",
                 wanted ? wanted->name : std::string(type.name()));
        return nullptr;
    }
    return asset;
}

std::vector<Asset*> Resources::LoadAllOf(std::type_index type) {
    BuildIndex();
    const TypeInfo* wanted = Registry::Find(type);
    std::vector<Asset*> out;
    for (auto& [name, typeName] : S().typeIndex) {
        bool candidate;
        if (typeName == "Template") {
            candidate = type == std::type_index(typeid(Template));
        } else {
            const TypeInfo* info = Registry::Find(typeName);
            if (!info || !info->makeAsset || !wanted || !wanted->isInstance) continue;
            // A throwaway instance answers whether the file's type derives from the wanted one, so
            // files of other types are not loaded.
            auto probe = info->makeAsset();
            candidate = wanted->isInstance(probe.get());
        }
        if (!candidate) continue;
        // Files that fail to load are left out. Loading changes the cache but not the index being
        // walked.
        if (Asset* a = LoadAny(name)) out.push_back(a);
    }
    return out;
}

// Loads every match, not just one. With several, it logs an error and still returns the first by
// name.
Asset* Resources::LoadSingleOf(std::type_index type) {
    auto all = LoadAllOf(type);
    const TypeInfo* info = Registry::Find(type);
    const std::string typeName = info ? info->name : type.name();
    if (all.empty()) {
        Log::Err("No ", typeName, " asset in ", S().root);
        return nullptr;
    }
    if (all.size() > 1)
        Log::Err(all.size(), " ", typeName, " assets in ", S().root, "; using ", all[0]->resourceName());
    return all[0];
}

namespace {
std::vector<Resources::Needed>& NeededList() {
    static std::vector<Resources::Needed> needed;
    return needed;
}
}  // namespace

// Only records the request and loads nothing. The constant result lets it initialise a static
// variable, so it can run before main.
bool Resources::NeedOf(const std::string& name, std::type_index type) {
    NeededList().push_back({name, type});
    return true;
}

const std::vector<Resources::Needed>& Resources::NeededAssets() { return NeededList(); }

// Replaces a cached asset of the same name, which destroys the old one. OnLoaded is not called,
// and the index does not learn of the asset, so LoadAllOf does not find it by this alone.
Asset* Resources::Add(const std::string& name, std::unique_ptr<Asset> asset) {
    asset->SetResourceName(name);
    if (asset->name().empty()) asset->SetName(name);
    Asset* raw = asset.get();
    S().assets[name] = std::move(asset);
    return raw;
}

// A cached failure does not count as missing: the file check below decides, so the result can be
// true for a file that did not load.
bool Resources::Exists(const std::string& name) {
    if (auto it = S().assets.find(name); it != S().assets.end() && it->second) return true;
    return fs::exists(fs::path(S().root) / (name + ".json"));
}

// Takes effect when the file is next read, so an asset already cached keeps its values until
// Clear. Pointer "/speed" with value 5 sets the top-level key "speed" to 5.
void Resources::Override(const std::string& name, const std::string& pointer, json value) {
    S().overrides.push_back({name, pointer, std::move(value)});
}

// The flag must be reset along with the index, or BuildIndex would return early and leave it
// empty. Overrides and the list of needed assets are kept.
void Resources::Clear() {
    S().assets.clear();
    S().typeIndex.clear();
    S().indexed = false;
}

// LoadTyped logs the cause; the error added here tells which file and field asked for the asset.
Asset* LoadAssetForField(const std::string& name, std::type_index type, ReadContext& ctx) {
    Asset* asset = Resources::LoadTyped(name, type);
    if (!asset) ctx.Error("asset '" + name + "' could not be loaded");
    return asset;
}

}  // namespace engine
