// Rendering: a stress scene at 720 x 1280 under the software rasterizer: 2 000 lit objects of 20 mesh and
// material kinds, 200 world-space texts and a full interface, drawn batched and then one object per call.
// Targets: at most 60 draw calls a frame, at least 5x the frame rate of one call per object, and 60
// frames a second or more with 4 cores or more. Every timed frame ends with glFinish.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/GLDevice.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/render/Window.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {

// Builds one fixed scene in a hidden window and has Google Benchmark step it twice, with batching
// on and with it off. main keeps the window, the engine and the shared meshes and materials in a
// Stage on its own stack, and BuildScene and Render reach it through a global pointer, so that
// pointer must be set and the scene built before the benchmarks run. Each Result is filled from
// two sides: Render stores the draw statistics and Reporter adds the times when the library hands
// over the finished run. main prints its summary from both afterwards.
constexpr int kObjects = 2000;
constexpr int kTexts = 200;

// A variant that a benchmark filter leaves out keeps these zeros, which the summary has to cope
// with.
struct Result {
    double fps = 0;
    double cpuMs = 0;  // the submitting thread's time per frame (our code and the driver's vertex work)
    int drawCalls = 0;
    int instances = 0;
};
Result batched, perObject;

// Members are destroyed in reverse order, so the engine goes before the window that holds the GL
// context it draws with.
struct Stage {
    Window window;
    std::unique_ptr<Engine> engine;
    std::vector<std::shared_ptr<Mesh>> meshes;
    std::vector<std::shared_ptr<Material>> materials;
};
Stage* stage = nullptr;

// Both anchors get the same point, so the element does not stretch with its parent and `size` is
// its full size.
RectTransform* Element(const std::string& name, Transform* parent, glm::vec2 anchor, glm::vec2 position,
                       glm::vec2 size) {
    SceneObject* o = SceneObject::Create(name, parent);
    auto* rt = o->AddComponent<RectTransform>();
    rt->SetAnchors(anchor, anchor);
    rt->SetAnchoredPosition(position);
    rt->SetSizeDelta(size);
    return rt;
}

Text* AddText(RectTransform* rt, const std::string& s, int size) {
    auto* t = rt->gameObject().AddComponent<Text>();
    t->text = s;
    t->fontSize = size;
    t->fontStyle = FontStyle::Bold;
    t->alignment = TextAnchor::MiddleCenter;
    t->horizontalOverflow = HorizontalWrapMode::Overflow;
    auto* o = rt->gameObject().AddComponent<Outline>();
    o->effectColor = Color(0.1f, 0.1f, 0.15f, 1);
    o->effectDistance = {2, -2};
    return t;
}

