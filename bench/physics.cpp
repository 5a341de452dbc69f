// Cost of one fixed physics step on a runner-like world, through the engine layer and with Bullet alone:
// 300 dynamic boxes resting on the ground, 1 500 kinematic trigger bullets flying through 200 static
// trigger gates. Prints milliseconds per step and the ratio to Bullet alone, both with the broadphase
// setting the engine uses (deferred pair finding: the overhead of the layer itself) and with Bullet's
// default one. Runs on one core. With --profile it only steps the engine layer and Bullet alone with the same
// broadphase, for an instruction profile of the settled worlds:
//   valgrind --tool=callgrind --toggle-collect='*StepSettled*' build/bench_physics --profile
// sets EngineWorld::Step against RawWorld::Step, kMeasured steps each.
#include <sched.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "PhysicsStep.h"

using namespace bench_physics;

namespace {
[[gnu::noinline]] void StepSettled(EngineWorld& ours, RawWorld& same) {
    for (int i = 0; i < kMeasured; ++i) ours.Step(), same.Step();
}

void StepForProfile() {
    EngineWorld ours;
    RawWorld same(true);
    for (int i = 0; i < kWarmUp; ++i) ours.Step(), same.Step();
    StepSettled(ours, same);
    std::printf("stepped each world %d times after %d to settle\n", kMeasured, kWarmUp);
}
}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--profile") == 0) {
        StepForProfile();
        return 0;
    }
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(std::max(sched_getcpu(), 0), &one);
    const bool pinned = sched_setaffinity(0, sizeof(one), &one) == 0;
    const PhysicsStepFigures f = MeasurePhysicsStep();
    std::printf("physics: %d dynamic bodies resting, %d kinematic trigger bullets, %d static trigger gates%s\n",
                kBodies, kBullets, kGates, pinned ? ", one core" : "");
    std::printf("  engine layer                       %.3f ms per fixed step  (%.1f trigger enters per step, swept)\n",
                f.oursMs, f.entersPerStep);
    std::printf(
        "  Bullet alone, same broadphase      %.3f ms per fixed step  (%.1f touching pairs per step, unswept)\n",
        f.sameMs, f.touchingPerStep);
    std::printf("  Bullet alone, default broadphase   %.3f ms per fixed step\n", f.plainMs);
    std::printf("  ratio to Bullet, same broadphase   %.2f\n", f.sameRatio);
    std::printf("  ratio to Bullet, default broadphase %.2f\n", f.plainRatio);
    std::printf("  (medians of %d rounds of %d steps; targets: under 2 ms per step, ratio under 1.5)\n", kRounds,
                kMeasured);
    return 0;
}
