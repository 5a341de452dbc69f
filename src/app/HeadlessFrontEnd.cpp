#include <chrono>
#include <cstdio>
#include <filesystem>

#include "app/FrontEnds.h"
#include "platform/content/SceneJson.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

bool BootContent(const AppOptions& options) {
    engine::Random::InitState(options.seed);
    if (!engine::MountContent(options.contentDir)) return false;
    if (!options.scene.empty()) {
        const std::string path = (std::filesystem::path(options.contentDir) / options.scene).string();
        return engine::SceneManager::LoadScenePathNow(path) != nullptr;
    }
    return engine::SceneManager::LoadSceneNow(0) != nullptr;
}

int RunHeadless(const AppOptions& options) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    engine::Engine engine;
    if (!BootContent(options)) return 1;
    const int frames = options.frames >= 0 ? options.frames : 600;
    for (int i = 0; i < frames; ++i) engine.Step(options.frameSeconds);
    const double wallMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::printf("headless: frames %d, simulated %.2f s, wall %.1f ms, objects alive %zu, scene '%s'\n", frames,
                engine::Time::time(), wallMs, engine.ObjectsAlive(),
                engine.activeScene() ? engine.activeScene()->name().c_str() : "");
    return 0;
}

// Until the windowed front end is linked in, the window commands fall back to the headless one.
__attribute__((weak)) int RunWindowed(const AppOptions& options) {
    std::fprintf(stderr, "this build has no window front end; running headless\n");
    return RunHeadless(options);
}

__attribute__((weak)) int RunScreenshot(const AppOptions& options) {
    std::fprintf(stderr, "this build has no renderer; no screenshot written\n");
    return 1;
}
