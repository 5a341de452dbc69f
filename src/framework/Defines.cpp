#include "framework/Defines.h"

#include <cstdlib>
#include <optional>

#include <SDL.h>

#include "platform/core/Log.h"

namespace BaseAssets {
namespace {

std::optional<std::filesystem::path>& Chosen() {
    static std::optional<std::filesystem::path> directory;
    return directory;
}

std::filesystem::path PlatformDirectory() {
    if (const char* env = std::getenv("MUZZLERUSH_DATA_DIR"); env && *env) return env;
    if (char* pref = SDL_GetPrefPath(nullptr, "MuzzleRush")) {
        std::filesystem::path directory(pref);
        SDL_free(pref);
        return directory;
    }
    engine::Log::Err("No per-user data folder (", SDL_GetError(), "); keeping the record in the working folder");
    return std::filesystem::current_path();
}

}  // namespace

const std::filesystem::path& Defines::DataDirectory() {
    auto& chosen = Chosen();
    if (!chosen) chosen = PlatformDirectory();
    return *chosen;
}

void Defines::SetDataDirectory(std::filesystem::path directory) {
    if (directory.empty()) Chosen().reset();
    else Chosen() = std::move(directory);
}

std::string Defines::savePath() { return (DataDirectory() / "save.data").string(); }

}  // namespace BaseAssets
