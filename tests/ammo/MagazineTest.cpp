/*
 * Checks the magazines as the rest of the game uses them: firing through the live slots, the
 * seating of slots in holders, and the changes to slot values. Each group of tests is the same rig
 * under another name, which only sets the suite the tests are listed in. A test builds the scene,
 * then either lets the guns fire over a number of frames or calls the magazine directly, and
 * compares slots, holders and shot events. Changes are made to the first magazine, and the second
 * is expected to follow.
 */
#include <cmath>
#include <limits>

#include "MagazineRig.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"

using BaseAssets::BA;

namespace {

using Firing = MagazineRig;

TEST_F(Firing, TheGunFiresTheLiveSlotsInOrderAndStartsOverAfterTheLast) {
    Build({5, 7, 9}, 6);
    ASSERT_EQ(gunA->Magazine(), mag1);
    EXPECT_TRUE(mag1->Active());
    EXPECT_FALSE(mag2->Active());
    BA::gameStatus = BA::GameStatus::Playing;
    // The interval is 0.5 s, 30 frames, and one spare frame per shot absorbs rounding. 155 frames
    // last 2.6 s, enough for five shots and too short for a sixth.
    Frames(5 * 31);
    const auto shots = Shots();
    ASSERT_EQ(shots.size(), 5u);
    const int slots[] = {0, 1, 2, 0, 1};
    const float values[] = {5, 7, 9, 5, 7};
    for (size_t i = 0; i < shots.size(); ++i) {
        EXPECT_EQ(shots[i].gun, 1);
        EXPECT_EQ(shots[i].slot, slots[i]) << "shot " << i;
        EXPECT_EQ(shots[i].value, values[i]) << "shot " << i;
    }
    // Five shots over three live slots leave the index at 5 % 3 = 2; the mirrors are not fired
    // from.
    EXPECT_EQ(mag1->BulletIndex(), 2);
    EXPECT_TRUE(mag1->Relocating());  // no load clip here to clear it
    mag1->Loaded();
    EXPECT_FALSE(mag1->Relocating());
}

TEST_F(Firing, DoubledGunsFireOutOfPhaseEachFromItsOwnMagazine) {
    Build({5, 7, 9}, 3);
    BA::gameStatus = BA::GameStatus::Playing;
    guns->DoubleGun();
    ASSERT_EQ(gunA2->Magazine(), mag2);
    EXPECT_TRUE(mag2->Active());
    // Changed after doubling, so the second gun's shots show whether its magazine picks up the new
    // value.
    mag1->ChangeAmmo(Slot(mag1, 1), 8);  // the second magazine follows the first
    Frames(4 * 31);
    const auto shots = Shots();
    // In 124 frames each gun fires about four times; out of phase, one of the eight may still be
    // due, hence at least seven.
    ASSERT_GE(shots.size(), 7u);
    const float values[] = {5, 8, 9};
    // The next slot expected from each gun, indexed by gun number; entry 0 is unused because guns
    // count from 1.
    int next[3] = {0, 0, 0};
    for (size_t i = 0; i < shots.size(); ++i) {
        // The second gun fires first, so it owns the even places in the list.
        EXPECT_EQ(shots[i].gun, i % 2 == 0 ? 2 : 1) << "the guns alternate, shot " << i;
        const int gun = shots[i].gun;
        EXPECT_EQ(shots[i].slot, next[gun]) << "gun " << gun;
        EXPECT_EQ(shots[i].value, values[next[gun]]);
        next[gun] = (next[gun] + 1) % 3;
    }
}

TEST_F(Firing, TheLoadPlaysFasterForFasterFireBetweenOnceAndThreeTimes) {
    Build({1, 2}, 2);
    auto* animator = mag1->gameObject().AddComponent<engine::Animator>();
    mag1->animator = animator;
    mag1->defaultAnimationSpeed = 2;
    // Dividing each speed by the default of 2 gives the factor: 3 for 0.25, 1.5 for 0.5 and 1 for
    // 1. The rows agree with 0.75 / interval held between 1 and 3, so 0.1 gives no more than 0.25,
    // and 3 no less than 1.
    const struct { float interval, speed; } cases[] = {{0.25f, 6}, {1, 2}, {0.5f, 3}, {0.1f, 6}, {3, 2}};
    for (const auto& c : cases) {
        // Written straight into the calculated values, so LoadAmmo meets exactly this interval
        // without any upgrade arithmetic.
        items->_calculatedValues.FireRate = c.interval;
        mag1->LoadAmmo();
        EXPECT_FLOAT_EQ(animator->speed, c.speed) << "interval " << c.interval;
    }
}

TEST_F(Firing, TheMagazineFollowsItsGunsHolderButNotInThePlacementPhase) {
    Build({1, 2}, 2);
    gunA->transform().SetPosition({3, 1, 10});
    // Following happens during a frame, so the new position shows only after a step.
    Frames(1);
    EXPECT_EQ(mag1->transform().position(), gunA->MagHolder()->position());
    mag1->MidGameStart();
    gunA->transform().SetPosition({0, 1, 20});
    Frames(1);
    // The place from before the phase: the gun at (3, 1, 10) plus the holder's offset (0.2, 0.1,
    // -0.4). The gun's move to z 20 is ignored until the phase ends.
    EXPECT_EQ(mag1->transform().position(), glm::vec3(3.2f, 1.1f, 9.6f));
    mag1->MidGameEnd();
    Frames(1);
    EXPECT_EQ(mag1->transform().position(), gunA->MagHolder()->position());
}

TEST_F(Firing, TheSlotsCollidersAreOffInTheMenuAndOnFromTheStartOfTheRun) {
    // Must come before Build, which adds the boxes.
    slotColliders = true;
    Build({1, 2}, 3);
    // Covers every entry of both magazines, mirrors included. A missing box ends only this lambda
    // and not the whole test.
    auto collidersOn = [&](bool on) {
        for (Magazine* m : {mag1, mag2})
            for (const auto& ammo : m->ammos) {
                const auto* box = ammo->GetComponent<engine::BoxCollider>();
                ASSERT_NE(box, nullptr);
                EXPECT_EQ(box->enabled(), on) << ammo->gameObject().name();
            }
    };
    collidersOn(false);
    // The run is started through GamePlay here, not by writing the status as the firing tests do,
    // and the colliders are checked one frame later.
    BaseAssets::BA::GamePlay();
    Frames(1);
    collidersOn(true);
}

using Seating = MagazineRig;

TEST_F(Seating, TheNextSlotComesFirstAndTheFiredOnesFillTheLastHoldersBackwards) {
    Build({1, 2, 3, 4}, 8);
    // Each load moves the index on by one without a shot, so two loads count slots 0 and 1 as
    // fired.
    mag1->LoadAmmo();
    mag1->LoadAmmo();
    ASSERT_EQ(mag1->BulletIndex(), 2);
    // A changed scale makes it visible that re-seating sets it back to 1.
    Slot(mag1, 5)->transform().SetLocalScale(glm::vec3(0.5f));
    mag1->Relocate();
    // Entries from the index on move up by it: entry 2 takes holder 0 and entry 7 holder 5. The
    // fired ones fill up from the back, entry 0 in holder 7 and entry 1 in holder 6.
    const int expected[8] = {7, 6, 0, 1, 2, 3, 4, 5};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(HolderOf(mag1, i), expected[i]) << "entry " << i;
        EXPECT_EQ(Slot(mag1, i)->transform().localPosition(), glm::vec3(0));
        EXPECT_EQ(Slot(mag1, i)->transform().localScale(), glm::vec3(1));
    }