void BuildScene() {
    // The fixed seed gives the same scene on every run. The draws share one sequence, so adding or
    // removing one changes everything placed after it.
    Rng rng(7);
    SceneObject* cam = SceneObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPositionAndRotation({0, 7, -6}, EulerToQuat({22, 0, 0}));
    // The farthest objects, at z = 120, are 126 units ahead of the camera at z = -6, so this range
    // keeps them from being clipped.
    cam->AddComponent<Camera>()->farClipPlane = 150;
    SceneObject::Create("Sun")->AddComponent<Light>()->transform().SetEulerAngles({48, -35, 0});

    // 20 kinds: 5 low-poly shapes, each in 4 materials (plain, striped, checkered, unlit).
    const PrimitiveType shapes[5] = {PrimitiveType::Cube, PrimitiveType::Sphere, PrimitiveType::Cylinder,
                                     PrimitiveType::Capsule, PrimitiveType::Cone};
    for (PrimitiveType shape : shapes) stage->meshes.push_back(Mesh::Create(shape, glm::vec3(1), 8, 4));
    // Indexed together with the material loop below: slots 0 and 3 have no texture, and slot 3 is
    // the one made unlit.
    const std::shared_ptr<Texture> textures[4] = {
        nullptr, Texture::CreatePattern(TexturePattern::Stripes, 8, 32, Color::White(), Color(0.8f, 0.8f, 0.85f), 4),
        Texture::CreatePattern(TexturePattern::Checker, 16, 16, Color::White(), Color(0.75f, 0.75f, 0.8f), 4), nullptr};
    for (int i = 0; i < 4; ++i) {
        auto m = std::make_shared<Material>();
        m->mainTexture = textures[i];
        if (i == 3) m->shader = ShaderKind::Unlit;
        stage->materials.push_back(m);
    }
    // A ground, then the objects spread over it ahead of the camera.
    SceneObject* ground = SceneObject::Create("Ground");
    ground->AddComponent<MeshFilter>()->SetMesh(Mesh::Create(PrimitiveType::Cube, {40, 0.2f, 140}));
    ground->AddComponent<MeshRenderer>()->material()->color = Color(0.48f, 0.79f, 0.44f);
    // Half the 0.2 thickness down puts the top face at y = 0. Centred on z = 60, the 140 length
    // runs from -10 to 130 and so lies under all the objects.
    ground->transform().SetPosition({0, -0.1f, 60});
    for (int i = 0; i < kObjects; ++i) {
        // The remainder by 5 picks the shape and the quotient the material: object 27 is kind 7,
        // so mesh 2 (cylinder) with material 1 (striped). Each kind gets 100 objects, and
        // neighbours in creation order always differ in shape.
        const int kind = i % 20;
        SceneObject* o = SceneObject::Create("Object " + std::to_string(i));
        // Elements in braces are evaluated left to right, so x, y and z take their draws in a
        // fixed order; plain function arguments would not guarantee that.
        o->transform().SetPosition({rng.Range(-9.0f, 9.0f), rng.Range(0.3f, 3.0f), rng.Range(4.0f, 120.0f)});
        o->transform().SetEulerAngles({0, rng.Range(0.0f, 360.0f), 0});
        o->transform().SetLocalScale(glm::vec3(rng.Range(0.35f, 0.6f)));
        o->AddComponent<MeshFilter>()->SetMesh(stage->meshes[static_cast<size_t>(kind % 5)]);
        auto* r = o->AddComponent<MeshRenderer>();
        r->SetSharedMaterial(stage->materials[static_cast<size_t>(kind / 5)]);
        r->material()->color = HSVToRGB(rng.Value(), 0.6f, 0.95f);
    }
    // World-space texts above some of them.
    for (int i = 0; i < kTexts; ++i) {
        SceneObject* c = SceneObject::Create("Label " + std::to_string(i));
        c->transform().SetPosition({rng.Range(-8.0f, 8.0f), rng.Range(2.0f, 4.0f), rng.Range(6.0f, 60.0f)});
        // Brings the 200 x 100 layout rectangle down to 2 x 1 world units, so the text can be laid
        // out at a large font size.
        c->transform().SetLocalScale(glm::vec3(0.01f));
        c->AddComponent<RectTransform>()->SetSizeDelta({200, 100});
        c->AddComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
        AddText(Element("Value", &c->transform(), {0.5f, 0.5f}, {0, 0}, {200, 100}), std::to_string(rng.Range(1, 999)),
                60);
    }
    // The interface: a top bar with a level text, a filled bar and a counter; a row of cards; a button.
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    Transform* root = &canvas->transform();
    AddText(Element("Level", root, {0.5f, 1}, {0, -60}, {400, 60}), "LEVEL 7", 50);
    RectTransform* bar = Element("Bar", root, {0.5f, 1}, {0, -130}, {430, 40});
    bar->gameObject().AddComponent<Image>()->color = Color(0.1f, 0.1f, 0.15f, 0.85f);
    RectTransform* fill = Element("Fill", &bar->transform(), {0.5f, 0.5f}, {0, 0}, {420, 30});
    auto* fillImage = fill->gameObject().AddComponent<Image>();
    fillImage->type = ImageType::Filled;
    fillImage->fillAmount = 0.6f;
    fillImage->color = Color(0.3f, 0.9f, 0.5f);
    AddText(Element("Money", root, {1, 1}, {-100, -50}, {160, 60}), "1.2k", 40);
    for (int i = 0; i < 3; ++i) {
        RectTransform* card =
            Element("Card", root, {0.5f, 0}, {-220.0f + 220.0f * static_cast<float>(i), 310}, {200, 160});
        card->gameObject().AddComponent<Image>()->color = Color(0.1f, 0.1f, 0.15f, 0.85f);
        card->gameObject().AddComponent<Button>();
        AddText(Element("Title", &card->transform(), {0.5f, 0.5f}, {0, 20}, {190, 40}), "DAMAGE", 26);
        AddText(Element("Cost", &card->transform(), {0.5f, 0.5f}, {0, -30}, {190, 40}), "$ 150", 28);
    }
    RectTransform* button = Element("Play", root, {0.5f, 0}, {0, 130}, {500, 130});
    button->gameObject().AddComponent<Image>()->color = Color(1, 0.54f, 0);
    AddText(Element("Play Text", &button->transform(), {0.5f, 0.5f}, {0, 0}, {480, 120}), "TAP TO PLAY", 56);
}

