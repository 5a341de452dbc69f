// Scene loads through the engine's loader interface: at once, at the end of the frame, in the background.
#include <map>

#include <gtest/gtest.h>

#include "core/Recorder.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

using namespace engine;
using namespace coretest;
using Lines = std::vector<std::string>;

namespace {

// Runs a check from inside its OnCreate.
class Probe : public Component {
public:
    explicit Probe(std::function<void()> check) : check_(std::move(check)) {}
    // Calls the check without testing it, so it must not be empty; ListBuilder adds a Probe just
    // when it has one.
    void OnCreate() override { check_(); }

private:
    std::function<void()> check_;
};

// Builds `count` roots named "<scene>.<i>", each with a recorder, a few per step as the budget allows.
class ListBuilder : public SceneBuilder {
public:
    ListBuilder(std::string scene, int count, Journal& journal, std::function<void()> probe)
        : scene_(std::move(scene)), count_(count), journal_(&journal), probe_(std::move(probe)) {}
    // The budget is a number of objects. The count built so far is kept between calls, so each
    // call goes on where the last one stopped, and the result is the share done: 200 of 500 gives
    // 0.4.
    float Step(int budget) override {
        for (; budget > 0 && built_ < count_; --budget, ++built_) {
            const std::string name = scene_ + "." + std::to_string(built_);
            // No hook may run while building: the first root's OnCreate is expected to find the
            // last root, which does not exist yet at this point.
            SceneObject* object = SceneObject::CreateDetached(name);
            if (built_ == 0 && probe_) object->AddComponent<Probe>(probe_);
            object->AddComponent<Recorder>(name, *journal_);
            roots_.push_back(object);
        }
        // An empty scene is complete at once; dividing 0 by 0 would give NaN instead of 1.
        return count_ == 0 ? 1.0f : static_cast<float>(built_) / count_;
    }
    // Moves the list out, so it is meant to be taken once, after the last root has been built.
    std::vector<SceneObject*> TakeRoots() override { return std::move(roots_); }

private:
    std::string scene_;
    int count_, built_ = 0;
    Journal* journal_;
    std::function<void()> probe_;
    std::vector<SceneObject*> roots_;
};

class ListLoader : public SceneLoader {
public:
    explicit ListLoader(Journal& journal) : journal_(&journal) {}
    std::map<std::string, int> sizes;
    // Copied into the builder when a load begins, so it has to be set before that load.
    std::function<void()> probeFirstObject;  // runs in the OnCreate of each scene's first object
    std::unique_ptr<SceneBuilder> Begin(const std::string& path) override {
        // Looks the path up with find, because operator[] would add an unknown path as a scene of
        // size 0 and the load would succeed. The null returned below is what marks the load as
        // failed.
        auto it = sizes.find(path);
        if (it == sizes.end()) {
            Log::Err(path, ": no such scene");
            return nullptr;
        }
        return std::make_unique<ListBuilder>(path, it->second, *journal_, probeFirstObject);
    }

private:
    Journal* journal_;
};

// The recorded hooks of one kind, in order.
Lines Hooks(const Lines& lines, const std::string& hook) {
    Lines out;
    // The size test leaves room for the colon, so the length passed to substr cannot wrap around.
    // For "level.0:Start" and "Start" it is 13 - 5 - 1 = 7, which gives "level.0".
    for (auto& line : lines)
        if (line.size() > hook.size() && line.compare(line.size() - hook.size(), hook.size(), hook) == 0)
            out.push_back(line.substr(0, line.size() - hook.size() - 1));
    return out;
}

// Leaves an effect object behind when destroyed; counts the live ones.
class EffectOnDeath : public Component {
public:
    // Raised in the constructor and lowered in the destructor, so a value above 0 after an unload
    // means that some object was left behind.
    static inline int live = 0;
    EffectOnDeath() { ++live; }
    ~EffectOnDeath() override { --live; }
    bool spawns = true;
    void OnDestroy() override {
        // The effect's own flag is cleared, or each effect would leave another one behind when it
        // is destroyed and the chain would not end.
        if (spawns) SceneObject::Create("effect")->AddComponent<EffectOnDeath>()->spawns = false;
    }
};

// The order of the members matters. The loader takes the journal's address, and the engine is
// declared last so that it is destroyed first, while the loader and the journal that its objects
// write to still exist.
struct World {
    Journal journal;
    ListLoader loader{journal};
    Engine engine;
    World() {
        // "missing" is left out here but listed among the build scenes below, so its index 3 is
        // valid and yet the loader cannot open it.
        loader.sizes = {{"menu", 2}, {"level", 3}, {"big", 500}};
        SceneManager::SetLoader(&loader);
        SceneManager::SetBuildScenes({"menu", "level", "big", "missing"});
    }
};

}  // namespace

