// Every shipped level played in a row by the autopilot, headless (bench/ShippedLevels.h). Prints a line per
// level, the total wall time and the speed-up over real time, and the CPU time beside the wall time (the
// difference is mostly the record's synced writes).
// Target: at least 1000x real time on one core.
#include "ShippedLevels.h"
#include "app/FrontEnds.h"

int main() {
    constexpr double kTargetSpeedUp = 1000;
    bench::PinToOneCore();
    bench::BenchData data("muzzle-bench-levels");
    const std::optional<bench::LevelsRun> run = bench::PlayShippedLevels(true, PrepareHeadless);
    if (!run) return 1;
    const double simulated = run->Simulated();
    std::printf(
        "levels: %zu played, %.1f s of play in %.0f ms wall (%.0f ms CPU): %.0fx real time by the wall, "
        "%.0fx by the CPU   (target: >= %.0fx on one core)\n",
        run->results.size(), simulated, run->wallSeconds * 1000, run->cpuSeconds * 1000, simulated / run->wallSeconds,
        simulated / run->cpuSeconds, kTargetSpeedUp);
    return 0;
}