    mag1->MidGameStart();  // every entry back in its own holder, and no re-seating meanwhile
    mag1->LoadAmmo();
    mag1->Relocate();
    for (int i = 0; i < 8; ++i) EXPECT_EQ(HolderOf(mag1, i), i);
    mag1->MidGameEnd();
    mag1->Relocate();
    // The load made during the phase still counted: the index is now 3, so entry 3 comes first.
    EXPECT_EQ(HolderOf(mag1, 3), 0);
}

using SlotValues = MagazineRig;

TEST_F(SlotValues, ActivatingAGunRaisesTheLiveSlotsToTheBulletDamage) {
    Build({10, 15}, 4, 0.5f, 12);
    EXPECT_EQ(ValuesOf(mag1), (std::vector<float>{10, 15, 10, 15}));
    // The new gun lifts 10 to the bullet damage of 12 but leaves 15 alone; taking a gun never
    // lowers a slot.
    items->UpdateValues(100, 0, 0, 0, 0, 0);  // evolves to model 1
    ASSERT_EQ(items->CurrentItem(), gunB);
    EXPECT_EQ(mag1->currentGun.get(), gunB);
    EXPECT_EQ(ValuesOf(mag1), (std::vector<float>{12, 15, 12, 15}));
    EXPECT_EQ(ValuesOf(mag2), (std::vector<float>{12, 15, 12, 15}));
    EXPECT_EQ(Shown(Slot(mag2, 2)), "12");
}

