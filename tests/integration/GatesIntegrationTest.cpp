// Gates on the Sandbox level: shot, read, passed, blocked by planks.
#include "integration/GameSession.h"

#include "economy/ValueManager.h"
#include "platform/content/Resources.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Text.h"
#include "util/ScaleAnimation.h"
#include "weapons/Gate.h"
#include "weapons/ItemManager.h"
#include "weapons/PlankManager.h"

using BaseAssets::BA;
using integration::SandboxRun;

namespace {

// The first pair of gates stands at z = 14: DAMAGE +2 on the left, FIRE RATE -3 on the right.
constexpr float kFirstPair = 14;
constexpr float kLeftLane = -2.0f;  // the gun in the right hand then shoots the middle of the left gate
constexpr float kRightLane = 1.45f;

// Reads through the singleton on each call, so a value copied before a step and another read after
// it show what that step changed.
const ItemValues& Calculated() { return ItemManager::Instance->CalculatedValues(); }

// Loads the material by its content path. The tests compare the result with a panel's
// sharedMaterial by pointer, so they check that the gate uses this very asset and not a copy that
// looks the same.
engine::Material* GateMaterial(const char* name) {
    return engine::Resources::Load<engine::Material>(std::string("Gates/Materials/") + name);
}

TEST(GatesOnTheRoad, AGateShotNTimesShowsItsValueAndPassingItRaisesTheGunDamage) {
    SandboxRun run;
    ASSERT_TRUE(run.Play());
    Gate* gate = run.Find<Gate>("Damage Gate 14");
    ASSERT_TRUE(gate);
    int hits = 0;
    // Subscribed before the runner moves, so no change of the gate's value is missed. The handler
    // writes to the local counter by reference, and the starting value is read on the next line,
    // while the count is still zero.
    gate->CheckChanges.Add([&](Gate&) { ++hits; });
    const float start = gate->Value();

    // Stops at z = 12.5, short of the gate: shots have reached it, but it has not been passed, so
    // its growth can be checked apart from its reward.
    ASSERT_TRUE(run.RunTo(kFirstPair - 1.5f, kLeftLane));
    ASSERT_GT(hits, 0);
    // Growth is linear in the hits. With a start of 2, an Addition of 1 and 5 hits, for example,
    // the gate must stand at 7 and its label must read "+7". The cast below drops any fraction, so
    // 7.5 would also be expected as "+7".
    const float value = start + static_cast<float>(hits) * gate->Addition();
    EXPECT_EQ(gate->Value(), value);
    EXPECT_EQ(gate->transform().Find("Label/Value")->gameObject().GetComponent<engine::Text>()->text,
              "+" + std::to_string(static_cast<int>(value)));
    EXPECT_EQ(gate->transform().Find("Panel")->gameObject().GetComponent<engine::Renderer>()->sharedMaterial(),
              GateMaterial("Good"));
    EXPECT_TRUE(gate->transform().Find("Label/Icon/Up")->gameObject().activeSelf());
    EXPECT_FALSE(gate->transform().Find("Label/Icon/Down")->gameObject().activeSelf());

    // Taken after the shooting check and before the pass, so the difference measured below comes
    // from the gate alone.
    const float gunDamageBefore = Calculated().GunDamage;
    const float multiplier = ItemManager::Instance->ValueMultipliers().GunDamage;
    ASSERT_TRUE(run.RunTo(kFirstPair + 1, kLeftLane));
    // The gate's value is read again here instead of reusing the local from z = 12.5, because
    // shots may still have raised it over the last stretch. The gun gains that final value times
    // the multiplier.
    EXPECT_FLOAT_EQ(Calculated().GunDamage, gunDamageBefore + multiplier * gate->Value());
    ASSERT_EQ(run.Events("gate_pass").size(), 1u);
    EXPECT_EQ(run.Events("gate_pass")[0]["gate"], "Damage Gate 14");
    run.Run(30);
    EXPECT_LT(gate->transform().localScale().x, 0.01f);  // vanished
}

TEST(GatesOnTheRoad, ANegativeGateShowsItsMinusInTheBadColourAndLowersTheFireRateInterval) {
    SandboxRun run;
    ASSERT_TRUE(run.Play());
    Gate* gate = run.Find<Gate>("FireRate Gate 14");
    ASSERT_TRUE(gate);
    // Checked before the runner sets off, since shots would raise the value and change the label.
    EXPECT_EQ(gate->transform().Find("Label/Value")->gameObject().GetComponent<engine::Text>()->text, "-3");
    EXPECT_EQ(gate->transform().Find("Panel")->gameObject().GetComponent<engine::Renderer>()->sharedMaterial(),
              GateMaterial("Bad"));
    EXPECT_TRUE(gate->transform().Find("Label/Icon/Down")->gameObject().activeSelf());

    const float fireRateBefore = ItemManager::Instance->UpgradeValues().FireRate;
    ASSERT_TRUE(run.RunTo(kFirstPair + 1, kRightLane));
    // Read after the pass, so it includes every hit on the way. A gate raised from -3 to -1, for
    // example, must change the upgrade by -1 times the multiplier.
    const float passed = gate->Value();
    EXPECT_GT(passed, -3);  // shot on the way
    EXPECT_FLOAT_EQ(ItemManager::Instance->UpgradeValues().FireRate,
                    fireRateBefore + ItemManager::Instance->ValueMultipliers().FireRate * passed);
    const ItemValues& base = ItemManager::Instance->CurrentItem()->BaseValues();
    // The calculated rate is base plus upgrade, held between 0.1 and 3. With a base of 0.5 and an
    // upgrade of -0.6 the sum is -0.1, and the expected rate is 0.1.
    EXPECT_FLOAT_EQ(Calculated().FireRate,
                    std::clamp(base.FireRate + ItemManager::Instance->UpgradeValues().FireRate, 0.1f, 3.0f));
}

TEST(GatesOnTheRoad, OfTwoNeighbouringGatesTouchedAtOnceOnlyTheFirstIsTaken) {
    SandboxRun run;
    ASSERT_TRUE(run.Play());
    Gate* left = run.Find<Gate>("Damage Gate 14");
    Gate* right = run.Find<Gate>("FireRate Gate 14");
    // Held by value, so this snapshot stays as it was while the run changes the live upgrades.
    const ItemValues before = ItemManager::Instance->UpgradeValues();
    ASSERT_TRUE(run.RunTo(kFirstPair + 1, 0));  // between the two: the runner touches both
    ASSERT_EQ(run.Events("gate_pass").size(), 1u);
    const ItemValues after = ItemManager::Instance->UpgradeValues();
    const bool tookLeft = after.GunDamage != before.GunDamage;
    const bool tookRight = after.FireRate != before.FireRate;
    // For two bools, being unequal means that exactly one gate paid: neither none nor both.
    EXPECT_NE(tookLeft, tookRight);
    // A taken gate is either still shrinking or already below full size. Comparing with tookLeft
    // checks both directions: the gate that paid goes away and the other one stays whole.
    EXPECT_EQ(left->scaleDown->animating || left->transform().localScale().x < 1, tookLeft);
    EXPECT_EQ(right->scaleDown->animating || right->transform().localScale().x < 1, tookRight);
}

TEST(GatesOnTheRoad, PlanksKeepAGateFromGrowingAndPayingUntilTheyAreShotAway) {
    SandboxRun run;
    ASSERT_TRUE(run.Play());
    // INCOME +1 at z = 36 behind six planks: too many to shoot away on the approach.
    Gate* income = run.Find<Gate>("Income Gate 36");
    ASSERT_TRUE(income && income->Blocked());
    const float incomeBefore = ItemManager::Instance->UpgradeValues().Income;
    // Runs past the gate at z = 36, so it has had its chance to pay by the time of the checks.
    ASSERT_TRUE(run.RunTo(37, kRightLane));
    EXPECT_TRUE(income->Blocked());
    EXPECT_LT(income->plankManager->Health(), 6);  // shot at, but still standing
    // Still exactly the starting value, although the health check above shows that shots did land:
    // the planks took them and the gate did not grow.
    EXPECT_EQ(income->Value(), 1);
    EXPECT_EQ(ItemManager::Instance->UpgradeValues().Income, incomeBefore);
    // Other gates may have been passed on the way, so the test looks for this name and does not
    // demand an empty list.
    for (const auto& pass : run.Events("gate_pass")) EXPECT_NE(pass["gate"], "Income Gate 36");

    // MONEY +10 at z = 94 behind three planks: shot away, then the gate grows and pays.
    Gate* money = run.Find<Gate>("Money Gate 94");
    ASSERT_TRUE(money && money->Blocked());
    // The same run goes on from z = 37, so the events of the earlier gates are still in the
    // stream.
    ASSERT_TRUE(run.RunTo(95, kLeftLane));
    EXPECT_FALSE(money->Blocked());
    EXPECT_FALSE(money->plankManager->gameObject().activeSelf());
    EXPECT_GT(money->Value(), 10);
    run.Run(90);  // the coins fly to the counter
    bool paid = false;
    // Each money event from a gate overwrites the flag, so the last one decides. Its amount must
    // equal the grown value, not the 10 the gate began with.
    for (const auto& m : run.Events("money"))
        if (m["source"] == "gate") paid = m["amount"].get<float>() == money->Value();
    EXPECT_TRUE(paid);
}

TEST(SandboxLevel, TheDeveloperPanelLoadsIt) {
    SandboxRun run(true);
    BaseAssets::LevelManager::templateOverride.clear();  // start on the record's level
    ASSERT_TRUE(run.InMenu());
    ASSERT_TRUE(BaseAssets::LevelManager::currentLevel);
    EXPECT_EQ(BaseAssets::LevelManager::currentLevel->name(), "Level 1");
    ASSERT_TRUE(run.Tap("Menu/Settings Button"));
    ASSERT_TRUE(run.Tap("Settings/Card/Developer"));
    ASSERT_TRUE(run.Tap("Dev/Card/Sandbox"));
    // Waits for the load to begin before asking for the menu, so that the InMenu call below
    // concerns the level being loaded and not the one being left.
    ASSERT_TRUE(run.RunUntil([] { return BA::gameStatus == BA::GameStatus::Load; }, 60));
    ASSERT_TRUE(run.InMenu());
    EXPECT_EQ(BaseAssets::LevelManager::currentLevel->name(), "Sandbox");
    EXPECT_TRUE(run.Find<Gate>("Damage Gate 14"));
}

}  // namespace
