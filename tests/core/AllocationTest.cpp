// The engine's own bookkeeping allocates nothing once a game is running.
#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "platform/core/Engine.h"

using namespace engine;

namespace {

// Leaves a count for both kinds of work the first test drives, delayed calls and parent changes,
// so the test can show that the work really ran while nothing was allocated.
class Counter : public Component {
public:
    int calls = 0, parentChanges = 0;
    void Tick() { ++calls; }
    void OnTransformParentChanged() override { ++parentChanges; }
};

// Starts a routine that lives `frames` frames.
class Waiter : public Component {
public:
    int finished = 0;
    Routine WaitFrames(int frames) {
        for (int i = 0; i < frames; ++i) co_await NextFrame();
        // Reached when the loop runs out, so a routine stopped before that is not counted.
        ++finished;
    }
};

class IMarked {
public:
    virtual ~IMarked() = default;
};
class Marked : public Component, public IMarked {};

// Resets the count and switches counting on around the action alone, so allocations made by the
// setup or by the checks stay out of the result.
long AllocationsOf(const auto& action) {
    allocationCount = 0;
    allocationCounting = true;
    action();
    allocationCounting = false;
    return allocationCount;
}

}  // namespace

TEST(Allocation, SteadyDelayedCallsDeactivationsAndReparentingAllocateNothing) {
    Engine engine;
    SceneObject* a = SceneObject::Create("a");
    SceneObject* b = SceneObject::Create("b");
    SceneObject* child = SceneObject::Create("child", &a->transform());
    SceneObject::Create("grandchild", &child->transform())->AddComponent<Counter>();
    auto* counter = child->AddComponent<Counter>();
    auto frame = [&](int i) {
        counter->Invoke(&Counter::Tick, 0);
        if (i % 3 == 0) counter->InvokeRepeating(&Counter::Tick, 0, 0.01f);
        if (i % 3 == 2) counter->CancelInvoke(&Counter::Tick);
        // Odd frames go under a and even ones under b, so the parent differs from the previous
        // frame's each time and 120 frames give 120 changes.
        child->transform().SetParent(i % 2 ? &a->transform() : &b->transform());
        // In frames 1, 5, 9 and so on the child has just moved under a, so this deactivates it and
        // the grandchild too.
        a->SetActive(i % 4 != 1);
        engine.Step(1.0f / 60);
    };
    for (int i = 0; i < 60; ++i) frame(i);  // the engine's lists reach their size
    const int callsBefore = counter->calls, changesBefore = counter->parentChanges;
    EXPECT_EQ(AllocationsOf([&] {
                  for (int i = 0; i < 120; ++i) frame(i);
              }),
              0);
    EXPECT_GT(counter->calls - callsBefore, 120);
    EXPECT_EQ(counter->parentChanges - changesBefore, 120);
}

TEST(Allocation, RoutinesStartedEveryFrameAllocateNothingOnceTheBusiestMomentHasPassed) {
    Engine engine;
    auto* waiter = SceneObject::Create("waiter")->AddComponent<Waiter>();
    // More routines alive at once than one block of bookkeeping holds, some stopped before they end.
    auto frame = [&](int i) {
        // Lengths stay between 1 and 7 frames: at i = 0 they are 1 to 6, at i = 4 they are 5, 6,
        // 7, 1, 2, 3.
        for (int k = 0; k < 6; ++k) waiter->StartRoutine(waiter->WaitFrames(1 + (i + k) % 7));
        if (i % 5 == 0) waiter->StopRoutine(waiter->StartRoutine(waiter->WaitFrames(3)));
        engine.Step(1.0f / 60);
    };
    for (int i = 0; i < 60; ++i) frame(i);
    const int finishedBefore = waiter->finished;
    EXPECT_EQ(AllocationsOf([&] {
                  for (int i = 0; i < 120; ++i) frame(i);
              }),
              0);
    EXPECT_GT(waiter->finished - finishedBefore, 6 * 110);  // all but those still waiting at either end
}

TEST(Allocation, FirstLookUpOfATypeAllocatesNothing) {
    Engine engine;
    SceneObject* object = SceneObject::Create("object");
    auto* marked = object->AddComponent<Marked>();
    object->AddComponent<Counter>();
    IMarked* found = nullptr;
    // IMarked is local to this file and looked up nowhere else in it, so the engine meets the type
    // for the first time while counting is on.
    EXPECT_EQ(AllocationsOf([&] { found = object->GetComponent<IMarked>(); }), 0);
    EXPECT_EQ(found, static_cast<IMarked*>(marked));
}
