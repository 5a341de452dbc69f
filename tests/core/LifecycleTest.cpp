// The order of the component hooks: creation, enabling, starting, updating and destroying.
#include <gtest/gtest.h>

#include "core/Recorder.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

using namespace engine;
using namespace coretest;
using Lines = std::vector<std::string>;

namespace {

// The lines of one recorder, in order.
Lines Of(const Lines& lines, const std::string& id) {
    Lines out;
    // The id must stand at the very start of the line and be followed by the colon, so "b" does
    // not pick up the lines of an id that merely begins or ends with b.
    for (auto& line : lines)
        if (line.rfind(id + ":", 0) == 0) out.push_back(line);
    return out;
}

// The lines without the fixed steps, for checks where the frame's physics steps are beside the point.
Lines NoFixed(const Lines& lines) {
    Lines out;
    for (auto& line : lines)
        if (line.find(":Fixed") == std::string::npos) out.push_back(line);
    return out;
}

// Reads, in its own OnCreate, what the rest of the world looks like at that moment.
class Prober : public Component {
public:
    // Must be set before the object first becomes active: OnCreate calls it unchecked, and an
    // empty std::function throws.
    std::function<void()> probe;
    void OnCreate() override { probe(); }
};

}  // namespace

TEST(Lifecycle, StartRunsOnceBeforeTheFirstFixedUpdateAndUpdate) {
    Journal journal;
    Engine engine;
    SceneObject* object = SceneObject::Create("object");
    // Create and Enable run inside AddComponent because the object is already active; Start waits
    // for the next frame.
    object->AddComponent<Recorder>("a", journal);
    EXPECT_EQ(journal.Take(), (Lines{"a:Create", "a:Enable"}));

    engine.Step(1.0 / 30);  // long enough for one fixed step in the very first frame
    EXPECT_EQ(journal.Take(), (Lines{"a:Start", "a:Fixed", "a:Update", "a:Late"}));
    // Time left over from a frame carries into the next: the first 1/30 s yields one fixed step,
    // and its remainder plus another 1/30 s yields two.
    engine.Step(1.0 / 30);
    EXPECT_EQ(journal.Take(), (Lines{"a:Fixed", "a:Fixed", "a:Update", "a:Late"}));
}

TEST(Lifecycle, ComponentAddedInsideAFixedStepGetsNoFixedUpdateBeforeItsStart) {
    Journal journal;
    Engine engine;
    SceneObject* spawner = SceneObject::Create("spawner");
    SceneObject* target = SceneObject::Create("target");
    auto* recorder = spawner->AddComponent<Recorder>("spawner", journal);
    bool spawned = false;
    recorder->onFixedUpdate = [&] {
        // The exchange makes the flag true on the first fixed step, so the later steps of the
        // frame do not add another recorder.
        if (!std::exchange(spawned, true)) target->AddComponent<Recorder>("b", journal);
    };
    engine.Step(kFrame);
    engine.Step(0.05);  // three fixed steps; the new component appears in the first
    // Two more fixed steps follow in the frame where b appears, yet b sees neither, because its
    // Start comes after them. The next frame's fixed step is its first.
    EXPECT_EQ(Of(journal.Take(), "b"), (Lines{"b:Create", "b:Enable", "b:Start", "b:Update", "b:Late"}));
    engine.Step(0.02);
    EXPECT_EQ(Of(journal.Take(), "b"), (Lines{"b:Fixed", "b:Update", "b:Late"}));
}

TEST(Lifecycle, ObjectMadeInactiveRunsCreateAtItsFirstActivation) {
    struct Case {
        const char* name;
        bool underInactiveParent;
    };
    // An object is inactive either by its own flag or through its parent. Both must hold back the
    // hooks in the same way, so both cases run the same checks.
    for (const Case& c : {Case{"inactive root", false}, Case{"child of an inactive parent", true}}) {
        SCOPED_TRACE(c.name);
        Journal journal;
        Engine engine;
        SceneObject* shelf = SceneObject::Create("shelf");
        SceneObject* object = nullptr;
        if (c.underInactiveParent) {
            shelf->SetActive(false);
            object = SceneObject::Create("object", &shelf->transform());
        } else {
            object = SceneObject::Create("object");
            object->SetActive(false);
        }
        auto* recorder = object->AddComponent<Recorder>("a", journal);
        engine.StepFrames(3);
        EXPECT_TRUE(journal.Take().empty());
        EXPECT_FALSE(recorder->created());

        (c.underInactiveParent ? shelf : object)->SetActive(true);
        // The hooks run inside SetActive itself, before any frame is stepped.
        EXPECT_EQ(journal.Take(), (Lines{"a:Create", "a:Enable"}));
        engine.Step(kFrame);
        EXPECT_EQ(NoFixed(journal.Take()), (Lines{"a:Start", "a:Update", "a:Late"}));

        // Switching off and on again repeats Disable and Enable, but Create and Start are not run
        // a second time.
        object->SetActive(false);
        object->SetActive(true);
        engine.Step(kFrame);
        EXPECT_EQ(NoFixed(journal.Take()), (Lines{"a:Disable", "a:Enable", "a:Update", "a:Late"}));
    }
}

