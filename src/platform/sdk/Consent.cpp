/*
 * Caches the consent answer in memory and mirrors it to a JSON file. Both readers load lazily
 * through EnsureLoaded, while Store updates the cache first and the file second, so the new answer
 * holds for this run even if writing fails.
 */
#include "platform/sdk/Consent.h"

#include <filesystem>
#include <fstream>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/content/SceneJson.h"
#include "platform/core/Log.h"
#include "platform/sdk/DataDirectory.h"

namespace engine {
namespace {
struct State {
    bool loaded = false;
    std::optional<bool> granted;
};
State& S() {
    static State state;
    return state;
}
std::string Path() { return DataDirectory::File("consent.json"); }

void EnsureLoaded() {
    State& s = S();
    if (s.loaded) return;
    // Set before reading, so a missing or malformed file is looked at once and simply leaves the
    // question unanswered.
    s.loaded = true;
    if (!std::filesystem::exists(Path())) return;
    const json j = ReadJsonFile(Path());
    if (j.is_object() && j.contains("granted") && j["granted"].is_boolean()) s.granted = j["granted"].get<bool>();
}
}  // namespace

bool Consent::HasAnswer() {
    EnsureLoaded();
    return S().granted.has_value();
}

bool Consent::Granted() {
    EnsureLoaded();
    return S().granted.value_or(false);
}

void Consent::Store(bool granted) {
    // Without this, a first read after Store would load the file over the new answer.
    S().loaded = true;
    S().granted = granted;
    // The text goes to a temporary file that is closed and then renamed, so a failed write leaves
    // the previous answer in place.
    const std::string path = Path(), temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        out << nlohmann::json{{"granted", granted}}.dump() << '\n';
        out.flush();
        if (!out) {
            Log::Err("The consent answer could not be written to ", path);
            return;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) Log::Err("The consent answer could not be written to ", path);
}

void Consent::Reset() { S() = State{}; }

}  // namespace engine
