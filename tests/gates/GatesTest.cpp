/*
 * Drives gates, planks, gun gates and the level-based gate switcher inside a small real engine,
 * calling their methods directly rather than moving a runner or firing bullets. The fixture sets
 * up level limits and a value manager before each test, then builds gates on demand, and the tests
 * compare value, label, tint, icons and money after each call. The save data and the A/B overrides
 * are static and shared by the whole process, so they are reset both before and after each test.
 * The label, panel and icon pointers are overwritten by every new gate, so they describe the
 * latest one only.
 */
#include <string>

#include <gtest/gtest.h>

#include "economy/ValueManager.h"
#include "framework/BA.h"
#include "framework/LevelScript.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/sdk/AbTest.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "util/ScaleAnimation.h"
#include "weapons/Gate.h"
#include "weapons/GateChangerByLevel.h"
#include "weapons/GateColorizer.h"
#include "weapons/GateDoubleGun.h"
#include "weapons/GateMultiShot.h"
#include "weapons/GateSignIcon.h"
#include "weapons/GateText.h"
#include "weapons/GunManager.h"
#include "weapons/Plank.h"
#include "weapons/PlankManager.h"

using BaseAssets::BA;
using engine::SceneObject;

namespace {

// Three clearly different colours, so a panel's colour alone tells which of the three sign cases
// the gate took.
const engine::Color kGood{0, 1, 0, 1}, kBad{1, 0, 0, 1}, kNeutral{1, 1, 1, 1};

class Gates : public ::testing::Test {
protected:
    // GoogleTest constructs the fixture first, so the engine member is already running when
    // objects are created here.
    void SetUp() override {
        BA::ResetAll();
        engine::AbTest::Reset();
        engine::AbTest::SetOverride("Limit=yes");
        SceneObject* managers = SceneObject::Create("Managers");
        // The object stays inactive until its fields are filled in, so that anything the
        // components do on activation already finds the limits and the value list.
        managers->SetActive(false);
        limits = managers->AddComponent<BaseAssets::LevelScript>();
        // The three limits differ from each other, so a gate held to another spec's limit would
        // end on a visibly wrong number.
        limits->_fireRateLimit = 8;
        limits->_rangeLimit = 30;
        limits->_gunDamageLimit = 40;
        values = managers->AddComponent<ValueManager>();
        // One default entry is enough here: the money tests read 0 from it before a payment and
        // the paid sum afterwards.
        values->ValueList.resize(1);
        managers->SetActive(true);
    }
    // Runs while the engine member still exists, since fixture members are destroyed only after
    // TearDown returns.
    void TearDown() override {
        BA::ResetAll();
        engine::AbTest::Reset();
    }
    void Frames(int n) { engine.StepFrames(n, 1.0 / 60); }

    // A gate with a value label, a header label, a tinted panel and sign icons; planks when `planks` > 0.
    Gate* Make(Gate::Spec spec, float value, int addition = 1, int planks = 0) {
        SceneObject* root = SceneObject::Create("Gate");
        // Built inactive for the same reason as the managers: spec, value, labels and planks must
        // be in place before activation. Setting them later would leave the first refresh working
        // on defaults.
        root->SetActive(false);
        auto* gate = root->AddComponent<Gate>();
        gate->spec = spec;
        gate->value = value;
        gate->addition = addition;
        gate->scaleDown = root->AddComponent<ScaleAnimation>();
        gate->scaleDown->scaleCurve = engine::AnimationCurve::Linear(0, 1, 0.5f, 0);
        // These fixture pointers move to the new gate's children on each call. A test that makes
        // two gates can check labels of the second one only, unless it copies the pointers in
        // between.
        valueText = Child(root, "Value")->AddComponent<engine::Text>();
        valueText->gameObject().AddComponent<GateText>()->infoType = GateText::InfoType::Value;
        headerText = Child(root, "Header")->AddComponent<engine::Text>();
        headerText->gameObject().AddComponent<GateText>()->infoType = GateText::InfoType::Header;
        panel = Child(root, "Panel")->AddComponent<engine::Image>();
        auto* tint = panel->gameObject().AddComponent<GateColorizer>();
        tint->positiveColor = kGood;
        tint->negativeColor = kBad;
        tint->neutralColor = kNeutral;
        auto* icons = Child(root, "Icons")->AddComponent<GateSignIcon>();
        icons->positiveIcon = up = Child(&icons->gameObject(), "Up");
        icons->negativeIcon = down = Child(&icons->gameObject(), "Down");
        if (planks > 0) {
            // The obstacle flag, the health and the number of Plank children are set together, so
            // two planks give a gate with health 2 that takes two points of plank damage to open.
            gate->obstacle = true;
            gate->obstacleHealth = planks;
            SceneObject* set = Child(root, "Planks");
            auto* manager = set->AddComponent<PlankManager>();
            for (int i = 0; i < planks; ++i) manager->planks.push_back(Child(set, "Plank")->AddComponent<Plank>());
        }
        root->SetActive(true);
        // One frame passes before the gate is handed out, so tests can read the labels, tint and
        // icons at once.
        Frames(1);
        return gate;
    }
    static SceneObject* Child(SceneObject* parent, const std::string& name) {
        SceneObject* o = SceneObject::Create(name);
        o->transform().SetParent(&parent->transform());
        return o;
    }
    // No frame is stepped between hits or after them. Tests that read a label right after this
    // therefore also require the gate to refresh its display within TakeDamage.
    void Hit(Gate* gate, int times, float damage = 1) {
        for (int i = 0; i < times; ++i) gate->TakeDamage(damage);
    }

