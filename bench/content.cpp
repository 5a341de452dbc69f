// Content costs: instantiating a 50-object template and loading a 1 000-object scene from JSON.
#include <filesystem>
#include <fstream>

#include <benchmark/benchmark.h>

#include "platform/content/Registry.h"
#include "platform/content/Resources.h"
#include "platform/content/SceneJson.h"
#include "platform/content/Template.h"
#include "platform/core/Engine.h"

namespace {
namespace fs = std::filesystem;

// A typical gameplay component: some tuning values and references inside its template.
class Tuned : public engine::Component {
public:
    float speed = 1, health = 10;
    int level = 0;
    glm::vec3 offset{0};
    std::string label;
    engine::Ref<engine::SceneObject> target;
    engine::Ref<engine::Transform> pivot;
};
// The keys here must match the ones ObjectJson writes. It leaves out health and offset, so the
// generated files carry no value for those two.
ENGINE_COMPONENT(Tuned, "BenchTuned") {
    t.Field("speed", &Tuned::speed)
        .Field("health", &Tuned::health)
        .Field("level", &Tuned::level)
        .Field("offset", &Tuned::offset)
        .Field("label", &Tuned::label)
        .Field("target", &Tuned::target)
        .Field("pivot", &Tuned::pivot);
}

// Builds the JSON for object i with one BenchTuned component; target is the path string written
// for both references. Object 4 is named o4 and sits at (2, 0, 4).
engine::json ObjectJson(int i, const std::string& target) {
    return {{"name", "o" + std::to_string(i)},
            {"position", {i * 0.5, 0, i}},
            {"components",
             {{{"type", "BenchTuned"},
               {"speed", 2.5},
               {"level", i},
               {"label", "piece"},
               {"target", target},
               {"pivot", target}}}}};
}

struct Fixture {
    fs::path dir = fs::temp_directory_path() / "muzzle-bench-content";
    engine::Engine engine;
    // Writes all the files before mounting the folder. Each ofstream is a temporary that closes at
    // the end of its statement, so the content is complete on disk by then.
    Fixture() {
        fs::create_directories(dir / "Resources");
        std::ofstream(dir / "build.json") << R"({"scenes": ["big.json"]})";
        // 50 objects: a root with 7 branches of 6 leaves; each leaf refers to its branch.
        engine::json root = ObjectJson(0, ".");
        root["children"] = engine::json::array();
        int n = 1;
        for (int b = 0; b < 7; ++b) {
            // Taken before n++ in the next line, so it names the branch itself: the branches are
            // o1, o8, o15 and so on to o43, and the last leaf is o49.
            const std::string branchPath = "o" + std::to_string(n);
            engine::json branch = ObjectJson(n++, ".");
            branch["children"] = engine::json::array();
            for (int l = 0; l < 6; ++l) branch["children"].push_back(ObjectJson(n++, branchPath));
            // push_back stores a copy, so the leaves have to be in the branch by now.
            root["children"].push_back(branch);
        }
        std::ofstream(dir / "Resources/Fifty.json") << engine::json{{"type", "Template"}, {"root", root}}.dump();
        engine::json objects = engine::json::array();
        // All 1 000 objects, o0 included, refer to the first one by name.
        for (int i = 0; i < 1000; ++i) objects.push_back(ObjectJson(i, "o0"));
        std::ofstream(dir / "big.json") << engine::json{{"type", "Scene"}, {"objects", objects}}.dump();
        engine::MountContent(dir.string());
    }
    ~Fixture() { fs::remove_all(dir); }
};

void InstantiateFiftyObjectTemplate(benchmark::State& state) {
    Fixture f;
    // Loaded once before the loop, so reading the template is not part of the measured time.
    const auto* t = engine::Resources::Load<engine::Template>("Fifty");
    for (auto _ : state) {
        engine::SceneObject* copy = engine::Instantiate(t);
        benchmark::DoNotOptimize(copy);
        // The copy is destroyed off the clock, and before the next one is made, so copies do not
        // pile up over the iterations.
        state.PauseTiming();
        f.engine.DestroyNow(copy);
        state.ResumeTiming();
    }
    state.counters["objects"] = 50;
}
BENCHMARK(InstantiateFiftyObjectTemplate)->Unit(benchmark::kMicrosecond);

void LoadThousandObjectScene(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        // Scene 0 is big.json, the only entry in the build.json the fixture wrote.
        engine::Scene* scene = engine::SceneManager::LoadSceneNow(0);
        benchmark::DoNotOptimize(scene);
    }
    // Counted from the engine after the last load, not assumed to be 1 000.
    state.counters["objects"] = static_cast<double>(f.engine.ObjectsAlive());
}
BENCHMARK(LoadThousandObjectScene)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