// The library may call this several times with growing iteration counts until the minimum time is
// reached, so the warm-up repeats and the last call's figures are the ones left in `out`.
void Render(benchmark::State& state, bool batching, Result& out) {
    RenderSystem& render = RenderSystem::Get();
    render.batching = batching;
    stage->engine->StepFrames(3);  // uploads and glyphs before timing
    // Drains the warm-up's drawing, which would otherwise be charged to the first timed frame.
    render.device().Finish();
    for (auto _ : state) {
        stage->engine->Step(1.0 / 60);
        // Waits for the drawing itself; without it the loop could time little more than the
        // queueing of commands.
        render.device().Finish();
    }
    // Read once after the loop, not averaged over the timed frames.
    out.drawCalls = render.stats().drawCalls;
    out.instances = render.stats().instances;
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draw_calls"] = out.drawCalls;
    state.counters["instances"] = out.instances;
}

void Batched(benchmark::State& state) { Render(state, true, batched); }
void OneCallPerObject(benchmark::State& state) { Render(state, false, perObject); }
// Real time matters here: the default clock counts only the main thread's CPU time and would miss
// work done on rasterizer threads.
BENCHMARK(Batched)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(OneCallPerObject)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// Reads the frame rates back from the reporter so the summary uses the measured numbers.
class Reporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // The adjusted time is in the benchmark's own unit, milliseconds here, so 12.5 gives
            // 80 fps. Changing the unit at registration would break this.
            const double fps = run.GetAdjustedRealTime() > 0 ? 1000.0 / run.GetAdjustedRealTime() : 0;
            // Matches by prefix because the library appends suffixes such as the minimum time to
            // the registered name.
            Result* r = run.benchmark_name().rfind("Batched", 0) == 0            ? &batched
                        : run.benchmark_name().rfind("OneCallPerObject", 0) == 0 ? &perObject
                                                                                 : nullptr;
            if (r) {
                r->fps = fps;
                r->cpuMs = run.GetAdjustedCPUTime();
            }
        }
        // Keeps the usual console table, which this override would otherwise suppress.
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Stage s;
    stage = &s;
    WindowOptions options;
    options.visible = false;
    // Waiting for the display would cap the frame rate being measured.
    options.vsync = false;
    if (!s.window.Open(options)) {
        std::fprintf(stderr, "render benchmark: no GL context (try SDL_VIDEODRIVER=offscreen)\n");
        return 1;
    }
    s.engine = std::make_unique<Engine>();
    // Needs the open window, whose GL context the device uses.
    RenderSystem::Get().SetDevice(std::make_unique<GLDevice>());
    BuildScene();
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const unsigned cores = std::thread::hardware_concurrency();
    // Read only to be printed; the thread count is left to the environment.
    const char* threads = std::getenv("LP_NUM_THREADS");
    std::printf(
        "\nrender at %d x %d, %u cores, rasterizer threads %s (%s): %d objects of 20 kinds, %d world texts, "
        "interface\n",
        Screen::width(), Screen::height(), cores, threads ? threads : "default", s.window.videoDriver().c_str(),
        kObjects, kTexts);
    std::printf(
        "  batched:         %7.1f fps, %4d draw calls per frame, %5.1f ms submitting (targets: <= 60 calls; >= 60 fps "
        "with 4+ cores)\n",
        batched.fps, batched.drawCalls, batched.cpuMs);
    std::printf("  one per object:  %7.1f fps, %4d draw calls per frame, %5.1f ms submitting\n", perObject.fps,
                perObject.drawCalls, perObject.cpuMs);
    // Guards the division when the unbatched variant was not run.
    if (perObject.fps > 0) std::printf("  speed-up:        %7.1fx (target >= 5x)\n", batched.fps / perObject.fps);
    // The engine is released while the GL context still exists, so this must come before closing
    // the window.
    s.engine.reset();
    s.window.Close();
    benchmark::Shutdown();
    return 0;
}
