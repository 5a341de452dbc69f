// The window's frame rate in the middle of a run of the heaviest shipped level: 720 x 1280 on SDL's offscreen
// driver (the software rasterizer with LP_NUM_THREADS=4 unless the environment sets it), the autopilot playing,
// every frame unpaced and ended with glFinish. Prints the median of the timed frames, and the CPU time of all the
// process's threads per timed frame, which a busy machine disturbs less. Target: 60 fps or more.
// `--level N` plays level N instead of the last one.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "ShippedLevels.h"
#include "app/FrontEnds.h"
#include "platform/render/GLDevice.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Window.h"

using BaseAssets::BA;

namespace {

constexpr int kWarmUp = 240, kTimedFrames = 300, kLastShippedLevel = 12;

bool Playing() { return BA::gameStatus == BA::GameStatus::Playing; }

void Frame(engine::Engine& engine, engine::Window& window, LevelLoop& loop) {
    window.UpdateScreenSize();
    loop.autopilot().Update();
    engine.Step(bench::kFrame);
    engine::RenderSystem::Get().device().Finish();
    window.Swap();
}

}  // namespace

int main(int argc, char** argv) {
    int level = kLastShippedLevel;
    if (argc > 2 && std::string_view(argv[1]) == "--level") level = std::max(1, std::atoi(argv[2]));
    setenv("LP_NUM_THREADS", "4", 0);
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::Window window;
    engine::WindowOptions options;
    options.visible = false;
    if (!window.Open(options)) {
        std::printf("window: no window could be opened\n");
        return 1;
    }
    std::vector<double> ms;
    double cpuSeconds = 0;
    {
        bench::BenchData data("muzzle-bench-window");
        BaseAssets::LevelManager::templateOverride = "Levels/Level " + std::to_string(level);
        engine::Engine engine;
        engine.System<engine::RenderSystem>().SetDevice(std::make_unique<engine::GLDevice>());
        if (!bench::BootShippedContent()) return 1;
        LevelLoop loop(engine, bench::kFrame);
        for (int i = 0; i < 2400 && !Playing(); ++i) Frame(engine, window, loop);
        for (int i = 0; i < kWarmUp && Playing(); ++i) Frame(engine, window, loop);
        const double cpuStart = bench::CpuSeconds();
        for (int i = 0; i < kTimedFrames && Playing(); ++i) {
            const auto start = std::chrono::steady_clock::now();
            Frame(engine, window, loop);
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        cpuSeconds = bench::CpuSeconds() - cpuStart;
        BaseAssets::LevelManager::templateOverride.clear();
    }
    window.Close();
    if (ms.size() < 30) {
        std::printf("window: the run of level %d did not last long enough to time (%zu frames)\n", level, ms.size());
        return 1;
    }
    std::nth_element(ms.begin(), ms.begin() + ms.size() / 2, ms.end());
    const double median = ms[ms.size() / 2];
    std::printf(
        "window, level %d mid-run: %6.1f fps   (target: >= 60; median of %zu frames, %.2f ms, %.2f ms CPU per frame, "
        "%s threads)\n",
        level, 1000 / median, ms.size(), median, cpuSeconds * 1000 / static_cast<double>(ms.size()),
        std::getenv("LP_NUM_THREADS"));
    return 0;
}
