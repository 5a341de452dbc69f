// Timed routines and delayed calls.
#include <gtest/gtest.h>

#include "core/Recorder.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

using namespace engine;
using namespace coretest;
using Lines = std::vector<std::string>;

namespace {

// A host for routines and delayed calls that writes what happens to a journal.
class Host : public Component {
public:
    // Keeps a plain pointer, so the journal must outlive the host. The tests declare the journal
    // before the engine, and locals are destroyed in reverse order.
    explicit Host(Journal& journal) : journal_(&journal) {}

    // The suffix is the frame in which the note was made: "done@30" means frame 30, and "@0" means
    // before the first step.
    void Note(const std::string& what) { journal_->Add(what + "@" + std::to_string(Time::frameCount())); }
    std::function<void()> onUpdate, onLateUpdate;
    void OnUpdate() override {
        // Calling an empty std::function throws, and most tests leave these hooks unset.
        if (onUpdate) onUpdate();
    }
    void OnLateUpdate() override {
        if (onLateUpdate) onLateUpdate();
    }

    // Delayed-call targets.
    int pings = 0, pongs = 0;
    void Ping() {
        ++pings;
        Note("ping");
    }
    void Pong() { ++pongs; }
    // Cancels the repeating call from within that very call, so the engine has to cope with its
    // entry going away while it runs.
    void PingOnce() {
        Ping();
        CancelInvoke(&Host::PingOnce);
    }

    // Set from what StartRoutine returns, but the routine has already run up to its first wait by
    // then. A Counter that stops itself through this handle therefore needs a stopAt above 1.
    RoutineHandle handle;

private:
    Journal* journal_;
};

// Notes when the awaited condition let it go on.
Routine AfterWait(Host* host, WaitAwaiter wait, std::string name) {
    // The awaiter and the name are parameters taken by value, so they are kept in the coroutine
    // frame while the routine is suspended.
    co_await wait;
    host->Note(name);
}

// Counts the frames it lives through; stops itself after `stopAt` counts when asked to.
Routine Counter(Host* host, int* count, int stopAt, bool stopAll) {
    while (true) {
        // Counts before waiting, so the start itself gives 1 and n further frames give n + 1. A
        // stopAt of -1 is not reached, as the count starts at 0 and rises.
        ++*count;
        if (*count == stopAt) {
            if (stopAll) host->StopAllRoutines();
            else host->StopRoutine(host->handle);
        }
        // After stopping itself the routine still runs on to this wait; it is from here that it
        // must not be resumed.
        co_await NextFrame();
    }
}

Routine Child(Host* host, float seconds) {
    host->Note("child begins");
    // With zero seconds no wait is reached and the child runs through without suspending, although
    // it is still a coroutine.
    if (seconds > 0) co_await Wait(seconds);
    host->Note("child ends");
}

Routine Parent(Host* host, float childSeconds) {
    host->Note("parent begins");
    co_await Child(host, childSeconds);
    host->Note("parent goes on");
    co_await Child(host, childSeconds);
    host->Note("parent ends");
}

// Sets a flag when the routine's frame is freed.
struct FrameGuard {
    bool* freed;
    ~FrameGuard() { *freed = true; }
};

Routine Guarded(Host* host, bool* freed, bool* resumed) {
    // A local of a coroutine lives in its frame, so destroying the frame while it is suspended at
    // the wait runs this destructor, even though the line after the wait is not reached.
    FrameGuard guard{freed};
    co_await Wait(0.1f);
    *resumed = true;
}

}  // namespace

