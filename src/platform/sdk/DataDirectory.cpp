/*
 * Resolves the data folder on first use, caches it and creates it once per chosen path. File goes
 * through Get, so asking for a file name also makes the folder.
 */
#include "platform/sdk/DataDirectory.h"

#include <cstdlib>
#include <filesystem>

#ifndef __EMSCRIPTEN__
#include <SDL.h>
#endif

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
    // A new path has to be created again. Setting an empty path makes the next Get choose from the
    // environment or platform default.
    Made() = false;
}

const std::string& DataDirectory::Get() {
    std::string& path = Chosen();
    if (path.empty()) {
        // An empty variable counts as unset.
        if (const char* env = std::getenv("MUZZLERUSH_DATA_DIR"); env && *env) {
            path = env;
        } else {
#ifdef __EMSCRIPTEN__
            path = "/data";  // the page mounts the browser's persistent storage here before the game starts
#else
            // SDL allocates this string, so it is copied before SDL_free; on null the working
            // directory is used.
            char* pref = SDL_GetPrefPath(nullptr, "MuzzleRush");
            path = pref ? pref : ".";
            SDL_free(pref);
#endif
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