    // Owns the scene for the length of a test. The pointers below are plain views into that scene
    // and must not be deleted or kept beyond it.
    engine::Engine engine;
    BaseAssets::LevelScript* limits = nullptr;
    ValueManager* values = nullptr;
    engine::Text* valueText = nullptr;
    engine::Text* headerText = nullptr;
    engine::Image* panel = nullptr;
    SceneObject* up = nullptr;
    SceneObject* down = nullptr;
};

// With the default step of 1, five hits take -5 to 0 and two more take it to 2, so one gate passes
// through the bad, neutral and good looks in turn. The range limit of 30 is too far off to matter.
TEST_F(Gates, LabelsShowTheSignedValueWithColourAndIconAgreeing) {
    Gate* gate = Make(Gate::Spec::Range, -5);
    EXPECT_EQ(headerText->text, "RANGE");
    EXPECT_EQ(valueText->text, "-5");
    EXPECT_EQ(panel->color, kBad);
    EXPECT_TRUE(down->activeSelf());
    EXPECT_FALSE(up->activeSelf());

    Hit(gate, 5);
    EXPECT_EQ(valueText->text, "0");  // no plus sign on zero, neither good nor bad
    EXPECT_EQ(panel->color, kNeutral);
    EXPECT_FALSE(up->activeSelf());
    EXPECT_FALSE(down->activeSelf());

    Hit(gate, 2);
    EXPECT_EQ(gate->Value(), 2);
    EXPECT_EQ(valueText->text, "+2");
    EXPECT_EQ(panel->color, kGood);
    EXPECT_TRUE(up->activeSelf());
}

TEST_F(Gates, HitsAddTheStepOrTheDamageTimesTheStep) {
    Gate* byStep = Make(Gate::Spec::Income, 0, 2);
    // Without the multiply flag the size of the damage is ignored: a hit of 3.5 adds just the step
    // of 2.
    byStep->TakeDamage(3.5f);
    EXPECT_EQ(byStep->Value(), 2);
    Gate* byDamage = Make(Gate::Spec::Income, 0, 2);
    // Set after activation, which works because the flag is read when a hit lands. The hit below
    // then adds 3.5 x 2 = 7.
    byDamage->multiplyValueWithDamage = true;
    byDamage->TakeDamage(3.5f);
    EXPECT_EQ(byDamage->Value(), 7);
    EXPECT_EQ(valueText->text, "+7");
    // Adds 0.05 x 2 = 0.1, so the label gains a decimal, while the whole number 7 above was shown
    // without one.
    byDamage->TakeDamage(0.05f);
    EXPECT_EQ(valueText->text, "+7.1");
}

TEST_F(Gates, OnlyRangeFireRateAndDamageStopAtTheLevelLimit) {
    struct Case {
        Gate::Spec spec;
        float start;
        float after20Hits;
    };
    // With a step of 1, twenty hits would bring Range from 25 to 45, but it stops at 30. Income
    // and Money have no cap and gain the full 20, Money going from 90 to 110.
    const Case cases[] = {
        {Gate::Spec::FireRate, 8, 8},                                // already at the limit: stays there
        {Gate::Spec::Range, 25, 30},  {Gate::Spec::Damage, 50, 40},  // above the limit: drops to it on the next hit
        {Gate::Spec::Income, 0, 20},  {Gate::Spec::Money, 90, 110},
    };
    for (const Case& c : cases) {
        Gate* gate = Make(c.spec, c.start);
        Hit(gate, 20);
        // The header is printed on failure to tell which row of the table broke.
        EXPECT_EQ(gate->Value(), c.after20Hits) << gate->Header();
    }
}

TEST_F(Gates, PlanksBlockHitsAndPassesUntilTheLastOneBreaks) {
    Gate* gate = Make(Gate::Spec::Money, 10, 1, 2);
    ASSERT_TRUE(gate->Blocked());
    EXPECT_TRUE(gate->plankManager->gameObject().activeSelf());
    EXPECT_EQ(gate->plankManager->Health(), 2);
    // Neither the hits nor the pass has an effect while planks stand: the value stays 10 and no
    // money is paid.
    Hit(gate, 3);
    gate->Collect();
    EXPECT_EQ(gate->Value(), 10);
    EXPECT_EQ(values->GetCurrent(Value::Type::Money), 0);

    // Planks are damaged through their own manager. The gate is still blocked after this first
    // point, which shows that the three hits on the gate itself had not worn the planks down.
    gate->plankManager->TakeDamage(1);
    EXPECT_TRUE(gate->Blocked());
    gate->plankManager->TakeDamage(1);
    EXPECT_FALSE(gate->Blocked());
    Hit(gate, 1);
    EXPECT_EQ(gate->Value(), 11);
}

TEST_F(Gates, AGateWithoutTheObstacleFlagHidesItsPlanks) {
    Gate* gate = Make(Gate::Spec::Money, 10, 1, 2);
    // Make set the flag because planks were asked for. Clearing it and validating again must hide
    // the planks at once, without a frame in between.
    gate->obstacle = false;
    gate->Validate();
    EXPECT_FALSE(gate->plankManager->gameObject().activeSelf());
    EXPECT_FALSE(gate->Blocked());
}

TEST_F(Gates, AMoneyGatePaysItsValueNegativeIncludedAndVanishesEachTimeItIsPassed) {
    Gate* gate = Make(Gate::Spec::Money, -20);
    gate->Collect();
    EXPECT_EQ(values->GetCurrent(Value::Type::Money), -20);
    EXPECT_TRUE(gate->scaleDown->animating);
    // Sixty frames are one second of game time, and the gate object can still be collected after
    // it.
    Frames(60);
    gate->Collect();  // no collected flag: the runner's threshold is what keeps it from paying twice
    EXPECT_EQ(values->GetCurrent(Value::Type::Money), -40);
}

TEST_F(Gates, MultiShotGatesMultiplyAndADoubleGunGateStillVanishesWhenTheGunsAreDoubled) {
    SceneObject* guns = SceneObject::Create("Guns");
    auto* manager = guns->AddComponent<GunManager>();
    Frames(1);
    // Gives any gate component a shrink animation and returns it with its own type, so Collect can
    // be called on it directly. The `template` keyword is needed because the component's type
    // depends on the lambda's parameter.
    auto gateOf = [&](auto* component) {
        component->scaleDown = component->gameObject().template AddComponent<ScaleAnimation>();
        component->scaleDown->scaleCurve = engine::AnimationCurve::Linear(0, 1, 0.5f, 0);
        return component;
    };
    auto* first = gateOf(SceneObject::Create("x2")->AddComponent<GateMultiShot>());
    auto* second = gateOf(SceneObject::Create("x2")->AddComponent<GateMultiShot>());
    // The gates are never handed the manager, so they have to find it themselves; the frames let
    // both sides start up before the first Collect.
    Frames(1);
    first->Collect();
    second->Collect();
    // Neither gate was given a factor, so 4 is what two default gates make when their effects
    // multiply.
    EXPECT_EQ(manager->ShootCount(), 4);

    auto* doubler = gateOf(SceneObject::Create("Double")->AddComponent<GateDoubleGun>());
    auto* again = gateOf(SceneObject::Create("Double")->AddComponent<GateDoubleGun>());
    Frames(1);
    doubler->Collect();
    EXPECT_TRUE(manager->GunsDoubled());
    // The guns are already doubled, so this gate has nothing left to give, yet its vanishing
    // animation must still start.
    again->Collect();
    EXPECT_TRUE(again->scaleDown->animating);
}

TEST_F(Gates, TheGateLevelPicksOneSetUp) {
    SceneObject* root = SceneObject::Create("Gate Levels");
    root->AddComponent<GateChangerByLevel>();
    SceneObject* children[3] = {Child(root, "0"), Child(root, "1"), Child(root, "2")};
    // Written before the first frame, so the changer picks child 1 when it starts.
    BA::SaveData.gateLevel = 1;
    Frames(1);
    EXPECT_FALSE(children[0]->activeSelf());
    EXPECT_TRUE(children[1]->activeSelf());
    // Moves the level from 1 to 2. No frame follows, so the switch from child 1 to child 2 has to
    // happen inside this call.
    limits->UpgradeGateCapacityLevel();
    EXPECT_TRUE(children[2]->activeSelf());
    EXPECT_FALSE(children[1]->activeSelf());
    limits->UpgradeGateCapacityLevel();  // past the last set-up: none shows
    for (SceneObject* child : children) EXPECT_FALSE(child->activeSelf());
}

}  // namespace