// A component counts as on when it is enabled itself and its object and all parents are active.
// The hooks run when that combined state changes, not when one of the flags does.
TEST(Lifecycle, EnableAndDisableFollowEveryEffectiveChange) {
    Journal journal;
    Engine engine;
    SceneObject* parent = SceneObject::Create("parent");
    SceneObject* child = SceneObject::Create("child", &parent->transform());
    SceneObject* shelf = SceneObject::Create("shelf");
    shelf->SetActive(false);
    parent->AddComponent<Recorder>("p", journal);
    auto* c = child->AddComponent<Recorder>("c", journal);
    engine.Step(kFrame);
    journal.Take();

    struct Change {
        const char* what;
        std::function<void()> act;
        Lines expected;
    };
    // The order matters: each change starts from the state the ones before it left. Deactivating
    // the child under the inactive parent, for example, is why activating the parent next gives
    // "p:Enable" alone.
    const std::vector<Change> changes = {
        {"disable the component", [&] { c->SetEnabled(false); }, {"c:Disable"}},
        {"disable it again", [&] { c->SetEnabled(false); }, {}},
        {"enable the component", [&] { c->SetEnabled(true); }, {"c:Enable"}},
        {"deactivate the parent", [&] { parent->SetActive(false); }, {"p:Disable", "c:Disable"}},
        {"deactivate the child under the inactive parent", [&] { child->SetActive(false); }, {}},
        {"activate the parent, child still off", [&] { parent->SetActive(true); }, {"p:Enable"}},
        {"activate the child", [&] { child->SetActive(true); }, {"c:Enable"}},
        {"disable the component, then cycle the parent",
         [&] {
             // With c disabled first, cycling its parent changes nothing for c, so the two later
             // lines are about p alone.
             c->SetEnabled(false);
             parent->SetActive(false);
             parent->SetActive(true);
         },
         {"c:Disable", "p:Disable", "p:Enable"}},
        {"enable the component", [&] { c->SetEnabled(true); }, {"c:Enable"}},
        {"move under an inactive object", [&] { child->transform().SetParent(&shelf->transform()); }, {"c:Disable"}},
        {"move back under the active parent",
         [&] { child->transform().SetParent(&parent->transform()); },
         {"c:Enable"}},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.act();
        EXPECT_EQ(journal.Take(), change.expected);
    }
    engine.Step(kFrame);
    EXPECT_EQ(NoFixed(journal.Take()), (Lines{"p:Update", "c:Update", "p:Late", "c:Late"}));  // no second Start
}

TEST(Lifecycle, DisabledComponentIsCreatedButNotStartedUntilEnabled) {
    Journal journal;
    Engine engine;
    SceneObject* object = SceneObject::Create("object");
    // Disabled does not mean inactive: the object is active, so Create still runs, while Enable
    // and Start are held back until SetEnabled(true).
    Recorder* recorder = AddDisabledRecorder(*object, "a", journal);
    EXPECT_EQ(journal.Take(), (Lines{"a:Create"}));
    engine.StepFrames(3);
    EXPECT_TRUE(journal.Take().empty());
    EXPECT_FALSE(recorder->started());

    recorder->SetEnabled(true);
    EXPECT_EQ(journal.Take(), (Lines{"a:Enable"}));
    engine.Step(kFrame);
    EXPECT_EQ(NoFixed(journal.Take()), (Lines{"a:Start", "a:Update", "a:Late"}));
}

