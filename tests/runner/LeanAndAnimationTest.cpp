/*
 * Checks how the runner's look follows its movement, by stepping a RunnerRig frame by frame. The
 * first test drags a simulated finger and measures the tilt of a child object; the second changes
 * the forward speed and reads the parameters that reach the animator. Effects show only after
 * frames have passed, so the frame counts between a change and its check are part of each test.
 */
#include <gtest/gtest.h>

#include "RunnerRig.h"
#include "platform/anim/Animator.h"
#include "platform/content/Resources.h"
#include "platform/content/SceneJson.h"
#include "platform/core/Math.h"
#include "runner/AnimatorHandler.h"
#include "runner/LeanMovementDirection.h"
#include "runner/PlayerManager.h"

using runner_test::RunnerRig;

namespace {
// Signed roll (about z) and pitch (about x) of a local rotation, degrees.
float Roll(const glm::quat& q) {
    // Turning the x axis and measuring its angle in the xy plane gives the roll; it is negative
    // when the right side dips.
    const glm::vec3 right = q * engine::kRight;
    return glm::degrees(std::atan2(right.y, right.x));
}
float Pitch(const glm::quat& q) {
    // Same idea with the up axis: a pitch of 10 degrees turns it to (0, cos 10, sin 10), so
    // leaning toward +z is positive.
    const glm::vec3 up = q * engine::kUp;
    return glm::degrees(std::atan2(up.z, up.y));
}
}  // namespace

TEST(LeanMovementDirection, LeansIntoTheDragAndEasesBackWhenTheRunnerStands) {
    RunnerRig rig;
    auto* visual = engine::SceneObject::Create("Visual", &rig.runner->transform());
    auto* lean = visual->AddComponent<LeanMovementDirection>();
    lean->SetSlideMovement(rig.movement);
    lean->leanSpeed = 8;
    // x is the forward pitch, y the sideways roll, whose sign picks the side.
    lean->leanAngle = {10, -20};
    rig.movement->forwardSpeed = 6;
    rig.movement->acceleration = 100;
    // Wide limits, so that the side bounds do not cut a drag short.
    rig.movement->sideLimits = {-50, 50};
    rig.movement->Run();
    rig.Frames(60);
    const glm::quat& tilt = visual->transform().localRotation();
    EXPECT_NEAR(Pitch(tilt), 10, 0.1f) << "running straight leans forward";
    EXPECT_NEAR(Roll(tilt), 0, 0.01f);

    // Drag right, then left, each for a while: the roll follows the drag's side.
    rig.finger.Drag(rig.Now() + 1, {100, 600}, {700, 600}, 40);
    // The roll is read before the extra frames below, since it eases back once the sideways
    // movement ends.
    rig.Frames(30);
    const float rightRoll = Roll(visual->transform().localRotation());
    rig.Frames(15);
    rig.finger.Drag(rig.Now() + 1, {700, 600}, {100, 600}, 40);
    rig.Frames(30);
    const float leftRoll = Roll(visual->transform().localRotation());
    EXPECT_LT(rightRoll, -5) << "a negative angle rolls the head toward +x";
    EXPECT_GT(leftRoll, 5);

    rig.Frames(15);
    lean->inverse = true;
    rig.finger.Drag(rig.Now() + 1, {100, 600}, {700, 600}, 40);
    rig.Frames(30);
    EXPECT_GT(Roll(visual->transform().localRotation()), 5) << "inverse leans the other way";

    rig.Frames(15);
    rig.movement->Run(false, true);  // sliding only, without a drag: no movement at all
    rig.Frames(120);
    // The object was created without a rotation, so its start pose is the identity.
    EXPECT_LT(engine::AngleBetween(visual->transform().localRotation(), glm::quat(1, 0, 0, 0)), 0.5f)
        << "standing still eases back to the start pose";
}

TEST(AnimatorHandler, RunBoolAndPaceFollowTheForwardSpeed) {
    {
        // The inner scope destroys the rig, and the player with it, before the check that Instance
        // is null again.
        RunnerRig rig;
        engine::MountContent(MUZZLE_CONTENT_DIR);
        auto* visual = engine::SceneObject::Create("Visual", &rig.runner->transform());
        auto* animator = visual->AddComponent<engine::Animator>();
        animator->controller = engine::Resources::Load<engine::AnimatorController>("Runner/RunnerController");
        animator->Rebind();
        auto* handler = rig.runner->AddComponent<AnimatorHandler>();
        handler->animator = animator;
        auto* player = rig.runner->AddComponent<PlayerManager>();
        ASSERT_EQ(PlayerManager::Instance.get(), player);
        ASSERT_EQ(player->SlideMovement(), rig.movement);
        ASSERT_EQ(player->AnimatorHandler(), handler);
        rig.movement->forwardSpeed = 8;  // the pace the cycle plays at speed 1
        // The low acceleration shows what the pace is taken from: after one frame RunSpeed is
        // already 1, so it follows the forwardSpeed setting and not a speed still building up.
        rig.movement->acceleration = 1;

        // A forward speed alone is not enough: Run stays false until the movement is started.
        rig.Frames(2);
        EXPECT_FALSE(animator->GetBool("Run"));
        rig.movement->Run();
        rig.Frames(1);
        EXPECT_TRUE(animator->GetBool("Run"));
        EXPECT_FLOAT_EQ(animator->GetFloat("RunSpeed"), 1);
        // 4 of the 8 that count as normal pace gives 4 / 8 = 0.5.
        rig.movement->forwardSpeed = 4;
        rig.Frames(1);
        EXPECT_FLOAT_EQ(animator->GetFloat("RunSpeed"), 0.5f);
        // Zero speed clears the bool although the movement was never told to stop.
        rig.movement->forwardSpeed = 0;
        rig.Frames(1);
        EXPECT_FALSE(animator->GetBool("Run"));
        // The bool changes within a frame, but the state machine needs time to get back to Idle.
        rig.Frames(30);
        EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Idle");

        // Sets both parameters directly, so they are read with no frame in between.
        handler->Animate("Run", true, 2);
        EXPECT_TRUE(animator->GetBool("Run"));
        EXPECT_FLOAT_EQ(animator->GetFloat("RunSpeed"), 2);
    }
    EXPECT_EQ(PlayerManager::Instance.get(), nullptr);
    // Comes after the rig is gone, as its animator used the loaded controller.
    engine::Resources::Clear();
}
