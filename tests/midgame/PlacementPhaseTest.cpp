/*
 * Plays whole placement phases on the rig and checks what the runner, guns, magazine and tutorial
 * do meanwhile. Automatic and Manual are the same fixture under two names; the mode comes from the
 * autoLocate argument of BuildPlacement. A test builds the scene, calls Collect on the collector
 * to start the phase, and steps frames at 60 per second. Automatic phases end by themselves,
 * manual ones when MidGameApply is applied. Results are read from the live slots, the event stream
 * and the saved ammoPlacingLearned flag.
 */
#include "PlacementRig.h"

namespace {

using BaseAssets::BA;
using Automatic = PlacementRig;
using Manual = PlacementRig;

TEST_F(Automatic, WhileMovingTheRunnerSlowsGunsHoldFireAndTheWeakestSlotsTakeTheStrongerAmmo) {
    BuildPlacement({5, 3, 8, 4}, {6, 2, 9}, 3, true);
    phase->gun1 = &gunA->transform();
    const glm::vec3 gunAt = gunA->transform().position();
    // Shots must exist before the phase, or an unchanged count during it would prove nothing.
    Seconds(1);  // the guns are firing
    const size_t shotsBefore = Shots().size();
    ASSERT_GT(shotsBefore, 0u);

    collector->Collect();
    EXPECT_TRUE(phase->IsActive);
    // Half of the 10 that the rig gives the runner; the full speed is back once the phase ends.
    EXPECT_FLOAT_EQ(runner->forwardSpeed, 5);
    int activeFrames = 0;
    // The cap of 120 frames turns a phase that never ends into a failed check instead of a hang.
    while (phase->IsActive && activeFrames < 120) {
        Frames(1);
        ++activeFrames;
        EXPECT_EQ(Shots().size(), shotsBefore) << "frame " << activeFrames;
    }
    // A wait of 0.2 s, two swaps of 0.1 s and another 0.2 s make 0.6 s, or 36 frames, with two
    // frames of tolerance.
    EXPECT_NEAR(activeFrames / 60.0, 0.2 + 2 * 0.1 + 0.2, 2.0 / 60);
    EXPECT_FLOAT_EQ(runner->forwardSpeed, 10);
    EXPECT_EQ(gunA->transform().position(), gunAt);
    EXPECT_EQ(Live(), (std::vector<float>{5, 6, 8, 9}));
    EXPECT_EQ(Events("swap").size(), 2u);
    const auto leave = Events("collector_leave");
    ASSERT_EQ(leave.size(), 1u);
    // The leave event carries the magazine after the swaps: 6 has replaced 3 and 9 has replaced 4,
    // while 2 was too weak.
    EXPECT_EQ(leave[0]["magazine"], nlohmann::json::parse("[5,6,8,9]"));
    EXPECT_FALSE(BA::SaveData.ammoPlacingLearned) << "automatic swaps teach nothing";
    EXPECT_TRUE(Events("tutorial").empty());
    Seconds(1);
    EXPECT_GT(Shots().size(), shotsBefore);
}

// The count of 9 exceeds the row of three, and the row exceeds the two slots. 5 and 6 fill the
// equal slots from the front and 7 stays behind.
TEST_F(Automatic, MoreBulletsThanTheRowHoldsOrThanSlotsTakeStayWithinBoth) {
    BuildPlacement({1, 1}, {5, 6, 7}, 9, true, false);
    collector->Collect();
    Seconds(2);
    EXPECT_FALSE(phase->IsActive);
    EXPECT_EQ(Live(), (std::vector<float>{5, 6}));
}

// Without swaps the two waits add up to 1.0 s, so the phase is still active after 54 frames and
// over after 66.
TEST_F(Automatic, AllWeakerMakesNoSwapAndEndsAfterTheTwoWaits) {
    BuildPlacement({5, 6}, {1, 2}, 2, true, false);  // the runner stops: waits of 0.5 s
    collector->Collect();
    Seconds(0.9f);
    EXPECT_TRUE(phase->IsActive);
    Seconds(0.2f);
    EXPECT_FALSE(phase->IsActive);
    EXPECT_TRUE(Events("swap").empty());
    EXPECT_EQ(Live(), (std::vector<float>{5, 6}));
}

TEST_F(Manual, ADragWithinReachSwapsDuringTheDragAndTeachesTheTutorial) {
    BuildPlacement({3, 4}, {6, 2, 9}, 3, false);
    int replaced = 0;
    mag1->onReplace.Add([&] { ++replaced; });
    collector->Collect();
    EXPECT_FALSE(runner->forward);
    EXPECT_TRUE(applyButton->activeSelf());
    EXPECT_TRUE(hand->gameObject().activeSelf());
    Seconds(0.6f);  // the row is presented
    EXPECT_TRUE(overlay->activeSelf());

    // The script is keyed by frame number. The drag begins on the next frame, as the current one
    // has already been stepped.
    const int64_t at = engine::Time::frameCount() + 1;
    const glm::vec3 slot = Slot(mag1, 0)->transform().position();
    input->Drag(at, ScreenOf(Row(2)->transform().position()), ScreenOf(slot), 20);
    // After 12 of the 20 drag frames the ammo is still out of reach of the slot; the swap falls
    // within the next nine.
    Frames(12);
    EXPECT_EQ(replaced, 0);
    Frames(9);
    EXPECT_EQ(replaced, 1) << "the swap comes during the drag";
    EXPECT_EQ(Live(), (std::vector<float>{9, 4}));
    // The two values change places: the magazine slot gets 9 and the row keeps the 3 that was
    // there.
    EXPECT_EQ(Row(2)->Value(), 3);
    EXPECT_TRUE(BA::SaveData.ammoPlacingLearned);
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_EQ(Events("tutorial").size(), 2u);

    // Applying is what ends a manual phase: the runner moves again, the button goes, and the leave
    // event reports the swapped magazine.
    MidGameApply::Instance->Apply();
    EXPECT_FALSE(phase->IsActive);
    EXPECT_TRUE(runner->forward);
    EXPECT_FALSE(applyButton->activeSelf());
    ASSERT_EQ(Events("collector_leave").size(), 1u);
    EXPECT_EQ(Events("collector_leave")[0]["magazine"], nlohmann::json::parse("[9,4]"));
}

TEST_F(Manual, DroppedFarAwayItJumpsBackAndCannotBeDraggedAgain) {
    BuildPlacement({3, 4}, {6, 2}, 2, false);
    collector->Collect();
    Seconds(0.6f);
    Ammo* dragged = Row(0);
    const glm::vec3 home = dragged->transform().position();
    const auto* drager = dragged->GetComponent<AmmoDrager>();
    int64_t at = engine::Time::frameCount() + 1;
    input->Drag(at, ScreenOf(home), ScreenOf({6, 0, 20}), 10);  // beyond the z band as well
    Frames(8);
    // The target z of 20 lies outside the band, so z is held at its upper limit while x still
    // follows the pointer.
    EXPECT_NEAR(dragged->transform().position().z, drager->startZ + drager->zLimit.y, 1e-3);
    EXPECT_GT(dragged->transform().position().x, 4);
    // Three frames see the ten-frame drag to its release, and 35 more leave time for the jump
    // back.
    Frames(3 + 35);
    EXPECT_NEAR(glm::distance(dragged->transform().position(), home), 0, 1e-3);
    EXPECT_FALSE(drager->canDrag);

    at = engine::Time::frameCount() + 1;
    // This drag would end right on a slot, so an unmoved ammo and unchanged live values show that
    // canDrag blocks it.
    input->Drag(at, ScreenOf(home), ScreenOf(Slot(mag1, 0)->transform().position()), 10);
    Frames(12);
    EXPECT_NEAR(glm::distance(dragged->transform().position(), home), 0, 1e-3);
    EXPECT_EQ(Live(), (std::vector<float>{3, 4}));
    EXPECT_FALSE(BA::SaveData.ammoPlacingLearned);
}

// Sampling half a second into each turn keeps clear of the moment when the index changes. The
// index wraps after 2, at the row's size, though five bullets arrived and four slots exist.
TEST_F(Manual, TheTutorialHandShowsEachPairInTurnOncePerSecond) {
    BuildPlacement({3, 4, 5, 6}, {6, 7, 8}, 5, false);  // five bullets reached a row of three
    collector->Collect();
    Frames(3);
    ASSERT_TRUE(overlay->activeSelf());
    std::vector<int> shown;
    for (int second = 0; second < 4; ++second) {
        Seconds(0.5f);
        shown.push_back(tutorialHand->ammoIndex);
        Seconds(0.5f);
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 0}));
}

