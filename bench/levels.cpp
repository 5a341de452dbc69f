// Every shipped level played in a row by the autopilot, headless, as `muzzlerush --headless --autoplay` plays
// them: the menu and its store, the run, the end panel and the reload, with the record written at the game's
// save points. Prints a line per level, the total wall time and the speed-up over real time, and the CPU time
// beside the wall time (the difference is mostly the record's synced writes).
// Target: at least 1000x real time on one core.
#include <sched.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "app/LevelLoop.h"
#include "framework/BA.h"
#include "framework/Defines.h"
#include "framework/LevelManager.h"
#include "platform/content/Resources.h"
#include "platform/content/SceneJson.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/sdk/AbTest.h"

using BaseAssets::BA;
namespace fs = std::filesystem;

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr double kTargetSpeedUp = 1000;

void PinToOneCore() {
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(sched_getcpu(), &set);
    sched_setaffinity(0, sizeof set, &set);
}

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The number of level templates the level scene counts, once it is up.
int ShippedLevels(engine::Engine& engine) {
    for (int i = 0; i < 600 && !BaseAssets::LevelManager::scr; ++i) engine.Step(kFrame);
    return BaseAssets::LevelManager::scr ? BaseAssets::LevelManager::scr->levelCount : 0;
}

}  // namespace

int main() {
    PinToOneCore();
    const fs::path dir = fs::temp_directory_path() / "muzzle-bench-levels";
    fs::remove_all(dir);
    BaseAssets::Defines::SetDataDirectory(dir);
    engine::AbTest::SetOverride("Limit=no");
    std::vector<LevelResult> results;
    int levels = 0;
    const double cpuStart = CpuSeconds();
    const auto wallStart = std::chrono::steady_clock::now();
    {
        engine::Engine engine;
        engine::Random::InitState(1);
        if (!engine::MountContent(MUZZLE_CONTENT_DIR) || !engine::SceneManager::LoadSceneNow(0)) {
            std::printf("levels: the content could not be loaded\n");
            return 1;
        }
        levels = ShippedLevels(engine);
        LevelLoop loop(engine, kFrame);
        for (int i = 0; i < levels; ++i) {
            std::optional<LevelResult> result = loop.PlayLevel();
            if (!result) {
                std::printf("levels: level %d did not get through its end panel\n", i + 1);
                return 1;
            }
            std::printf("%s\n", DescribeLevel(*result, false).c_str());
            results.push_back(*result);
        }
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const double cpu = CpuSeconds() - cpuStart;
    double simulated = 0;
    for (const LevelResult& r : results) simulated += r.simSeconds;
    std::printf("levels: %d played, %.1f s of play in %.0f ms wall (%.0f ms CPU): %.0fx real time by the wall, "
                "%.0fx by the CPU   (target: >= %.0fx on one core)\n",
                levels, simulated, wall * 1000, cpu * 1000, simulated / wall, simulated / cpu, kTargetSpeedUp);
    BA::ResetAll();
    engine::Resources::Clear();
    BaseAssets::Defines::SetDataDirectory({});
    fs::remove_all(dir);
    return 0;
}
