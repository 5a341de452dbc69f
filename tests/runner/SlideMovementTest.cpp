/*
 * Steps an engine frame by frame and checks how SlideMovement moves, clamps, animates and turns a
 * runner. A test builds its own RunnerRig, sets the movement's fields, calls Run(forward, slide)
 * and then reads the position after a known number of frames. Touches are scheduled at absolute
 * frame numbers, so they have to be queued before the frames that play them. Steps last 1/60 s
 * unless a test passes its own. AnimatedRunner adds an animator to the rig and records the
 * OnChange calls.
 */
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RunnerRig.h"
#include "platform/anim/Animator.h"
#include "platform/content/Resources.h"
#include "platform/content/SceneJson.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "runner/AnimatorHandler.h"
#include "runner/PlayerManager.h"
#include "runner/SpeedOverride.h"

using runner_test::RunnerRig;

TEST(SlideMovement, RampsUpFromStandstillOnceThenStartsAtFullSpeed) {
    RunnerRig rig;
    rig.movement->forwardSpeed = 10;
    rig.movement->acceleration = 2;  // a reaches 1 after 0.5 s of movement
    rig.Frames(3, 0.125);
    EXPECT_EQ(rig.Position().z, 0) << "idle until Run";

    rig.movement->Run();
    std::vector<float> steps;
    for (int i = 0; i < 6; ++i) {
        const float before = rig.Position().z;
        rig.Frames(1, 0.125);
        steps.push_back(rig.Position().z - before);
    }
    // A full-speed frame covers 10 * 0.125 = 1.25 and a grows by 2 * 0.125 = 0.25 a frame, so the
    // first four steps are 0.25, 0.5, 0.75 and 1 times 1.25. These numbers are exact in binary,
    // which is why plain equality works here.
    EXPECT_EQ(steps, (std::vector<float>{0.3125f, 0.625f, 0.9375f, 1.25f, 1.25f, 1.25f}));

    rig.movement->Run(false, false);
    const float stoppedAt = rig.Position().z;
    rig.Frames(4, 0.125);
    EXPECT_EQ(rig.Position().z, stoppedAt);
    rig.movement->Run();
    rig.Frames(1, 0.125);
    EXPECT_EQ(rig.Position().z - stoppedAt, 1.25f) << "a second start does not ramp up again";
    EXPECT_EQ(rig.Position().y, 0);
}

TEST(SlideMovement, SlidingKeepsTheRunnerWithinItsSideLimitsUnderAnyDrag) {
    RunnerRig rig;
    rig.runner->transform().SetPosition({5, 0, 0});
    rig.movement->Run(false, true);
    rig.Frames(1);
    EXPECT_EQ(rig.Position().x, 2) << "outside the limits: onto the nearer one on the first sliding frame";

    // A drag to the left edge that would carry the runner far past the lower limit.
    rig.finger.Drag(rig.Now() + 1, {700, 600}, {0, 600}, 10);
    // The drag spans 700 px, or 7 units, so from x = 2 it would end at -5. Twelve frames cover its
    // ten and leave slack.
    rig.Frames(12);
    EXPECT_EQ(rig.Position().x, -2);

    // Random presses, jumps and releases, some of them off the screen.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(-400, 1100);
    std::uniform_int_distribution<int> frames(1, 6);
    int64_t frame = rig.Now() + 1;
    for (int drag = 0; drag < 40; ++drag) {
        const int length = frames(random);
        rig.finger.Drag(frame, {x(random), 600}, {x(random), 300}, length);
        // The random gap of one to six frames starts the next drag at least one frame after the
        // length of this one.
        frame += length + frames(random);
    }
    // Steps singly so that a limit broken for just one frame in the middle of a drag is caught.
    while (rig.Now() < frame) {
        rig.Frames(1);
        ASSERT_GE(rig.Position().x, -2);
        ASSERT_LE(rig.Position().x, 2);
    }

    rig.movement->Run(true, false);  // without sliding nothing clamps x
    rig.runner->transform().SetPosition({3, 0, 0});
    rig.Frames(1);
    EXPECT_EQ(rig.Position().x, 3);
}

TEST(SlideMovement, TheDragMovesTheRunnerBySensitivityPerUnitOfDelta) {
    RunnerRig rig;
    rig.movement->sensitivity = 1.5f;
    rig.movement->Run(false, true);
    // 40 px make 0.4 units of delta, and times 1.5 that is 0.6. The sensitivity differs from the
    // rig's 1 so that a missing factor would show.
    rig.finger.Press(rig.Now() + 1, {360, 600}).Move(rig.Now() + 2, {400, 600}).Release(rig.Now() + 3);
    rig.Frames(4);
    EXPECT_FLOAT_EQ(rig.Position().x, 40 * 0.01f * 1.5f);
}

namespace {
// A runner with the shipped animator controller on its visual.
struct AnimatedRunner {
    RunnerRig rig;
    engine::Animator* animator = nullptr;
    std::vector<std::string> changes;

