/*
 * Checks how ItemManager turns store levels, the weapon level and gains during a run into item
 * values, and how the evolution total picks the active gun model and its visible pieces.
 * UpgradeValues holds what was gathered, while CalculatedValues adds the model's base values and
 * clamps the sum. UpdateValues with arguments applies a change within a run; without arguments it
 * stands for a store purchase. BA::SaveData is global, and tests set its starting levels before
 * the first frame, which is where the manager picks them up.
 */
#include <gtest/gtest.h>

#include "WeaponRig.h"

using namespace weapons_test;

namespace {

// Levels go in; the evolution points they add up to and the index of the model these select are
// expected back.
struct StoreCase {
    int weaponLevel;
    int evolutionLevel;
    float evolution;
    int model;
};

class StoreEvolution : public ::testing::TestWithParam<StoreCase> {};

// Models at 0, 100 and 300 evolution points: each store level is a tenth of the way to the next model,
// each weapon level a whole model, and past the next-to-last model the store gives 10000.
TEST_P(StoreEvolution, StoreAndWeaponLevelsChooseTheModel) {
    const StoreCase c = GetParam();
    WeaponRig rig(Models{{0}, {100}, {300}}, {.evolution = c.evolutionLevel});
    BA::SaveData.weaponLevel = c.weaponLevel;
    rig.Frames(1);
    EXPECT_FLOAT_EQ(rig.items->UpgradeValues().Evolution, c.evolution);
    EXPECT_EQ(rig.items->CurrentItemIndex(), c.model);
    EXPECT_EQ(rig.items->CurrentItem(), rig.Model(static_cast<size_t>(c.model)));
    // The last model has no successor, so NextItem is null there.
    EXPECT_EQ(rig.items->NextItem(), c.model < 2 ? rig.Model(static_cast<size_t>(c.model) + 1) : nullptr);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(rig.Model(i)->gameObject().activeSelf(), static_cast<int>(i) == c.model) << "model " << i;
}

// With gaps of 100 and 200 points, a level is worth 10 and then 20. Level 7 gives 70; level 12
// fills the first gap with ten levels and adds two of 20, giving 140; weapon level 1 with store
// level 5 gives 100 + 5 * 20 = 200.
INSTANTIATE_TEST_SUITE_P(Levels, StoreEvolution,
                         ::testing::Values(StoreCase{0, 0, 0, 0}, StoreCase{0, 7, 70, 0}, StoreCase{1, 0, 100, 1},
                                           StoreCase{1, 5, 200, 1}, StoreCase{0, 12, 140, 1}, StoreCase{2, 0, 10000, 2},
                                           StoreCase{5, 3, 10000, 2}));

TEST(ItemManager, CalculatedValuesAddTheModelTheStoreAndTheRunThenClamp) {
    WeaponRig rig(Models{{0, 0.5f, 20, 1}, {100, 0.4f, 30, 2}}, {.damage = 4, .fireRate = 0.05f, .income = 3});
    rig.Frames(1);
    const ItemValues& c = rig.items->CalculatedValues();
    EXPECT_FLOAT_EQ(c.BulletDamage, 4);
    EXPECT_FLOAT_EQ(c.GunDamage, 1);
    // The model's 0.5 plus the store's 0.05. Damage is kept as two values, the store's in
    // BulletDamage and the model's in GunDamage.
    EXPECT_FLOAT_EQ(c.FireRate, 0.55f);
    EXPECT_FLOAT_EQ(c.Range, 20);
    EXPECT_FLOAT_EQ(c.Income, 3);
    // The manager and Item share one object, so the reference c shows every later update without
    // being fetched again.
    EXPECT_EQ(&Item::CalculatedValues(), &c);

    // The arguments are evolution, bullet damage, gun damage, fire rate, range and income, so this
    // makes gun damage 1 + 2, range 20 + 5 and income 3 + 1.
    rig.items->UpdateValues(0, 0, 2, 0, 5, 1);
    EXPECT_FLOAT_EQ(c.GunDamage, 3);
    EXPECT_FLOAT_EQ(c.Range, 25);
    EXPECT_FLOAT_EQ(c.Income, 4);
    // Each of the four values checked below overshoots its upper limit and is cut to it: 1000, 3,
    // 50 and 10.
    rig.items->UpdateValues(0, 2000, 0, 10, 100, 100);
    EXPECT_FLOAT_EQ(c.BulletDamage, 1000);
    EXPECT_FLOAT_EQ(c.FireRate, 3);
    EXPECT_FLOAT_EQ(c.Range, 50);
    EXPECT_FLOAT_EQ(c.Income, 10);
}

TEST(ItemManager, WithEverythingAtZeroTheClampsGiveTheFloor) {
    WeaponRig rig(Models{{0, 0, 0, 0}, {100, 0, 0, 0}}, {.damage = 0, .fireRate = 0, .income = 0});
    rig.Frames(1);
    const ItemValues& c = rig.items->CalculatedValues();
    EXPECT_FLOAT_EQ(c.BulletDamage, 0.5f);
    // The fire rate is the interval between shots, so its floor keeps a gun from firing without
    // pause. Gun damage has no raised floor and may stay 0.
    EXPECT_FLOAT_EQ(c.FireRate, 0.1f);
    EXPECT_FLOAT_EQ(c.Range, 15);
    EXPECT_FLOAT_EQ(c.Income, 1);
    EXPECT_FLOAT_EQ(c.GunDamage, 0);
}

TEST(ItemManager, InRunChangesAreScaledByTheMultipliers) {
    WeaponRig rig(Models{{0, 1}, {100}});
    // The multiplier is negative because a better fire rate is a shorter interval: +2 becomes
    // -0.1, taking the model's 1 down to 0.9.
    rig.items->_valueMultipliers.FireRate = -0.05f;
    rig.Frames(1);
    rig.items->UpdateValues(0, 0, 0, 2, 0, 0);  // a FIRE RATE +2 gate
    EXPECT_FLOAT_EQ(rig.items->UpgradeValues().FireRate, -0.1f);
    EXPECT_FLOAT_EQ(rig.items->CalculatedValues().FireRate, 0.9f);
    // The sum reaches -2.1, which would make the interval negative; the clamp stops it at 0.1.
    for (int i = 0; i < 20; ++i) rig.items->UpdateValues(0, 0, 0, 2, 0, 0);
    EXPECT_FLOAT_EQ(rig.items->CalculatedValues().FireRate, 0.1f);

    BA::SaveData.evoTargetLevel = 5;
    // At target level 5 evolution changes are multiplied by 1.1, so 10 points count as 11.
    rig.items->UpdateValues(10, 0, 0, 0, 0, 0);  // an evolution bullet worth 10
    EXPECT_FLOAT_EQ(rig.items->UpgradeValues().Evolution, 11);
}

TEST(ItemManager, DamageTakenCanMoveTheWeaponBackAModel) {
    WeaponRig rig(Models{{0}, {100}, {300}});
    BA::SaveData.weaponLevel = 1;
    rig.Frames(1);
    ASSERT_EQ(rig.items->CurrentItemIndex(), 1);
    int changes = 0;
    // Added after the first frame, so the model chosen at the level start is not counted here,
    // though the event stream does include it.
    rig.items->ItemChange.Add([&] { ++changes; });
    BA::SaveData.evoTargetLevel = 5;
    // The level factor scales losses as well: 7 * 1.1 takes 7.7 off 100, and 92.3 is below the 100
    // the second model needs.
    rig.items->UpdateValues(-7, 0, 0, 0, 0, 0);
    EXPECT_FLOAT_EQ(rig.items->UpgradeValues().Evolution, 100 - 7 * 1.1f);
    EXPECT_EQ(rig.items->CurrentItemIndex(), 0);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(rig.Model(0)->gameObject().activeSelf());
    EXPECT_FALSE(rig.Model(1)->gameObject().activeSelf());
    EXPECT_EQ(rig.guns->Gun1(), rig.Model(0));
    EXPECT_EQ(rig.items->NextItem(), rig.Model(1));
    EXPECT_EQ(rig.Count("model"), 2);  // the level start, then the step back
    EXPECT_NE(rig.events.back().find("\"index\":0"), std::string::npos);
}

// Gate gains in gun damage and range survive a purchase in the store; fire rate and income do not.
TEST(ItemManager, AStorePurchaseKeepsGunDamageAndRangeGains) {
    WeaponRig rig(Models{{0}, {100}}, {.fireRate = 0.05f, .income = 2});
    rig.Frames(1);
    int menu = 0, inGame = 0, any = 0;
    rig.items->MenuUpgrade.Add([&] { ++menu; });
    rig.items->InGameUpgrade.Add([&] { ++inGame; });
    rig.items->Upgrade.Add([&] { ++any; });
    // Adds 0.2 to the fire rate and 5 to income, both of which the purchase on the next line
    // replaces with the store's own 0.05 and 2.
    rig.items->UpdateValues(0, 0, 3, 0.2f, 4, 5);
    rig.items->UpdateValues();
    const ItemValues& u = rig.items->UpgradeValues();
    EXPECT_FLOAT_EQ(u.GunDamage, 3);
    EXPECT_FLOAT_EQ(u.Range, 4);
    EXPECT_FLOAT_EQ(u.FireRate, 0.05f);
    EXPECT_FLOAT_EQ(u.Income, 2);
    // Each form of UpdateValues raises its own event, and both raise Upgrade, hence 2.
    EXPECT_EQ(menu, 1);
    EXPECT_EQ(inGame, 1);
    EXPECT_EQ(any, 2);
}

TEST(ItemManager, RewardedLevelsRaiseTheRecord) {
    WeaponRig rig(Models{{0}, {100}, {300}});
    rig.Frames(1);
    int targetChanges = 0;
    // The event is static, so the handler must be removed before the local counter it refers to is
    // gone.
    const auto token = ItemManager::OnEvolutionTargetChange.Add([&] { ++targetChanges; });
    rig.items->UpgradeEvoTargetLevel();
    ItemManager::OnEvolutionTargetChange.Remove(token);
    EXPECT_EQ(BA::SaveData.evoTargetLevel, 1);
    EXPECT_EQ(targetChanges, 1);
    // The new weapon level takes effect at once; no frame has to pass before the model changes.
    rig.items->UpgradeWeaponLevel();
    EXPECT_EQ(BA::SaveData.weaponLevel, 1);
    EXPECT_EQ(rig.items->CurrentItemIndex(), 1);
}

// Pieces show at each quarter of the way to the next model (25, 50, 75 points here), several at once
// when the evolution jumps; the third piece is the last one shown one by one.
TEST(ItemManager, PiecesShowAsEvolutionGrows) {
    WeaponRig rig(Models{{0}, {100}});
    rig.Frames(1);
    Gun* gun = rig.Model(0);
    auto shown = [&] {
        int n = 0;
        for (const auto& piece : gun->pieces) n += piece->gameObject().activeSelf() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(shown(), 0);
    // 30 points pass only the first mark at 25.
    rig.items->UpdateValues(30, 0, 0, 0, 0, 0);
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(gun->BaseValues().PieceIndex, 1);
    // The total of 80 passes both 50 and 75 in one call. PieceIndex stops at 2 although three
    // pieces are shown, so it is not a count of visible pieces.
    rig.items->UpdateValues(50, 0, 0, 0, 0, 0);
    EXPECT_EQ(shown(), 3);
    EXPECT_EQ(gun->BaseValues().PieceIndex, 2);
    // The second gun is updated even while it is hidden, so it looks right as soon as the guns are
    // doubled.
    EXPECT_EQ(rig.SecondModel(0)->BaseValues().PieceIndex, 2);  // the second gun keeps pace
}

TEST(Gun, ActivatePieceOnAVisiblePieceIsSilentAndKeepsTheIndex) {
    WeaponRig rig(Models{{0}, {100}});
    rig.Frames(1);
    Gun* gun = rig.Model(0);
    engine::AudioSource* pieceSound = rig.sounds->soundList[0].source.get();
    gun->ActivatePiece();
    EXPECT_TRUE(pieceSound->isPlaying());
    EXPECT_EQ(gun->BaseValues().PieceIndex, 1);
    // Stopped by hand, so a sound heard after the next ActivatePiece could only come from that
    // call.
    pieceSound->Stop();
    // PieceIndex is 1, so this is the piece the next call would reveal; finding it visible, the
    // call leaves index and sound alone.
    gun->pieces[1]->gameObject().SetActive(true);
    gun->ActivatePiece();
    EXPECT_FALSE(pieceSound->isPlaying());
    EXPECT_EQ(gun->BaseValues().PieceIndex, 1);
}

TEST(Gun, ThePieceTweenSettlesScaleAndBlendShape) {
    WeaponRig rig(Models{{0}, {100}});
    rig.Frames(1);
    Gun* gun = rig.Model(0);
    // Read before ActivatePiece, which enlarges the piece to 1.25 times its size straight away and
    // lets the tween bring it back.
    const glm::vec3 before = gun->pieces[0]->transform().localScale();
    gun->ActivatePiece();
    EXPECT_FLOAT_EQ(gun->pieces[0]->transform().localScale().x, before.x * 1.25f);
    // 90 frames are one and a half seconds, enough for the tween to finish.
    rig.Frames(90);
    EXPECT_NEAR(gun->pieces[0]->transform().localScale().x, before.x, 1e-4f);
    EXPECT_FLOAT_EQ(gun->pieces[0]->GetBlendShapeWeight(0), 0);
}

TEST(ItemManager, WithPiecesAllAtOnceTheModelShowsWhole) {
    WeaponRig rig(Models{{0}, {100}});
    // The override must be in place before the first frame, since nothing else runs between it and
    // the checks.
    engine::AbTest::SetOverride("Gun=yes");
    rig.Frames(1);
    for (const auto& piece : rig.Model(0)->pieces) EXPECT_TRUE(piece->gameObject().activeSelf());
    EXPECT_TRUE(rig.Model(0)->allActivated);
}

TEST(ItemManager, TheLastModelShowsAllItsPieces) {
    WeaponRig rig(Models{{0}, {100}});
    // Weapon level 1 starts on the second of two models. With no next model there is no distance
    // to take quarters of, so the pieces are shown from the start.
    BA::SaveData.weaponLevel = 1;
    rig.Frames(1);
    for (const auto& piece : rig.Model(1)->pieces) EXPECT_TRUE(piece->gameObject().activeSelf());
}

}  // namespace
