#include "platform/sdk/DataDirectory.h"

#include <cstdlib>
#include <filesystem>

#include <SDL.h>

namespace engine {
namespace {
std::string& Chosen() {
    static std::string path;
    return path;
}
bool& Made() {
    static bool made = false;
    return made;
}
}  // namespace

void DataDirectory::Set(std::string path) {
    Chosen() = std::move(path);
    Made() = false;
}

const std::string& DataDirectory::Get() {
    std::string& path = Chosen();
    if (path.empty()) {
        if (const char* env = std::getenv("MUZZLERUSH_DATA_DIR"); env && *env) {
            path = env;
        } else if (char* pref = SDL_GetPrefPath(nullptr, "MuzzleRush")) {
            path = pref;
            SDL_free(pref);
        } else {
            path = ".";
        }
        while (path.size() > 1 && path.back() == '/') path.pop_back();
    }
    if (!Made()) {  // once per folder, not at every save
        std::error_code ec;
        std::filesystem::create_directories(path, ec);
        Made() = true;
    }
    return path;
}

std::string DataDirectory::File(const std::string& name) { return Get() + "/" + name; }

}  // namespace engine
