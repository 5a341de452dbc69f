// What a headless frame costs, side by side: the idle menu of the level scene, a frame of a level the
// autopilot is playing, the speed-up over real time of every shipped level played in a row, the heap
// allocations of 600 frames of steady play (the run's end, which saves and reports once, counted apart), and
// the physics layer's step against Bullet alone. Runs on one core.
// Targets: menu under 10 us, play under 25 us, at least 2000x real time, no allocation in steady play,
// physics ratio under 1.3.
#include <algorithm>
#include <chrono>
#include <string_view>

#include "../tests/AllocationCounter.h"
#include "PhysicsStep.h"
#include "ShippedLevels.h"
#include "app/FrontEnds.h"

using BaseAssets::BA;

namespace {

constexpr int kMenuFrames = 3000, kRounds = 5, kMaxPlayFrames = 1200, kWarmUp = 120, kSteadyFrames = 600;

double Microseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

bool StepUntil(engine::Engine& engine, LevelLoop& loop, bool (*done)(), int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        loop.autopilot().Update();
        engine.Step(bench::kFrame);
    }
    return done();
}

bool Playing() { return BA::gameStatus == BA::GameStatus::Playing; }

// The menu waits for the player: the fastest of a few rounds of idle frames.
[[gnu::noinline]] double IdleMenuFrame(engine::Engine& engine) {
    double best = 1e30;
    for (int round = 0; round < kRounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kMenuFrames; ++i) engine.Step(bench::kFrame);
        best = std::min(best, Microseconds(std::chrono::steady_clock::now() - start) / kMenuFrames);
    }
    return best;
}

struct PlayFrames {
    double microseconds = 0;
    int frames = 0;
    int steadyFrames = 0;
    long steadyAllocations = 0;  // the first kSteadyFrames frames, the run still going
    long endAllocations = 0;     // from there to the run's end, which saves the record and reports once per run
};

// Frames of the run, from a moment after the start until the run ends, with the autopilot steering.
[[gnu::noinline]] PlayFrames PlayedFrame(engine::Engine& engine, LevelLoop& loop) {
    PlayFrames out;
    for (int i = 0; i < kWarmUp && Playing(); ++i) {
        loop.autopilot().Update();
        engine.Step(bench::kFrame);
    }
    // Processor time of this thread: the run's save points wait for the disk, which is not the frame's work
    // and made the wall time swing by several times from one run to the next.
    double totalMs = 0;
    allocationCount = 0;
    for (; out.frames < kMaxPlayFrames && Playing(); ++out.frames) {
        if (out.frames == kSteadyFrames) {
            out.steadyFrames = out.frames;
            out.steadyAllocations = allocationCount;
        }
        const double start = bench_physics::ThreadMilliseconds();
        allocationCounting = true;
        loop.autopilot().Update();
        engine.Step(bench::kFrame);
        allocationCounting = false;
        totalMs += bench_physics::ThreadMilliseconds() - start;
    }
    if (out.steadyFrames == 0) {
        out.steadyFrames = out.frames;
        out.steadyAllocations = allocationCount;
    }
    out.endAllocations = allocationCount - out.steadyAllocations;
    out.microseconds = out.frames ? totalMs * 1000 / out.frames : 0;
    return out;
}

}  // namespace

// `--frames-only` skips the levels run (for profiling the two frames).
int main(int argc, char** argv) {
    const bool framesOnly = argc > 1 && std::string_view(argv[1]) == "--frames-only";
    bench::PinToOneCore();
    double menu = 0;
    PlayFrames play;
    {
        bench::BenchData data("muzzle-bench-frame");
        engine::Engine engine;
        PrepareHeadless(engine);
        if (!bench::BootShippedContent()) return 1;
        LevelLoop loop(engine, bench::kFrame);
        if (!StepUntil(engine, loop, PlayControlReady, 1200)) {
            std::printf("frame: the menu did not come up\n");
            return 1;
        }
        menu = IdleMenuFrame(engine);
        if (!StepUntil(engine, loop, Playing, 1200)) {
            std::printf("frame: the autopilot did not start a run\n");
            return 1;
        }
        play = PlayedFrame(engine, loop);
    }
    std::optional<bench::LevelsRun> run;
    if (framesOnly) {
        std::printf("idle menu frame: %.2f us, played level frame: %.2f us, allocations in %d frames of play: %ld "
                    "(%ld more to the run's end)\n",
                    menu, play.microseconds, play.steadyFrames, play.steadyAllocations, play.endAllocations);
        return 0;
    }
    {
        bench::BenchData data("muzzle-bench-frame");
        run = bench::PlayShippedLevels(false, PrepareHeadless);
    }
    if (!run) return 1;
    const double simulated = run->Simulated();
    std::printf("idle menu frame:         %8.2f us   (target: < 10 us)\n", menu);
    std::printf("played level frame:      %8.2f us   (target: < 25 us; %d frames of level 1, CPU time)\n", play.microseconds,
                play.frames);
    std::printf(
        "all levels, real time:   %8.0fx     (target: >= 2000x on one core; %zu levels, %.1f s of play, %.0f ms CPU, "
        "%.0f ms wall)\n",
        simulated / run->cpuSeconds, run->results.size(), simulated, run->cpuSeconds * 1000, run->wallSeconds * 1000);
    std::printf("allocations in play:     %8ld       (target: 0; in %d frames of level 1; %ld more to the run's end)\n",
                play.steadyAllocations, play.steadyFrames, play.endAllocations);
    const bench_physics::PhysicsStepFigures physics = bench_physics::MeasurePhysicsStep(5);
    std::printf("physics step vs Bullet:  %8.2f       (target: < 1.3; %.3f ms against %.3f ms, same broadphase)\n",
                physics.sameRatio, physics.oursMs, physics.sameMs);
    return 0;
}