TEST(Scene, LoadCreatesAndEnablesTheWholeSceneBeforeAnyStart) {
    World world;
    bool lastFound = false;
    world.loader.probeFirstObject = [&] { lastFound = Engine::Get().FindObject("level.2") != nullptr; };
    Scene* scene = SceneManager::LoadSceneNow(1);
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(lastFound);  // the first object's OnCreate already finds the last one
    EXPECT_EQ(scene->name(), "level");
    EXPECT_EQ(scene->buildIndex(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene(), scene);
    EXPECT_EQ(scene->rootCount(), 3);
    // Each object is created and enabled before the next one is created. The starts are absent
    // here and come with the first step.
    EXPECT_EQ(world.journal.Take(), (Lines{"level.0:Create", "level.0:Enable", "level.1:Create", "level.1:Enable",
                                           "level.2:Create", "level.2:Enable"}));
    world.engine.Step(kFrame);
    EXPECT_EQ(Hooks(world.journal.Take(), "Start"), (Lines{"level.0", "level.1", "level.2"}));
}

TEST(Scene, LoadAtTheEndOfTheFrameReplacesTheSceneButKeepsPersistentObjects) {
    World world;
    SceneManager::LoadSceneNow(0);
    SceneObject* keeper = SceneObject::Create("keeper");
    keeper->AddComponent<Recorder>("keeper", world.journal);
    // The keeper was made in the menu scene, which was active, and would be unloaded with it if it
    // were not moved out here.
    SceneObject::KeepAcrossLoads(keeper);
    // A Ref tests as false once its object is destroyed, so it can still be asked after the load,
    // when a plain pointer would dangle.
    Ref<SceneObject> menuObject = SceneManager::GetActiveScene()->roots().front();
    world.engine.Step(kFrame);
    // Drops the lines of the menu's own start, so that what follows holds the frame of the load
    // alone.
    world.journal.Take();

    SceneManager::LoadScene(1);
    EXPECT_TRUE(menuObject);  // nothing changes until the frame ends
    world.engine.Step(kFrame);
    const Lines lines = world.journal.Take();
    EXPECT_EQ(Hooks(lines, "Destroy"), (Lines{"menu.0", "menu.1"}));
    EXPECT_EQ(Hooks(lines, "Create"), (Lines{"level.0", "level.1", "level.2"}));
    // The new scene arrives at the end of the frame, after the starts of that frame have run.
    EXPECT_TRUE(Hooks(lines, "Start").empty());
    EXPECT_FALSE(menuObject);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "level");
    ASSERT_TRUE(keeper->Alive());
    EXPECT_EQ(keeper->scene(), SceneManager::PersistentScene());
    EXPECT_EQ(SceneManager::LoadedScenes().back(), SceneManager::PersistentScene());

    // New objects go to the new active scene.
    EXPECT_EQ(SceneObject::Create("late")->scene(), SceneManager::GetActiveScene());
}

TEST(Scene, ObjectsMadeWhileASceneUnloadsGoWithIt) {
    World world;
    Scene* menu = SceneManager::LoadSceneNow(0);
    // Its OnDestroy makes a new object in the middle of the unload. That object must go with the
    // old scene and not turn up as a fourth root of the new one.
    menu->roots().front()->AddComponent<EffectOnDeath>();
    SceneManager::LoadScene(1);
    world.engine.Step(kFrame);
    EXPECT_EQ(EffectOnDeath::live, 0);
    EXPECT_EQ(world.engine.FindObject("effect"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->rootCount(), 3);
}

TEST(Scene, BackgroundLoadReportsProgressAndWaitsForActivation) {
    World world;
    SceneManager::LoadSceneNow(0);
    world.engine.asyncBuildBudget = 200;
    auto load = SceneManager::LoadSceneAsync(2);  // 500 objects: three frames of building
    // Has to be cleared before the build completes, or the scene would be activated as soon as it
    // is ready.
    load->allowSceneActivation = false;
    std::vector<float> progress;
    for (int i = 0; i < 5; ++i) {
        world.engine.Step(kFrame);
        progress.push_back(load->progress);
    }
    // Building fills the first 0.9 of the progress: 200 and 400 of 500 objects give 0.4 and 0.8 of
    // it, and the third frame completes it. It then stays at 0.9 until activation is allowed.
    EXPECT_FLOAT_EQ(progress[0], 0.9f * 0.4f);
    EXPECT_FLOAT_EQ(progress[1], 0.9f * 0.8f);
    EXPECT_FLOAT_EQ(progress[2], 0.9f);
    EXPECT_FLOAT_EQ(progress[4], 0.9f);
    EXPECT_FALSE(load->isDone);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "menu");

    load->allowSceneActivation = true;
    world.engine.Step(kFrame);
    EXPECT_TRUE(load->isDone);
    EXPECT_FALSE(load->failed);
    EXPECT_FLOAT_EQ(load->progress, 1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "big");
    EXPECT_EQ(SceneManager::GetActiveScene()->rootCount(), 500);
}

TEST(Scene, LoadsThatCannotHappenFailClearly) {
    World world;
    Scene* before = SceneManager::LoadSceneNow(0);
    LogCapture log;
    // There are four build scenes, so index 9 fails at once, without a frame being stepped, and
    // still returns a load that can be asked.
    auto outside = SceneManager::LoadSceneAsync(9);
    EXPECT_TRUE(outside->isDone);
    EXPECT_TRUE(outside->failed);
    EXPECT_EQ(SceneManager::LoadSceneNow(-1), nullptr);
    // The index is valid, so this failure comes from the loader's null builder and is checked
    // after a step.
    auto unreadable = SceneManager::LoadSceneAsync(3);
    world.engine.Step(kFrame);
    EXPECT_TRUE(unreadable->failed);
    // The failed loads must leave the current scene active.
    EXPECT_EQ(SceneManager::GetActiveScene(), before);
    EXPECT_TRUE(log.Contains("9"));
    EXPECT_TRUE(log.Contains("missing: no such scene"));
}