TEST_F(Manual, TheTutorialHandEndsItsSlideWhereTheSlotIsNotWhereItWas) {
    BuildPlacement({3, 4}, {6}, 1, false);
    collector->Collect();
    Frames(2);
    ASSERT_TRUE(overlay->activeSelf());
    // The magazine is still on its way onto the stand while the first slide runs.
    Frames(10);
    mag1->transform().SetPosition(mag1->transform().position() + glm::vec3(2, 1, 3));
    // Together with the 12 frames before, this makes 59, just short of the one-second turn, so the
    // hand is at the end of its slide. It must then be over the slot's new place, not the place
    // where the slide was first aimed.
    Frames(47);
    const glm::vec2 at(tutorialHand->transform().position());
    EXPECT_LT(glm::distance(at, ScreenOf(Slot(mag1, 0)->transform().position())), 3.0f);
}

TEST_F(Manual, ThePhaseHandRestsBesideTheRunnerWhereTheRunnerStops) {
    BuildPlacement({3, 4}, {6}, 1, false);
    runner->transform().SetPosition({2, 0, -8});  // it touched the collector off the middle
    hand->transform().SetParent(&runner->transform());
    // Taken before the phase starts, as an offset from the runner. Checking it against the
    // runner's final place would show an error of 2 in x if the hand had settled by the point of
    // contact.
    const glm::vec3 beside = hand->transform().localPosition();
    collector->Collect();
    Seconds(2);  // the runner has slid to the middle
    EXPECT_NEAR(runner->transform().position().x, 0, 1e-3);
    EXPECT_LT(glm::distance(hand->transform().position(), runner->transform().TransformPoint(beside)), 0.05f);
}

TEST_F(Manual, ApplyingWithoutASwapTakesTheTutorialAwayUnlearned) {
    BuildPlacement({3, 4}, {6}, 1, false);
    collector->Collect();
    Frames(3);
    ASSERT_TRUE(overlay->activeSelf());
    // Ending the phase must hide the overlay as well, but the learned flag stays false because no
    // swap was made by hand.
    MidGameApply::Instance->Apply();
    EXPECT_FALSE(overlay->activeSelf()) << "no hand sliding over the run";
    EXPECT_FALSE(BA::SaveData.ammoPlacingLearned);
}

TEST_F(Manual, OnceLearnedTheTutorialIsNotShownAgain) {
    // Set before the phase starts, as that is when the tutorial decides whether to show. Three
    // frames are enough for the overlay to appear in the tests where the flag is false.
    BA::SaveData.ammoPlacingLearned = true;
    BuildPlacement({3, 4}, {6}, 1, false);
    collector->Collect();
    Frames(3);
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_TRUE(Events("tutorial").empty());
}

}  // namespace
