/*
 * Runs the game without showing anything, either for a number of frames or, with the autopilot,
 * for a number of levels. Both runs build their own engine, switch its drawing off and go through
 * BootContent before the first step, and both return 1 when that fails. Frame lengths pass through
 * the input session, so a recording or a replay works here too. The readiness check and the
 * process figures from /proc serve the run that stops once the menu can be used.
 */
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "app/FrontEnds.h"
#include "app/InputRecording.h"
#include "app/LevelLoop.h"
#include "app/Tuning.h"
#include "framework/BA.h"
#include "framework/FadeScript.h"
#include "framework/PanelManager.h"
#include "platform/content/SceneJson.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptSteps.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/sdk/AbTest.h"

// Without steps no input source is added. Steps are read in order against the screen height at
// this moment; those before a malformed one have already been handed over when this returns false.
bool AddScriptedInput(const AppOptions& options) {
    if (options.script.empty()) return true;
    auto& input = engine::Engine::Get().System<engine::InputSystem>().AddSource<engine::ScriptedInput>();
    for (const std::string& step : options.script) {
        std::string error;
        if (!engine::AddScriptStep(step, engine::Screen::height(), input, error)) {
            std::fprintf(stderr, "script step '%s': %s\n", step.c_str(), error.c_str());
            return false;
        }
    }
    return true;
}

bool PlayControlReady() {
    using namespace BaseAssets;
    // A missing panel manager means not ready, while a missing fade object simply means that
    // nothing is fading.
    PanelManager* panels = PanelManager::manager.get();
    if (!panels || BA::gameStatus != BA::GameStatus::Start) return false;
    FadeScript* fade = FadeScript::fadeScript.get();
    if (fade && fade->animate) return false;
    engine::SceneObject* play = engine::Engine::Get().FindObject("Play Button");
    return play && play->activeInHierarchy();
}

namespace {
// Field 22 of the stat file is the start time in clock ticks since boot. With 100 ticks a second,
// an uptime of 5000.5 and a field of 500000 give 0.5 seconds.
double SecondsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat"), uptime("/proc/uptime");
    std::string content((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The last bracket is the one to find, since the name may hold brackets as well; two
    // characters on, field 3 begins.
    const size_t close = content.rfind(')');  // the command name may hold spaces
    std::istringstream fields(content.substr(close + 2));
    std::string field;
    for (int i = 3; i <= 22 && fields >> field; ++i) {}
    double up = 0;
    uptime >> up;
    return up - std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The second number of statm is the resident size in pages: 25600 pages of 4096 bytes give 100 MB.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}
}  // namespace

void ReportReady() {
    std::printf("ready: %.0f ms after process start, frame %lld, resident %.1f MB\n", SecondsSinceProcessStart() * 1000,
                static_cast<long long>(engine::Time::frameCount()), ResidentMegabytes());
    std::fflush(stdout);
}

void PrepareHeadless(engine::Engine& engine) { engine.System<engine::RenderSystem>().drawing = false; }

bool BootContent(const AppOptions& options) {
    // Seeding comes before the scene loads, so that random draws made while loading follow the
    // seed as well.
    engine::Random::InitState(options.seed);
    if (options.seedGiven) engine::AbTest::SeedFreshDraws(options.seed);
    AttachInputSession(engine::Engine::Get());
    if (!AddScriptedInput(options)) return false;
    if (!engine::MountContent(options.contentDir)) return false;
    std::vector<TuningValue> tunings;
    // All settings are parsed before the first is applied, so a bad one stops the boot with none
    // in force.
    if (!ParseTunings(options.settings, options.contentDir, tunings)) return false;
    for (const TuningValue& tuning : tunings) ApplyTuning(tuning);
    ApplyRewardedOutcome(options.rewardedOutcome);
    if (!options.scene.empty()) {
        // The scene path is taken relative to the content folder, but an absolute one replaces
        // that folder altogether.
        const std::string path = (std::filesystem::path(options.contentDir) / options.scene).string();
        return engine::SceneManager::LoadScenePathNow(path) != nullptr;
    }
    return engine::SceneManager::LoadSceneNow(0) != nullptr;
}

int RunHeadless(const AppOptions& options) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    engine::Engine engine;
    PrepareHeadless(engine);
    if (!BootContent(options)) return 1;
    // Zero is a valid count and runs no frame; a negative one falls back to 600, ten seconds at
    // the default frame length.
    const int frames = options.frames >= 0 ? options.frames : 600;
    for (int i = 0; i < frames; ++i) {
        engine.Step(SessionFrameSeconds(options.frameSeconds));
        if (options.reportReady && PlayControlReady()) {
            ReportReady();
            return 0;
        }
    }
    // The clock started before the engine was built, so this includes loading the content.
    const double wallMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::printf("headless: frames %d, simulated %.2f s, wall %.1f ms, objects alive %zu, scene '%s'\n", frames,
                engine::Time::time(), wallMs, engine.ObjectsAlive(),
                engine.activeScene() ? engine.activeScene()->name().c_str() : "");
    return 0;
}

int RunAutoplay(const AppOptions& options) {
    engine::Engine engine;
    PrepareHeadless(engine);
    if (!BootContent(options)) return 1;
    // One loop and one engine serve all levels, so each level starts from what the one before left
    // behind.
    LevelLoop loop(engine, options.frameSeconds);
    std::vector<LevelResult> results;
    for (int i = 0; i < options.levels; ++i) {
        std::optional<LevelResult> result = loop.PlayLevel();
        if (!result) {
            std::fprintf(stderr, "autoplay: level %d did not reach its end panel and the next level\n", i + 1);
            return 1;
        }
        results.push_back(*result);
        std::printf("%s\n", DescribeLevel(*result, options.json).c_str());
        std::fflush(stdout);
    }
    std::printf("%s\n", DescribeTotals(results, options.json).c_str());
    return 0;
}