TEST(Routine, WaitsResumeAtTheRightFrame) {
    struct Case {
        const char* name;
        float timeScale;
        // A function and not an awaiter, so that each one is made inside the loop, after the
        // engine and the time scale of its case are set up.
        std::function<WaitAwaiter()> wait;
        int frame;  // the frame in which the routine goes on; frames are 1/60 s
    };
    // At normal speed 0.5 s takes 30 frames of 1/60 s. At half speed each frame adds 1/120 s of
    // scaled time, so it takes 60, while the waits in real time stay at 30 whatever the scale,
    // even at 0.
    const std::vector<Case> cases = {
        {"Wait counts scaled time", 1, [] { return Wait(0.5f); }, 30},
        {"Wait at half speed", 0.5f, [] { return Wait(0.5f); }, 60},
        {"Wait of zero still waits a frame", 1, [] { return Wait(0); }, 1},
        {"WaitRealtime ignores the time scale", 0.25f, [] { return WaitRealtime(0.5f); }, 30},
        {"WaitRealtime while paused", 0, [] { return WaitRealtime(0.5f); }, 30},
        {"NextFrame", 1, [] { return NextFrame(); }, 1},
        {"WaitFixed waits for the first fixed step", 1, [] { return WaitFixed(); }, 2},
        {"WaitEndOfFrame", 1, [] { return WaitEndOfFrame(); }, 1},
        {"WaitUntil", 1, [] { return WaitUntil([] { return Time::frameCount() >= 5; }); }, 5},
        {"WaitWhile", 1, [] { return WaitWhile([] { return Time::frameCount() < 7; }); }, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal journal;
        Engine engine;
        Time::SetTimeScale(c.timeScale);
        auto* host = SceneObject::Create("host")->AddComponent<Host>(journal);
        host->StartRoutine(AfterWait(host, c.wait(), "done"));
        // Stops one frame short of the expected one, where nothing may have been noted yet. For
        // cases that end in frame 1 this steps no frame and checks the start alone.
        engine.StepFrames(c.frame - 1);
        EXPECT_TRUE(journal.lines().empty());
        // Steps past the expected frame, so a late or repeated note would show up in the
        // comparison.
        engine.StepFrames(3);
        EXPECT_EQ(journal.Take(), (Lines{"done@" + std::to_string(c.frame)}));
    }
}

TEST(Routine, ScaledWaitHoldsWhilePausedAndGoesOnAfter) {
    Journal journal;
    Engine engine;
    auto* host = SceneObject::Create("host")->AddComponent<Host>(journal);
    host->StartRoutine(AfterWait(host, Wait(0.5f), "done"));
    // 15 frames use up 0.25 s. The 100 paused frames add no scaled time but still count as frames,
    // and the other 0.25 s takes 15 more: 15 + 100 + 15 = 130.
    engine.StepFrames(15);
    Time::SetTimeScale(0);
    engine.StepFrames(100);
    EXPECT_TRUE(journal.lines().empty());
    Time::SetTimeScale(1);
    engine.StepFrames(20);
    EXPECT_EQ(journal.Take(), (Lines{"done@130"}));
}

TEST(Routine, WaitsInsideTheFrameRunInTheirPhase) {
    Journal journal;
    Engine engine;
    auto* host = SceneObject::Create("host")->AddComponent<Host>(journal);
    bool started = false;
    host->onUpdate = [&] {
        host->Note("update");
        // The exchange returns the old value, so the first update goes on to start the three
        // routines and later updates leave here.
        if (std::exchange(started, true)) return;
        host->StartRoutine(AfterWait(host, NextFrame(), "next frame"));
        host->StartRoutine(AfterWait(host, WaitEndOfFrame(), "end of frame"));
        host->StartRoutine(AfterWait(host, WaitFixed(), "fixed step"));
    };
    host->onLateUpdate = [&] { host->Note("late"); };
    engine.Step(kFrame);
    // The wait for the end of the frame ends in the frame it began in, after the late update; the
    // other two carry over to the next frame.
    EXPECT_EQ(journal.Take(), (Lines{"update@1", "late@1", "end of frame@1"}));
    engine.Step(kFrame);  // the first fixed step comes in frame 2, before its update
    // Shows the order within a frame: fixed steps, updates, routines waiting for a frame, late
    // updates.
    EXPECT_EQ(journal.Take(), (Lines{"fixed step@2", "update@2", "next frame@2", "late@2"}));
}

TEST(Routine, FixedWaitResumesInsideTheFixedStep) {
    Journal journal;
    Engine engine;
    auto* host = SceneObject::Create("host")->AddComponent<Host>(journal);
    bool inFixed = false;
    struct Probe {
        // The flag comes in as a parameter, so the pointer is copied into the coroutine frame and
        // stays valid after the call returns.
        static Routine Run(bool* inFixed) {
            co_await WaitFixed();
            *inFixed = Time::inFixedStep() && Time::deltaTime() == Time::fixedDeltaTime();
        }
    };
    host->StartRoutine(Probe::Run(&inFixed));
    // Two frames, because the first fixed step falls in the second one.
    engine.StepFrames(2);
    EXPECT_TRUE(inFixed);
}

TEST(Routine, AwaitedChildRoutineRunsToItsEndBeforeTheParentGoesOn) {
    Journal journal;
    Engine engine;
    auto* host = SceneObject::Create("host")->AddComponent<Host>(journal);
    // StartRoutine runs the parent, and the child it awaits, up to the first real wait before it
    // returns, hence the notes at frame 0.
    host->StartRoutine(Parent(host, 0.5f));
    EXPECT_EQ(journal.Take(), (Lines{"parent begins@0", "child begins@0"}));
    engine.StepFrames(30);
    // The parent goes on in the very frame its child ends, so nested waits do not drift.
    EXPECT_EQ(journal.Take(), (Lines{"child ends@30", "parent goes on@30", "child begins@30"}));
    // The second child began in frame 30, so its 0.5 s end in frame 60 and the parent finishes
    // with it.
    engine.StepFrames(30);
    EXPECT_EQ(journal.Take(), (Lines{"child ends@60", "parent ends@60"}));
}

TEST(Routine, ChildThatNeverWaitsLetsTheParentGoOnAtOnce) {
    Journal journal;
    Engine engine;
    auto* host = SceneObject::Create("host")->AddComponent<Host>(journal);
    // With no wait anywhere the whole chain ends inside StartRoutine, and no frame has to be
    // stepped.
    host->StartRoutine(Parent(host, 0));
    EXPECT_EQ(journal.Take(), (Lines{"parent begins@0", "child begins@0", "child ends@0", "parent goes on@0",
                                     "child begins@0", "child ends@0", "parent ends@0"}));
}

TEST(Routine, StopsWhenTheHostObjectIsDeactivatedButNotWhenOnlyTheComponentIsDisabled) {
    struct Case {
        const char* name;
        std::function<void(Host&, SceneObject& parent)> act;
        bool keepsRunning;
    };
    // What counts is whether the object is active, by itself or through its parent. The last case
    // shows that activating it again does not bring back a routine that was stopped.
    const std::vector<Case> cases = {
        {"component disabled", [](Host& h, SceneObject&) { h.SetEnabled(false); }, true},
        {"object deactivated", [](Host& h, SceneObject&) { h.gameObject().SetActive(false); }, false},
        {"parent deactivated", [](Host&, SceneObject& p) { p.SetActive(false); }, false},
        {"object deactivated and activated again",
         [](Host& h, SceneObject&) {
             h.gameObject().SetActive(false);
             h.gameObject().SetActive(true);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal journal;
        Engine engine;
        SceneObject* parent = SceneObject::Create("parent");
        auto* host = SceneObject::Create("host", &parent->transform())->AddComponent<Host>(journal);
        int count = 0;
        host->StartRoutine(Counter(host, &count, -1, false));
        engine.StepFrames(3);
        // One count at the start and three frames make 4. Three more frames make 7 if the routine
        // lives on.
        EXPECT_EQ(count, 4);
        c.act(*host, *parent);
        engine.StepFrames(3);
        EXPECT_EQ(count, c.keepsRunning ? 7 : 4);
    }
}

TEST(Routine, StartOnAnInactiveObjectIsRefusedWithAWarning) {
    Journal journal;
    Engine engine;
    SceneObject* object = SceneObject::Create("sleeper");
    auto* host = object->AddComponent<Host>(journal);
    object->SetActive(false);
    LogCapture log;
    int count = 0;
    // The returned handle tests as false. The count stays 0, so calling Counter by itself runs
    // none of its body; that is left to StartRoutine.
    EXPECT_FALSE(host->StartRoutine(Counter(host, &count, -1, false)));
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(log.Contains("sleeper"));
}

TEST(Routine, StopFromInsideTheRoutine) {
    for (bool stopAll : {false, true}) {
        SCOPED_TRACE(stopAll ? "StopAllRoutines" : "StopRoutine");
        Journal journal;
        Engine engine;
        auto* host = SceneObject::Create("host")->AddComponent<Host>(journal);
        auto* neighbour = SceneObject::Create("neighbour")->AddComponent<Host>(journal);
        int count = 0, sibling = 0, other = 0;
        // The counts come at the start, in frame 1 and in frame 2, so the third one, which stops
        // the routine, falls in frame 2, when the handle is already set.
        host->handle = host->StartRoutine(Counter(host, &count, 3, stopAll));
        host->StartRoutine(Counter(host, &sibling, -1, false));
        neighbour->StartRoutine(Counter(neighbour, &other, -1, false));
        engine.StepFrames(5);
        EXPECT_EQ(count, 3);
        EXPECT_EQ(sibling, stopAll ? 2 : 6);  // stopped in frame 2 before its own turn of that frame
        // StopAllRoutines reaches the routines of its own host; the neighbour runs on to 1 + 5 = 6
        // either way.
        EXPECT_EQ(other, 6);
    }
}

TEST(Routine, StoppingAParentStopsTheChildItAwaits) {
    Journal journal;
    Engine engine;
    auto* host = SceneObject::Create("host")->AddComponent<Host>(journal);
    RoutineHandle parent = host->StartRoutine(Parent(host, 0.5f));
    engine.StepFrames(10);
    // The child is 10 frames into its 30 here. Stopping it along with the parent means that
    // neither "child ends" nor "parent goes on" turns up in the 60 frames that follow.
    host->StopRoutine(parent);
    engine.StepFrames(60);
    EXPECT_EQ(journal.Take(), (Lines{"parent begins@0", "child begins@0"}));
}

TEST(Routine, RoutineOfADestroyedHostIsNeverResumedAndItsFrameIsFreed) {
    struct Case {
        const char* name;
        bool destroyObject;
    };
    for (const Case& c : {Case{"object destroyed", true}, Case{"component destroyed", false}}) {
        SCOPED_TRACE(c.name);
        Journal journal;
        Engine engine;
        auto* host = SceneObject::Create("host")->AddComponent<Host>(journal);
        bool freed = false, resumed = false;
        host->StartRoutine(Guarded(host, &freed, &resumed));
        if (c.destroyObject) Destroy(&host->gameObject());
        else Destroy(host);
        // The routine waits 0.1 s, or 6 frames, so 20 frames would have resumed it had it outlived
        // its host.
        engine.StepFrames(20);
        EXPECT_FALSE(resumed);
        EXPECT_TRUE(freed);
    }
}

TEST(Invoke, CallsAfterTheDelayInScaledTime) {
    for (float scale : {1.0f, 0.5f}) {
        SCOPED_TRACE(scale);
        Journal journal;
        Engine engine;
        Time::SetTimeScale(scale);
        auto* host = SceneObject::Create("host")->AddComponent<Host>(journal);
        host->Invoke(&Host::Ping, 0.5f);
        EXPECT_TRUE(host->IsInvoking(&Host::Ping));
        engine.StepFrames(200);
        // 0.5 s of scaled time take 30 / 1 = 30 or 30 / 0.5 = 60 frames. The 200 frames go far
        // beyond both, so a second call would be seen as well.
        EXPECT_EQ(journal.Take(), (Lines{"ping@" + std::to_string(static_cast<int>(30 / scale))}));
        EXPECT_FALSE(host->IsInvoking(&Host::Ping));
    }
}

TEST(Invoke, RepeatsAtItsRateUntilCancelled) {
    Journal journal;
    Engine engine;
    auto* host = SceneObject::Create("host")->AddComponent<Host>(journal);
    // The first call comes after 6 frames and the next ones 15 frames apart: 6, 21, 36, 51. The
    // one after that, in frame 66, lies beyond the 60 frames stepped.
    host->InvokeRepeating(&Host::Ping, 0.1f, 0.25f);
    host->InvokeRepeating(&Host::Pong, 0.1f, 0.25f);
    engine.StepFrames(60);
    EXPECT_EQ(journal.Take(), (Lines{"ping@6", "ping@21", "ping@36", "ping@51"}));

    host->CancelInvoke(&Host::Ping);
    EXPECT_FALSE(host->IsInvoking(&Host::Ping));
    EXPECT_TRUE(host->IsInvoking(&Host::Pong));
    engine.StepFrames(30);
    EXPECT_TRUE(journal.Take().empty());
    // Cancelling one method leaves the other running: four calls up to frame 60, then those of
    // frames 66 and 81.
    EXPECT_EQ(host->pongs, 6);

    // Without an argument all delayed calls of the component are cancelled.
    host->CancelInvoke();
    EXPECT_FALSE(host->IsInvoking());
    engine.StepFrames(30);
    EXPECT_EQ(host->pongs, 6);
}

TEST(Invoke, RepeatingCallCancelledFromInsideItself) {
    Journal journal;
    Engine engine;
    auto* host = SceneObject::Create("host")->AddComponent<Host>(journal);
    // A delay of zero still means the next frame, so the first call comes in frame 1; without the
    // cancel more would follow within the 30 frames.
    host->InvokeRepeating(&Host::PingOnce, 0, 0.1f);
    engine.StepFrames(30);
    EXPECT_EQ(journal.Take(), (Lines{"ping@1"}));
}

TEST(Invoke, KeepsRunningWhileInactiveAndStopsWhenDestroyed) {
    Journal journal;
    Engine engine;
    auto* host = SceneObject::Create("host")->AddComponent<Host>(journal);
    // The repeats count from the due time, not from the frame of the call: due at 0, 0.1 and 0.2
    // s, they come in frames 1, 6 and 12.
    host->InvokeRepeating(&Host::Ping, 0, 0.1f);
    // Unlike routines, delayed calls go on while the object is inactive.
    host->gameObject().SetActive(false);
    // Ends one frame before the call due in frame 12, so that call falls in the same step as the
    // destroy below.
    engine.StepFrames(11);
    EXPECT_EQ(journal.Take(), (Lines{"ping@1", "ping@6"}));
    host->gameObject().SetActive(true);
    Destroy(&host->gameObject());
    engine.Step(kFrame);  // the call due in this frame still comes before the end-of-frame destroy
    EXPECT_EQ(journal.Take(), (Lines{"ping@12"}));
    engine.StepFrames(30);
    EXPECT_TRUE(journal.Take().empty());
}
