#pragma once
// Every shipped level played in a row by the autopilot, headless, as `muzzlerush --headless --autoplay` plays
// them: the menu and its store, the run, the end panel and the reload, with the record written at the game's
// save points. Shared by the benchmarks that report the speed-up over real time.
#include <sched.h>
#include <unistd.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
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

namespace bench {

constexpr double kFrame = 1.0 / 60;

inline void PinToOneCore() {
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(sched_getcpu(), &set);
    sched_setaffinity(0, sizeof set, &set);
}

inline double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// A fresh data folder and the A/B answers the benchmarks play with; cleaned up when it goes.
class BenchData {
public:
    // One folder per process: two benches running at once would otherwise share one record.
    explicit BenchData(const char* name)
        : dir_(std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(dir_);
        BaseAssets::Defines::SetDataDirectory(dir_);
        engine::AbTest::SetOverride("Limit=no");
        engine::AbTest::SetOverride("Gun=yes");  // fixed answers: every run plays the same game
        engine::AbTest::SeedFreshDraws(1);
    }
    ~BenchData() {
        BaseAssets::BA::ResetAll();
        engine::Resources::Clear();
        engine::AbTest::SeedFreshDraws(std::nullopt);
        BaseAssets::Defines::SetDataDirectory({});
        std::filesystem::remove_all(dir_);
    }

private:
    std::filesystem::path dir_;
};

// Mounts the shipped content and loads the first scene in the current engine.
inline bool BootShippedContent() {
    engine::Random::InitState(1);
    return engine::MountContent(MUZZLE_CONTENT_DIR) && engine::SceneManager::LoadSceneNow(0);
}

// The number of level templates the level scene counts, once it is up.
inline int ShippedLevelCount(engine::Engine& engine) {
    for (int i = 0; i < 600 && !BaseAssets::LevelManager::scr; ++i) engine.Step(kFrame);
    return BaseAssets::LevelManager::scr ? BaseAssets::LevelManager::scr->levelCount : 0;
}

struct LevelsRun {
    std::vector<LevelResult> results;
    double wallSeconds = 0, cpuSeconds = 0;
    double Simulated() const {
        double s = 0;
        for (const LevelResult& r : results) s += r.simSeconds;
        return s;
    }
};

// Plays every shipped level in a fresh engine; `prepare` runs on the engine before the content loads.
// Nothing when the content cannot be loaded or a level does not get through its end panel.
template <class Prepare> std::optional<LevelsRun> PlayShippedLevels(bool printEach, Prepare&& prepare) {
    LevelsRun run;
    const double cpuStart = CpuSeconds();
    const auto wallStart = std::chrono::steady_clock::now();
    {
        engine::Engine engine;
        prepare(engine);
        if (!BootShippedContent()) {
            std::printf("levels: the content could not be loaded\n");
            return std::nullopt;
        }
        const int levels = ShippedLevelCount(engine);
        LevelLoop loop(engine, kFrame);
        for (int i = 0; i < levels; ++i) {
            std::optional<LevelResult> result = loop.PlayLevel();
            if (!result) {
                std::printf("levels: level %d did not get through its end panel\n", i + 1);
                return std::nullopt;
            }
            if (printEach) std::printf("%s\n", DescribeLevel(*result, false).c_str());
            run.results.push_back(*result);
        }
    }
    run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    run.cpuSeconds = CpuSeconds() - cpuStart;
    return run;
}

}  // namespace bench
