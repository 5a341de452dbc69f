/*
 * Turns "ASSET.FIELD=VALUE" settings into checked overrides of the game's JSON assets. ParseTuning
 * cuts the text into asset, field path and value, then tests them against the asset's file under
 * Resources: first its type, then the field, the kind of value, and last a trial read into a
 * throwaway asset. No asset takes the value until ApplyTuning hands it to engine::Resources, so
 * callers parse first and apply after. Each setting is checked against the file on disk, not
 * against settings parsed before it.
 */
#include "app/Tuning.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "platform/content/Registry.h"
#include "platform/content/Resources.h"
#include "platform/core/Log.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
// Empty parts are kept and there is at least one part, so path[0] below exists: "a..b" gives "a",
// "" and "b".
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

// Escapes each key as a JSON pointer requires, so a '/' inside a key is not taken as a step: the
// key a/b gives "/a~1b".
std::string PointerTo(const std::vector<std::string>& path) {
    std::string pointer;
    for (const std::string& key : path) {
        pointer += '/';
        for (char c : key) pointer += c == '~' ? "~0" : c == '/' ? "~1" : std::string(1, c);
    }
    return pointer;
}

std::string FieldNames(const engine::TypeInfo& info) {
    std::string names;
    for (const engine::FieldInfo& f : info.fields) names += (names.empty() ? "" : ", ") + f.name;
    return names;
}

// nlohmann::json has separate types for signed, unsigned and floating numbers, so type() alone
// would refuse 1.5 where the file holds 1. Other kinds must match exactly: true does not pass for
// 1.
bool SameKind(const json& a, const json& b) { return (a.is_number() && b.is_number()) || a.type() == b.type(); }

// Reads the tuned field into a fresh asset, as the game will: false with the reader's first complaint (a name
// an enumeration does not have, a number out of its type's range...).
bool ReadsAsTheGameWill(const engine::TypeInfo& info, json asset, const TuningValue& tuning, const std::string& field,
                        std::string& problem) {
    // Changes a copy taken by value, and adds the field when the file leaves it out.
    asset[json::json_pointer(tuning.pointer)] = tuning.value;
    const std::unique_ptr<engine::Asset> fresh = info.makeAsset();
    engine::LogCapture log;
    engine::ReadContext ctx;
    ctx.file = tuning.asset;
    // Only the tuned top-level field is read, so a complaint about another field is not blamed on
    // this setting.
    info.ReadFields(json{{field, asset[field]}}, info.fromObject(fresh.get()), ctx);
    if (ctx.errors == 0) return true;
    problem = log.Lines().empty() ? "the game cannot read it" : log.Lines().front().second;
    return false;
}

// The setting's value: JSON when it reads as JSON, else the text itself.
json ValueOf(const std::string& text) {
    json value = json::parse(text, nullptr, false);
    return value.is_discarded() ? json(text) : value;
}
}  // namespace

bool ParseTuning(const std::string& setting, const std::string& contentDir, TuningValue& out, std::string& error) {
    const size_t equals = setting.find('=');
    const std::string target = setting.substr(0, equals);
    const size_t nameEnd = target.rfind('/');
    // The search starts after the last '/', so a dot in a folder's name does not end the asset's
    // name.
    const size_t dot = target.find('.', nameEnd == std::string::npos ? 0 : nameEnd + 1);
    if (equals == std::string::npos || dot == std::string::npos || dot == 0 || dot + 1 == target.size()) {
        error = "'" + setting + "': expected ASSET.FIELD=VALUE";
        return false;
    }
    out.asset = target.substr(0, dot);
    const std::vector<std::string> path = Split(target.substr(dot + 1), '.');
    const fs::path file = fs::path(contentDir) / "Resources" / (out.asset + ".json");
    std::ifstream in(file);
    const json asset = in ? json::parse(in, nullptr, false) : json();
    if (!asset.is_object()) {
        error = "'" + setting + "': no asset '" + out.asset + "' in the content";
        return false;
    }
    const std::string typeName = asset.value("type", "");
    const engine::TypeInfo* info = engine::Registry::Find(typeName);
    if (!info || !info->makeAsset || typeName == "Template") {
        error = "'" + setting + "': '" + out.asset + "' is a " + (typeName.empty() ? "file" : typeName) +
                ", not a settings asset";
        return false;
    }
    if (!info->FindField(path[0])) {
        error = "'" + setting + "': " + typeName + " has no field '" + path[0] + "' (its fields: " + FieldNames(*info) +
                ")";
        return false;
    }
    out.pointer = PointerTo(path);
    out.value = ValueOf(setting.substr(equals + 1));
    const json::json_pointer pointer(out.pointer);
    // A field the type has may be absent from the file, but a deeper path must already exist: with
    // two upgrades in the list, upgrades.2.startCost is refused.
    if (!asset.contains(pointer) && path.size() > 1) {
        error = "'" + setting + "': " + out.asset + " has no '" + target.substr(dot + 1) + "'";
        return false;
    }
    if (asset.contains(pointer) && !SameKind(asset.at(pointer), out.value)) {
        error = "'" + setting + "': " + target + " holds " + asset.at(pointer).type_name() + ", not " +
                out.value.type_name();
        return false;
    }
    const std::string resources = (fs::path(contentDir) / "Resources").string();
    if (engine::Resources::Root() != resources) engine::Resources::SetRoot(resources);  // for what the field names
    std::string problem;
    if (!ReadsAsTheGameWill(*info, asset, out, path[0], problem)) {
        error = "'" + setting + "': " + problem;
        return false;
    }
    return true;
}

void ApplyTuning(const TuningValue& tuning) { engine::Resources::Override(tuning.asset, tuning.pointer, tuning.value); }

bool ParseTunings(const std::vector<std::string>& settings, const std::string& contentDir,
                  std::vector<TuningValue>& out) {
    // Settings accepted before a wrong one stay in `out`, so it is complete only when this returns
    // true.
    for (const std::string& setting : settings) {
        TuningValue tuning;
        std::string error;
        if (!ParseTuning(setting, contentDir, tuning, error)) {
            std::fprintf(stderr, "--set %s\n", error.c_str());
            return false;
        }
        out.push_back(std::move(tuning));
    }
    return true;
}
