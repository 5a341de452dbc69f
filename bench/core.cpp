// Frame-loop cost: one frame (Engine::Step) with 10 000 idle components, each on its own object.
// Target: under 0.3 ms per frame on one core, both for components that override no hook and for components that
// override an empty OnUpdate.
#include <string>

#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"

namespace {

constexpr int kComponents = 10000;

class Inert : public engine::Component {};

class EmptyUpdate : public engine::Component {
public:
    void OnUpdate() override {}
};

template <class T> void FrameWithIdleComponents(benchmark::State& state) {
    engine::Engine engine;
    for (int i = 0; i < kComponents; ++i) engine::SceneObject::Create("idle " + std::to_string(i))->AddComponent<T>();
    engine.StepFrames(3);  // starts run and the update lists settle
    for (auto _ : state) engine.Step(1.0 / 60);
    state.counters["components"] = kComponents;
    state.SetLabel("target < 300 us per frame");
}

void FrameWith10kInertComponents(benchmark::State& state) { FrameWithIdleComponents<Inert>(state); }
void FrameWith10kEmptyUpdateComponents(benchmark::State& state) { FrameWithIdleComponents<EmptyUpdate>(state); }
BENCHMARK(FrameWith10kInertComponents)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameWith10kEmptyUpdateComponents)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
