// Particles: 5 000 live particles simulated (one core) and drawn as instanced billboards at 720 x 1280.
// Targets: simulation under 0.5 ms a frame on one core; 60 frames a second or more with 4 cores or more.
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/anim/ParticleSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/GLDevice.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/render/Window.h"

namespace {

constexpr int kSystems = 10;
constexpr int kPerSystem = 500;
constexpr float kFrame = 1.0f / 60.0f;

// Ten fountains in front of the camera whose steady state is 500 particles each: 250 born a second,
// each living 2 s, with gravity, drag, colour and size over life.
std::vector<engine::ParticleSystem*> MakeFountains() {
    std::vector<engine::ParticleSystem*> out;
    for (int i = 0; i < kSystems; ++i) {
        engine::SceneObject* o = engine::SceneObject::Create("Fountain " + std::to_string(i));
        o->transform().SetPosition({-2.25f + 0.5f * static_cast<float>(i), 0, 4});
        o->transform().SetEulerAngles({-90, 0, 0});
        auto* ps = o->AddComponent<engine::ParticleSystem>();
        ps->seed = static_cast<uint32_t>(i + 1);
        ps->looping = true;
        ps->duration = 1;
        ps->startLifetime = 2;
        ps->startSpeed = {3, 5};
        ps->startSize = {0.08f, 0.16f};
        ps->startColor = engine::Color(1, 0.8f, 0.2f);
        ps->startColor2 = engine::Color(0.3f, 0.9f, 1);
        ps->randomColor = true;
        ps->gravityModifier = 0.6f;
        ps->drag = 0.3f;
        ps->simulationSpace = engine::ParticleSpace::World;
        ps->rateOverTime = static_cast<float>(kPerSystem) / 2.0f;
        ps->maxParticles = kPerSystem;
        ps->shape = engine::ParticleShape::Cone;
        ps->angle = 20;
        ps->radius = 0.1f;
        ps->colorOverLifetime.alphaKeys = {{1, 0}, {1, 0.7f}, {0, 1}};
        ps->sizeOverLifetime = engine::AnimationCurve::Linear(0, 1, 1, 0.4f);
        ps->Play();
        out.push_back(ps);
    }
    return out;
}

int Live(const std::vector<engine::ParticleSystem*>& systems) {
    int n = 0;
    for (auto* ps : systems) n += ps->particleCount();
    return n;
}

void Simulate(const std::vector<engine::ParticleSystem*>& systems, int frames) {
    for (int i = 0; i < frames; ++i)
        for (auto* ps : systems) ps->Simulate(kFrame);
}

// A hidden 720 x 1280 GL window, an engine drawing into it and the fountains in front of its camera,
// run for three seconds so that the particle count is steady.
struct DrawRig {
    engine::Window window;
    std::unique_ptr<engine::Engine> engine;
    std::vector<engine::ParticleSystem*> systems;
    engine::RenderSystem* render = nullptr;

    bool Open() {
        engine::WindowOptions options;
        options.visible = false;
        options.vsync = false;
        options.fitToDisplay = false;
        options.resizable = false;
        if (!window.Open(options)) return false;
        engine = std::make_unique<engine::Engine>();
        render = &engine->System<engine::RenderSystem>();
        render->SetDevice(std::make_unique<engine::GLDevice>());
        engine::SceneObject* eye = engine::SceneObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->transform().SetPosition({0, 2.5f, -3});
        eye->transform().SetEulerAngles({12, 0, 0});
        eye->AddComponent<engine::Camera>();
        systems = MakeFountains();
        for (int i = 0; i < 180; ++i) Frame();
        return true;
    }
    void Frame() {
        engine->Step(kFrame);
        render->device().Finish();  // the offscreen driver does not block on swap
    }
    ~DrawRig() {
        engine.reset();  // before the GL context goes
        window.Close();
    }
};

// Time per iteration is the simulation cost of one frame.
void SimulateFiveThousandParticles(benchmark::State& state) {
    engine::Engine engine;
    auto systems = MakeFountains();
    Simulate(systems, 180);  // three seconds: past one lifetime, at the steady count
    for (auto _ : state) Simulate(systems, 1);
    state.counters["live"] = Live(systems);
}
BENCHMARK(SimulateFiveThousandParticles)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// Time per iteration is one whole frame: simulation, batching and drawing, finished on the GPU.
void DrawFiveThousandParticles(benchmark::State& state) {
    DrawRig rig;
    if (!rig.Open()) {
        state.SkipWithError("no GL window (set SDL_VIDEODRIVER=offscreen)");
        return;
    }
    for (auto _ : state) rig.Frame();
    state.counters["live"] = Live(rig.systems);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draw_calls"] = rig.render->stats().drawCalls;
}
BENCHMARK(DrawFiveThousandParticles)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

// The summary line, measured on its own so that it does not depend on the reporter's format.
void Summary() {
    double simulationMs = -1, fps = -1;
    int live = 0, drawCalls = 0;
    {
        engine::Engine engine;
        auto systems = MakeFountains();
        Simulate(systems, 180);
        const int frames = 2000;
        const auto start = std::chrono::steady_clock::now();
        Simulate(systems, frames);
        simulationMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / frames;
        live = Live(systems);
    }
    {
        DrawRig rig;
        if (rig.Open()) {
            const int frames = 120;
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < frames; ++i) rig.Frame();
            fps = frames / std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            drawCalls = rig.render->stats().drawCalls;
        }
    }
    std::printf(
        "particles: cores %u, live %d, simulation %.3f ms/frame (target < 0.5 on one core), "
        "drawn %.1f fps at %d x %d with %d draw calls (target >= 60 with 4+ cores)\n",
        std::thread::hardware_concurrency(), live, simulationMs, fps, engine::Screen::width(), engine::Screen::height(),
        drawCalls);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Summary();
    return 0;
}