    AnimatedRunner() {
        engine::MountContent(MUZZLE_CONTENT_DIR);
        auto* visual = engine::SceneObject::Create("Visual", &rig.runner->transform());
        animator = visual->AddComponent<engine::Animator>();
        animator->controller = engine::Resources::Load<engine::AnimatorController>("Runner/RunnerController");
        animator->Rebind();
        rig.movement->animator = animator;
        rig.movement->hasAnimation = true;
        rig.movement->movingAnimationName = "Run";
        rig.movement->stoppingAnimationName = "Idle";
        rig.movement->forwardSpeed = 6;
        rig.movement->acceleration = 1;
        auto* handler = rig.runner->AddComponent<AnimatorHandler>();
        handler->animator = animator;
        rig.runner->AddComponent<PlayerManager>();
        // to_string turns the flags into digits, forward first: "11" is running and sliding, "01"
        // is sliding alone.
        rig.movement->OnChange.Add(
            [this](bool f, bool s) { changes.push_back(std::to_string(f) + std::to_string(s)); });
    }
    // The body runs before the members are destroyed, so the resources are cleared while the rig's
    // engine still exists.
    ~AnimatedRunner() { engine::Resources::Clear(); }
    // During a blend the state being entered counts, so a switch is visible on the frame it starts
    // rather than when the blend ends.
    std::string Showing() const {
        return animator->IsInTransition(0) ? animator->GetNextAnimatorStateInfo(0).name
                                           : animator->GetCurrentAnimatorStateInfo(0).name;
    }
};
}  // namespace

TEST(SlideMovement, ZeroSpeedSwitchesToSlidingOnlyWithTheStoppingAnimation) {
    AnimatedRunner r;
    // Stops here if the controller did not load, since the constructor does not check it.
    ASSERT_TRUE(r.animator->controller);
    r.rig.movement->Run();
    r.rig.Frames(20);
    EXPECT_EQ(r.Showing(), "Run");
    EXPECT_TRUE(r.animator->GetBool("Run"));
    EXPECT_EQ(r.changes, std::vector<std::string>{"11"});

    r.rig.movement->forwardSpeed = 0;
    r.rig.Frames(1);
    EXPECT_FALSE(r.rig.movement->forward);
    EXPECT_TRUE(r.rig.movement->slide);
    EXPECT_EQ(r.Showing(), "Idle");
    EXPECT_FALSE(r.animator->GetBool("Run"));
    r.rig.Frames(2);
    EXPECT_EQ(r.changes, (std::vector<std::string>{"11", "01", "01", "01"})) << "repeated while the speed stays at 0";
}

TEST(SlideMovement, AZoneOfSpeedZeroStopsTheRunForGood) {
    RunnerRig rig;
    rig.engine.System<engine::PhysicsSystem>();
    auto* body = rig.runner->AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    rig.runner->AddComponent<engine::CapsuleCollider>()->radius = 0.4f;
    auto* zone = engine::SceneObject::Create("Slow Zone");
    // The box spans z 2.5 to 3.5, so a capsule of radius 0.4 reaches it at about z = 2.1. At 0.1
    // units a frame the 90 frames below would otherwise carry the runner to 9.
    zone->transform().SetPosition({0, 0, 3});
    auto* box = zone->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = {4, 4, 1};
    zone->AddComponent<SpeedOverride>()->speed = 0;

    rig.movement->forwardSpeed = 6;
    rig.movement->acceleration = 60;  // full speed from the first frame
    rig.movement->Run();
    rig.Frames(90);
    EXPECT_FALSE(rig.movement->forward) << "stopped inside the zone";
    const float stoppedAt = rig.Position().z;
    EXPECT_GT(stoppedAt, 2);
    EXPECT_LT(stoppedAt, 4);

    rig.runner->transform().SetPosition({0, 0, 10});  // out of the zone: the override clears
    rig.Frames(30);
    EXPECT_FALSE(rig.movement->forward) << "leaving the zone does not start the run again";
    rig.movement->Run();
    rig.Frames(10);
    EXPECT_NEAR(rig.Position().z, 10 + 6 * 10 / 60.0f, 1e-3f) << "the zone's speed no longer applies";
}

TEST(SlideMovement, TheLookTransformTurnsTowardTheMovingDirectionAndBackWhenStill) {
    RunnerRig rig;
    auto* look = engine::SceneObject::Create("Look", &rig.runner->transform());
    rig.movement->LookRotation(&look->transform(), 1000);  // factor clamps to 1: it turns at once
    rig.movement->forwardSpeed = 6;
    rig.movement->acceleration = 100;
    rig.movement->Run();
    rig.Frames(2);
    EXPECT_LT(engine::AngleBetween(look->transform().rotation(), glm::quat(1, 0, 0, 0)), 0.01f)
        << "without lookRotation nothing turns";

    rig.movement->lookRotation = true;
    // The finger stays down for the rest of the test. The 40 px move is 0.4 units sideways beside
    // 0.1 forward in a frame, so the facing must lean to x and still keep some z.
    rig.finger.Press(rig.Now() + 1, {300, 600}).Move(rig.Now() + 2, {340, 600});
    rig.Frames(2);
    const glm::vec3 facing = look->transform().forward();
    EXPECT_GT(facing.x, 0.1f) << "turned toward the drag";
    EXPECT_GT(facing.z, 0.1f);

    rig.movement->Run(false, false);
    rig.movement->Run(false, true);
    rig.Frames(2);  // the finger is still down but not moving: no movement at all
    EXPECT_EQ(rig.movement->MovingDirection(), glm::vec3(0));
    EXPECT_LT(engine::AngleBetween(look->transform().rotation(), glm::quat(1, 0, 0, 0)), 0.01f);
}