TEST(Lifecycle, DestroyWaitsForTheEndOfTheFrameThenDisablesAndDestroysTheSubtree) {
    Journal journal;
    Engine engine;
    SceneObject* object = SceneObject::Create("object");
    SceneObject* child = SceneObject::Create("child", &object->transform());
    auto* a = object->AddComponent<Recorder>("a", journal);
    auto* b = child->AddComponent<Recorder>("b", journal);
    engine.Step(kFrame);
    journal.Take();
    // Taken while both objects exist, so the count after the destroy must be lower by two, the
    // object and its child.
    const size_t alive = engine.ObjectsAlive();

    // References to the object, to components and to a transform must all turn false once the
    // subtree is gone, the child's included although only its parent was destroyed.
    Ref<SceneObject> objectRef = object;
    Ref<Recorder> aRef = a, bRef = b;
    Ref<Transform> childTransform = &child->transform();
    bool aliveInLateUpdate = false;
    // Destroys the object from inside its own component's update, where removing it at once would
    // pull it from under the running frame.
    a->onUpdate = [&] { Destroy(objectRef.get()); };
    a->onLateUpdate = [&] { aliveInLateUpdate = objectRef && bRef; };
    engine.Step(kFrame);

    EXPECT_TRUE(aliveInLateUpdate);
    // The late updates still run for both. Then the whole subtree is disabled before any of it
    // gets Destroy, with the parent ahead of the child in both rounds.
    EXPECT_EQ(NoFixed(journal.Take()),
              (Lines{"a:Update", "b:Update", "a:Late", "b:Late", "a:Disable", "b:Disable", "a:Destroy", "b:Destroy"}));
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(aRef);
    EXPECT_FALSE(bRef);
    EXPECT_FALSE(childTransform);
    // WasSet stays true after the target dies, which tells a reference to something destroyed from
    // one that was never set.
    EXPECT_TRUE(objectRef.WasSet());
    EXPECT_EQ(engine.ObjectsAlive(), alive - 2);
    EXPECT_EQ(engine.FindObject("object"), nullptr);
    engine.Step(kFrame);
    EXPECT_TRUE(journal.Take().empty());
}

TEST(Lifecycle, DestroyedComponentLeavesItsObjectAtTheEndOfTheFrame) {
    Journal journal;
    Engine engine;
    SceneObject* object = SceneObject::Create("object");
    auto* a = object->AddComponent<Recorder>("a", journal);
    auto* b = object->AddComponent<Recorder>("b", journal);
    engine.Step(kFrame);
    journal.Take();

    Destroy(a);
    // GetComponent returns the first match, so it gives a until the frame ends and b after that.
    EXPECT_EQ(object->GetComponent<Recorder>(), a);  // still there until the frame ends
    engine.Step(kFrame);
    EXPECT_EQ(NoFixed(journal.Take()), (Lines{"a:Update", "b:Update", "a:Late", "b:Late", "a:Disable", "a:Destroy"}));
    EXPECT_EQ(object->GetComponent<Recorder>(), b);
    EXPECT_EQ(object->components().size(), 1u);
    EXPECT_TRUE(object->Alive());
}

// Destroy is owed to components whose Create has run. The first case never becomes active, so it
// gets no hooks at all; the second was created on an active object and gets Destroy.
TEST(Lifecycle, DestroyOfAnInactiveObjectRunsOnlyTheHooksItEarned) {
    struct Case {
        const char* name;
        bool activatedBefore;
        Lines expected;
    };
    for (const Case& c : {Case{"never activated", false, {}}, Case{"deactivated", true, {"a:Destroy"}}}) {
        SCOPED_TRACE(c.name);
        Journal journal;
        Engine engine;
        SceneObject* object = SceneObject::Create("object");
        if (!c.activatedBefore) object->SetActive(false);
        object->AddComponent<Recorder>("a", journal);
        // In the second case this runs Disable, whose line is discarded below. No further Disable
        // may appear at the destroy, as the component is already off.
        object->SetActive(false);
        journal.Take();

        Ref<SceneObject> ref = object;
        Destroy(object);
        engine.Step(kFrame);
        EXPECT_EQ(journal.Take(), c.expected);
        EXPECT_FALSE(ref);
    }
}

TEST(Lifecycle, DelayedDestroyCountsScaledTime) {
    for (float scale : {1.0f, 0.5f}) {
        SCOPED_TRACE(scale);
        Engine engine;
        Time::SetTimeScale(scale);
        Ref<SceneObject> object = SceneObject::Create("object");
        Destroy(object.get(), 0.5f);
        // Half a second of scaled time takes 30 frames at scale 1 and 60 at scale 0.5. The object
        // must survive all but the last of them.
        const int frames = static_cast<int>(30 / scale);
        engine.StepFrames(frames - 1);
        EXPECT_TRUE(object);
        engine.Step(kFrame);
        EXPECT_FALSE(object);
    }
}

