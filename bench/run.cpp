// A whole run of level 1 and one of the Sandbox level (every gate and obstacle), headless, with both guns firing every
// 0.1 s and four bullets per shot, while the runner is steered left and right: the cost per frame and how much faster
// than real time it runs, once as the headless front end runs it (no meshes, no draw lists, the interface still
// laid out) and once with the cameras off as well, which leaves the simulation alone. Targets: under 1 ms per frame
// on one core, at least 1000x real time.
#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/FrontEnds.h"
#include "framework/BA.h"
#include "framework/Defines.h"
#include "framework/LevelManager.h"
#include "framework/PanelManager.h"
#include "platform/content/Resources.h"
#include "platform/content/SceneJson.h"
#include "platform/core/Engine.h"
#include "platform/core/EventStream.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/Camera.h"
#include "platform/sdk/AbTest.h"
#include "weapons/GunManager.h"
#include "weapons/ItemManager.h"

using namespace BaseAssets;
namespace fs = std::filesystem;

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr float kFireInterval = 0.1f;
constexpr int kBulletsPerShot = 4;
constexpr int kMaxFrames = 60 * 120;

struct Reading {
    int frames = 0;
    double wallSeconds = 0, simulatedSeconds = 0;
    int shots = 0, bullets = 0;
    bool doubled = false;
};

// Holds the weapon at the benchmark's fire rate: in-run changes recalculate the values.
void ArmGuns() {
    if (GunManager* guns = GunManager::Instance.get()) {
        if (!guns->GunsDoubled()) guns->DoubleGun();
        guns->SetShootCount(kBulletsPerShot);
    }
    if (ItemManager* items = ItemManager::Instance.get()) items->_calculatedValues.FireRate = kFireInterval;
}

bool InMenu(engine::Engine& engine) {
    for (int i = 0; i < 600 && !(BA::gameStatus == BA::GameStatus::Start && PanelManager::manager); ++i)
        engine.Step(kFrame);
    engine.StepFrames(30, kFrame);
    return BA::gameStatus == BA::GameStatus::Start && PanelManager::manager;
}

void SteerBackAndForth(engine::ScriptedInput& input) {
    const int64_t now = engine::Time::frameCount();
    for (int i = 0; i < kMaxFrames / 90; ++i) {
        const float from = i % 2 ? 560.0f : 160.0f, to = i % 2 ? 160.0f : 560.0f;
        input.Drag(now + 10 + i * 90, {from, 900}, {to, 900}, 40);
    }
}

// One run from the tap on play to the end of the run; the events are counted only when `countShots`.
Reading PlayOnce(const std::string& level, const fs::path& dataDir, bool countShots, bool cameras) {
    LevelManager::templateOverride = level;
    fs::remove_all(dataDir);
    Defines::SetDataDirectory(dataDir);
    BA::ResetAll();
    Reading r;
    std::vector<std::string> events;
    {
        engine::Engine engine;
        PrepareHeadless(engine);
        auto& input = engine.System<engine::InputSystem>().AddSource<engine::ScriptedInput>();
        engine::Random::InitState(1);
        engine::MountContent(MUZZLE_CONTENT_DIR);
        engine::SceneManager::LoadSceneNow(0);
        if (!InMenu(engine)) return r;
        PanelManager::manager->PlayGame();
        SteerBackAndForth(input);
        ArmGuns();
        engine.Step(kFrame);
        r.doubled = GunManager::Instance && GunManager::Instance->GunsDoubled();
        if (!cameras)
            for (engine::Camera* camera : engine.FindAll<engine::Camera>()) camera->SetEnabled(false);
        if (countShots) engine::EventStream::CaptureTo(&events);
        const double simulatedStart = engine::Time::timeAsDouble();
        const auto start = std::chrono::steady_clock::now();
        while (BA::gameStatus == BA::GameStatus::Playing && r.frames < kMaxFrames) {
            if (ItemManager* items = ItemManager::Instance.get()) items->_calculatedValues.FireRate = kFireInterval;
            engine.Step(kFrame);
            ++r.frames;
        }
        r.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        r.simulatedSeconds = engine::Time::timeAsDouble() - simulatedStart;
        engine::EventStream::CaptureTo(nullptr);
    }
    for (const std::string& line : events) {
        if (line.find("\"event\":\"shot\"") == std::string::npos) continue;
        ++r.shots;
        const size_t at = line.find("\"bullets\":");
        if (at != std::string::npos) r.bullets += std::atoi(line.c_str() + at + 10);
    }
    BA::ResetAll();
    engine::Resources::Clear();
    return r;
}

void PinToOneCore() {
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(sched_getcpu(), &set);
    sched_setaffinity(0, sizeof set, &set);
}

}  // namespace

void Measure(const std::string& level, const char* label, const fs::path& dir, bool cameras) {
    std::vector<double> perFrameMs;
    double simulated = 0, wall = 0;
    for (int i = 0; i < 5; ++i) {
        const Reading r = PlayOnce(level, dir, false, cameras);
        perFrameMs.push_back(r.wallSeconds * 1000 / std::max(1, r.frames));
        simulated += r.simulatedSeconds;
        wall += r.wallSeconds;
    }
    std::sort(perFrameMs.begin(), perFrameMs.end());
    std::printf(
        "%-26s %.3f ms per frame (median of 5 runs, best %.3f), %.0fx real time   "
        "(targets: < 1 ms on one core, >= 1000x)\n",
        label, perFrameMs[perFrameMs.size() / 2], perFrameMs.front(), simulated / std::max(wall, 1e-9));
}

int main() {
    PinToOneCore();
    const fs::path dir = fs::temp_directory_path() / "muzzle-bench-run";
    engine::AbTest::SetOverride("Limit=no");
    for (const std::string level : {"", "Sandbox"}) {  // "": the record's level, the first one
        const char* name = level.empty() ? "Level 1" : level.c_str();
        const Reading counted = PlayOnce(level, dir, true, true);
        if (counted.frames == 0) {
            std::printf("%s: the level never started (is the content generated?)\n", name);
            return 1;
        }
        std::printf(
            "%s: %d frames (%.1f s of play), %d shots of %.1f bullets on average (%.1f shots per second), "
            "guns doubled: %s\n",
            name, counted.frames, counted.simulatedSeconds, counted.shots,
            counted.shots ? static_cast<double>(counted.bullets) / counted.shots : 0.0,
            counted.shots / std::max(counted.simulatedSeconds, 1e-9), counted.doubled ? "yes" : "no");
        Measure(level, "  headless frame:", dir, true);
        Measure(level, "  simulation (cameras off):", dir, false);
    }
    LevelManager::templateOverride.clear();
    Defines::SetDataDirectory({});
    fs::remove_all(dir);
    return 0;
}