TEST_F(SlotValues, AnOfferRaisesTheLastOfTheWeakestSlotsWhenItIsStronger) {
    Build({5, 3, 3, 8}, 8);
    // Slots 1 and 2 both hold 3, and the later one wins the tie.
    EXPECT_EQ(mag1->FindLowestAmmoIndex(), 2);
    EXPECT_TRUE(manager->ChangeAmmo(4));
    EXPECT_EQ(ValuesOf(mag1), (std::vector<float>{5, 3, 4, 8, 5, 3, 4, 8}));
    EXPECT_EQ(ValuesOf(mag2), ValuesOf(mag1));
    // The weakest left is the 3 in slot 1, and an equal offer is not stronger, so nothing changes.
    EXPECT_FALSE(manager->ChangeAmmo(3));
    EXPECT_EQ(ValuesOf(mag1), (std::vector<float>{5, 3, 4, 8, 5, 3, 4, 8}));
    EXPECT_EQ(mag1->LowestAmmo(), Slot(mag1, 1));

    mag1->ammoRepeat = 0;  // no live slots: the first entry answers
    EXPECT_EQ(mag1->FindLowestAmmoIndex(), 0);
}

TEST_F(SlotValues, SlotsShowTheirValueAndTheLookOfItsRange) {
    Build({1}, 2);
    const struct {
        float value;
        const char* text;
        int look;
    } cases[] = {{0, "0", 0}, {9.94f, "9.9", 0}, {10, "10", 1}, {12.5f, "12.5", 1}, {50, "50", 1}, {-3, "-3", 1}};
    for (const auto& c : cases) {
        mag1->ChangeAmmo(Slot(mag1, 0), c.value);
        // A live slot, its mirror and both counterparts in the second magazine must agree.
        for (Ammo* a : {Slot(mag1, 0), Slot(mag1, 1), Slot(mag2, 0), Slot(mag2, 1)}) {
            EXPECT_EQ(Shown(a), c.text) << c.value;
            EXPECT_EQ(ShownLook(a), c.look) << c.value;
            EXPECT_EQ(a->CurrentShell(), a->Shells()[c.look].get());
        }
    }
}

// A reset also lowers: the 30 falls to 14 once the upgrade is bought, whereas activating a gun
// only raises.
TEST_F(SlotValues, TheStartAndEveryUpgradeBoughtResetTheLiveSlotsToTheBulletDamage) {
    Build({5, 30}, 4, 0.5f, 12);
    EXPECT_EQ(startValues, (std::vector<float>{12, 12, 12, 12}));
    items->_upgradeValues.BulletDamage = 14;
    items->UpdateValues();
    EXPECT_EQ(ValuesOf(mag1), (std::vector<float>{14, 14, 14, 14}));
    EXPECT_EQ(ValuesOf(mag2), (std::vector<float>{14, 14, 14, 14}));
}

TEST_F(SlotValues, TheRewardedRaiseStaysBetweenNothingAndTheBulletDamageLimit) {
    // 99.5 stays above every weakest value in the table, so slot 0 is the one raised each time and
    // slot 1 must never change.
    Build({1, 99.5f}, 4);
    const struct {
        float weakest, raise, expected;
    } cases[] = {{95, 10, 100}, {-20, 10, 0}, {40, 10, 50}, {40, -60, 0}};
    for (const auto& c : cases) {
        mag1->ChangeAmmo(Slot(mag1, 0), c.weakest);
        manager->ChangeAmmoRv(c.raise);
        // 12 frames are the pause of 0.2 s, and 6 more land inside the punch, where the scale has
        // changed but the value has not.
        Frames(12 + 6);  // the pause, and into the punch
        EXPECT_EQ(Slot(mag1, 0)->Value(), c.weakest) << "not before the punch has ended";
        EXPECT_NE(Slot(mag1, 2)->transform().localScale(), glm::vec3(1)) << "the copy punches too";
        Frames(30);
        EXPECT_EQ(ValuesOf(mag1), (std::vector<float>{c.expected, 99.5f, c.expected, 99.5f})) << c.weakest;
        EXPECT_EQ(Slot(mag2, 0)->Value(), c.expected);
        EXPECT_EQ(Slot(mag1, 0)->transform().localScale(), glm::vec3(1));
    }
}

}  // namespace
