// The game in a page: the canvas "#canvas", the page's input and Web Audio, the content packed with the page
// under /content and the record in the browser's persistent storage, mounted at /data by web/storage.js.
#include <emscripten.h>
#include <emscripten/html5.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/FrontEnds.h"
#include "app/WebStatus.h"
#include "framework/BA.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/input/WebInput.h"
#include "platform/render/GLDevice.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/render/WebCanvas.h"
#include "platform/sdk/DataDirectory.h"
#include "platform/sdk/HapticService.h"

// clang-format off
EM_JS(void, muzzle_storage_sync, (), { Module.muzzleStorage.Sync(); });
EM_JS(void, muzzle_storage_flush, (const char* path), { Module.muzzleStorage.Flush(UTF8ToString(path)); });
// clang-format on

namespace {
constexpr const char* kCanvas = "#canvas";
// The game is portrait: between 9:16 and 9:21 whatever the page, with bars beside or above it.
constexpr float kNarrowest = 9.0f / 21.0f, kWidest = 9.0f / 16.0f;

// The game lives across the page's animation frames, after main() has returned to the browser.
struct WebGame {
    engine::WebCanvas canvas;
    std::unique_ptr<engine::Engine> engine;
    engine::WebInputSource* input = nullptr;
    double lastFrame = 0;
    bool onScreen = true;
    std::string savedStamp;  // what the record file looked like when storage was last asked to keep it
};
WebGame* game = nullptr;

void SaveRecord() {
    if (BaseAssets::BA::instance) BaseAssets::BA::Save();
}

// The browser's storage keeps a copy of /data only when told to: after each write of the record.
std::string RecordStamp() {
    struct stat info {};
    const std::string path = engine::DataDirectory::File("save.data");
    if (::stat(path.c_str(), &info) != 0) return {};
    return std::to_string(info.st_ino) + ":" + std::to_string(info.st_size) + ":" + std::to_string(info.st_mtime);
}

void KeepRecordInStorage() {
    std::string stamp = RecordStamp();
    if (stamp == game->savedStamp) return;
    game->savedStamp = std::move(stamp);
    muzzle_storage_sync();
}

// Hidden (another tab, a phone's home screen) or going away (closed, reloaded), the game neither steps nor
// sounds, and its record is written and kept at once: there may be no next frame.
void FollowVisibility(bool visible) {
    if (visible == game->onScreen) return;
    game->onScreen = visible;
    engine::AudioMixer::Get().SetPaused(!visible);
    if (visible) return;
    SaveRecord();
    muzzle_storage_flush(engine::DataDirectory::File("save.data").c_str());
    KeepRecordInStorage();
}

void Frame() {
    const double now = emscripten_get_now() / 1000.0;
    // A stall (a background tab the browser throttled) must not become one huge step.
    const double dt = std::clamp(now - game->lastFrame, 0.0, 0.25);
    game->lastFrame = now;
    if (game->onScreen) {
        game->canvas.UpdateScreenSize();
        game->input->SetGameOrigin({engine::Screen::originX(), engine::Screen::originY()});
        game->engine->Step(dt);
    }
    KeepRecordInStorage();
}
}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* muzzle_status() {
    static std::string json;
    json = game && game->engine ? WebStatusJson(kCanvas) : std::string("{}");
    return json.c_str();
}

int main() {
    game = new WebGame;
    if (!game->canvas.Open(kCanvas, kNarrowest, kWidest)) return 1;
    game->engine = std::make_unique<engine::Engine>();
    engine::Engine& engine = *game->engine;
    engine.System<engine::RenderSystem>().SetDevice(std::make_unique<engine::GLDevice>());
    game->input = &engine.System<engine::InputSystem>().AddSource<engine::WebInputSource>(kCanvas);
    game->input->onPageVisibility = FollowVisibility;
    engine::AudioMixer::Get().OpenDevice();
    engine::HapticService::Get().AttachDevices();
    AppOptions options;
    options.contentDir = "/content";
    if (!BootContent(options)) return 1;
    game->savedStamp = RecordStamp();
    game->lastFrame = emscripten_get_now() / 1000.0;
    emscripten_set_main_loop(Frame, 0, EM_FALSE);  // at the page's frame rate
    return 0;
}