// When an object's OnCreate runs, the whole subtree being activated (and the whole scene on a load) is already
// active, so looking up children or other objects works there.
TEST(Lifecycle, CreateSeesTheWholeSubtreeActive) {
    Engine engine;
    SceneObject* shelf = SceneObject::Create("shelf");
    // The inactive shelf holds back the prober's OnCreate, which leaves time to set the probe
    // after AddComponent.
    shelf->SetActive(false);
    SceneObject* parent = SceneObject::Create("parent", &shelf->transform());
    SceneObject* child = SceneObject::Create("child", &parent->transform());
    child->AddComponent<Idle>();
    auto* prober = parent->AddComponent<Prober>();
    bool childActive = false;
    Idle* found = nullptr;
    prober->probe = [&] {
        childActive = child->activeInHierarchy();
        found = prober->GetComponentInChildren<Idle>();
    };
    // One call activates parent and child together. The parent's OnCreate runs during it, and by
    // then the child must already count as active and be found by the lookup.
    shelf->SetActive(true);
    EXPECT_TRUE(childActive);
    EXPECT_NE(found, nullptr);
}

namespace {

// Counts its live instances; makes another counted object when destroyed, as effects spawned on death do.
class Spawner : public Component {
public:
    // Shared by all instances across engines, so it must be back at 0 after each engine is gone or
    // the next round would start with a wrong count.
    static inline int live = 0;
    Spawner() { ++live; }
    ~Spawner() override { --live; }
    int generations = 1;
    void OnDestroy() override {
        // The new object gets one generation fewer, which ends the chain: 3 makes 2, 2 makes 1,
        // and 1 makes nothing.
        if (generations > 1) SceneObject::Create("spawned")->AddComponent<Spawner>()->generations = generations - 1;
    }
};

}  // namespace

TEST(Lifecycle, ObjectsMadeWhileTheEngineShutsDownAreDestroyedToo) {
    for (int generations : {3, 1000}) {  // 1000: a spawner that would go on for far too long
        SCOPED_TRACE(generations);
        // Declared outside the inner block so that it is still capturing when the engine's
        // destructor runs at the block's end.
        LogCapture log;
        {
            Engine engine;
            SceneObject* kept = SceneObject::Create("kept");
            // One object is kept across loads and the other is not, so the shutdown has to clear
            // both kinds, along with whatever they create on the way out.
            SceneObject::KeepAcrossLoads(kept);
            kept->AddComponent<Spawner>()->generations = generations;
            SceneObject::Create("plain")->AddComponent<Spawner>()->generations = generations;
            engine.Step(kFrame);
            EXPECT_EQ(Spawner::live, 2);
        }
        EXPECT_EQ(Spawner::live, 0);
        // The short chain ends by itself without an error. The chain of 1000 must be cut off with
        // exactly one error logged, and still leave no instance alive.
        EXPECT_EQ(log.Count(LogLevel::Error), generations > 10 ? 1 : 0);
    }
}

// Ends its own object from inside its update, as the content layer's immediate destroy may.
class SelfDestroyer : public Component {
public:
    // The call is the last statement, so the body uses no member after its own object has been
    // destroyed.
    void OnUpdate() override { Engine::Get().DestroyNow(&gameObject()); }
};

TEST(Lifecycle, DestroyNowInsideAnUpdateLeavesTheOthersRunning) {
    Journal journal;
    Engine engine;
    SceneObject* doomed = SceneObject::Create("doomed");
    doomed->AddComponent<SelfDestroyer>();
    doomed->AddComponent<Recorder>("b", journal);
    SceneObject::Create("other")->AddComponent<Recorder>("c", journal);
    Ref<SceneObject> ref = doomed;
    // Drops the Create and Enable lines, so the check below starts with the frame itself.
    journal.Take();
    engine.Step(kFrame);
    // Both recorders start, but the self-destroyer was added before b on the same object, so b is
    // disabled and destroyed before its turn to update. The other object's c goes on to Update and
    // Late in the same frame.
    EXPECT_EQ(NoFixed(journal.Take()), (Lines{"b:Start", "c:Start", "b:Disable", "b:Destroy", "c:Update", "c:Late"}));
    EXPECT_FALSE(ref);
}
