/*
 * Answers yes or no for each sample name, taking the first source that has one: an override, then
 * the answers kept in the JSON file, then a new draw. A new draw is stored at once, so later runs
 * repeat it. Everything lives in one function-local state, and the file is read into it before an
 * answer is added, because saving rewrites the whole file from memory.
 */
#include "platform/sdk/AbTest.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>

#include <nlohmann/json.hpp>

#include "platform/content/SceneJson.h"
#include "platform/core/Log.h"
#include "platform/sdk/DataDirectory.h"

namespace engine {
namespace {
struct State {
    bool loaded = false;
    std::map<std::string, bool> answers;
    std::map<std::string, bool> overrides;
    std::optional<uint32_t> drawSeed;
};
State& S() {
    static State state;
    return state;
}
const char* kFile = "abtest.json";

// Writes to a temporary file first and renames it over the old one, so a failed write leaves the
// earlier answers in place.
void Store() {
    nlohmann::json j = S().answers;
    const std::string path = DataDirectory::File(kFile);
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        out << j.dump(2);
        if (!out) {
            Log::Err("A/B answers could not be written to ", path);
            return;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
}

// Independent of the game's own random numbers, whose sequence it must not shift.
bool FreshDraw(const std::string& sample) {
    // The name's hash is mixed into the seed, so samples draw separately and the order of asking
    // does not matter.
    if (const std::optional<uint32_t>& seed = S().drawSeed) {
        uint32_t hash = 2166136261u;  // FNV-1a: the same on every platform, unlike std::hash
        for (unsigned char c : sample) hash = (hash ^ c) * 16777619u;
        std::mt19937 draw(*seed ^ hash);
        return (draw() & 1u) != 0;
    }
    std::random_device device;
    std::mt19937 draw(device() ^ static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return (draw() & 1u) != 0;
}
}  // namespace

std::map<std::string, bool>& AbTest::Answers() { return S().answers; }

void AbTest::EnsureLoaded() {
    State& s = S();
    if (s.loaded) return;
    // Set before reading, so a missing file is looked for only once.
    s.loaded = true;
    const std::string path = DataDirectory::File(kFile);
    if (!std::filesystem::exists(path)) return;
    const json j = ReadJsonFile(path);
    if (!j.is_object()) return;
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.value().is_boolean()) s.answers[it.key()] = it.value().get<bool>();
}

bool AbTest::IsPlayerSample(const std::string& sample) {
    State& s = S();
    // Comes before loading, so an overridden sample neither reads nor changes the file.
    if (auto it = s.overrides.find(sample); it != s.overrides.end()) return it->second;
    EnsureLoaded();
    if (auto it = s.answers.find(sample); it != s.answers.end()) return it->second;
    const bool answer = FreshDraw(sample);
    s.answers[sample] = answer;
    Store();
    return answer;
}

std::string AbTest::PlayerSampleName() {
    EnsureLoaded();
    for (auto& [name, yes] : S().overrides)
        if (yes) return name;
    // Yes overrides have already returned, so an override found here is a no that hides the stored
    // yes.
    for (auto& [name, yes] : S().answers)
        if (yes && !S().overrides.count(name)) return name;
    return "";
}

void AbTest::SetOverride(const std::string& setting) {
    const size_t eq = setting.find('=');
    const std::string name = setting.substr(0, eq);
    // "Limit" gives yes and "Limit=no" gives no; matching is case-sensitive, so "Limit=No" counts
    // as yes.
    const std::string value = eq == std::string::npos ? "yes" : setting.substr(eq + 1);
    if (name.empty()) return;
    S().overrides[name] = !(value == "no" || value == "false" || value == "0");
}

void AbTest::SeedFreshDraws(std::optional<uint32_t> seed) { S().drawSeed = seed; }

void AbTest::Reset() { S() = State(); }

}  // namespace engine
