/*
 * Checks how evolution targets and towers turn damage into released bullets, with an engine
 * stepped by hand at 60 frames a second. A target banks damage until it fills whole health steps
 * and breaks its last ring for each one. A tower turns lost health into a lower stop for its
 * press, and the lines break as the press passes them. The scenes are built inactive, filled in,
 * switched on and run for one frame, so that start-up code finds complete objects. The pure rules,
 * such as step sizes and chosen children, are checked through static functions with tables of
 * cases.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "evolution/EvolutionBullet.h"
#include "evolution/EvolutionCircleHandler.h"
#include "evolution/EvolutionTarget.h"
#include "evolution/EvolutionTargetChangerByLevel.h"
#include "evolution/EvolutionTower.h"
#include "evolution/EvolutionTowerLine.h"
#include "evolution/EvolutionTowerPiece.h"
#include "evolution/EvolutionSourceSink.h"
#include "framework/BA.h"
#include "framework/Junks.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/sdk/AbTest.h"
#include "platform/ui/Text.h"
#include "runner/PlayerManager.h"
#include "util/ScaleAnimation.h"
#include "weapons/HealthScript.h"
#include "weapons/ItemManager.h"

using engine::SceneObject;

namespace {

// The engine is a member, so it exists before SetUp creates the first object and is still there
// when TearDown runs.
class EvolutionSources : public ::testing::Test {
protected:
    void SetUp() override {
        BaseAssets::BA::ResetAll();
        // Released bullets are moved under this object, and one test compares their parent with
        // Junks::Instance, so it has to exist before anything breaks.
        SceneObject::Create("Junks")->AddComponent<BaseAssets::Junks>();
    }
    void TearDown() override { BaseAssets::BA::ResetAll(); }
    void Frames(int n) { engine.StepFrames(n, 1.0 / 60); }

    // The rigidbody and the scale animation go on before the bullet component, so both are already
    // there when it is created.
    static EvolutionBullet* Bullet(engine::Transform* parent) {
        SceneObject* o = SceneObject::Create("Evolution Bullet", parent);
        o->AddComponent<engine::Rigidbody>()->isKinematic = true;
        // The curve stays at 1 from time 0 to 0.1, so a pop runs for a tenth of a second without
        // changing the bullet's size.
        o->AddComponent<ScaleAnimation>()->scaleCurve = engine::AnimationCurve::Linear(0, 1, 0.1f, 1);
        return o->AddComponent<EvolutionBullet>();
    }

    // The handler is returned by value but only refers to its bullets. A copy therefore still
    // reaches the same bullets after the target has dropped its own handler, which the tests below
    // rely on.
    static EvolutionCircleHandler Circle(engine::Transform* parent, int bullets) {
        EvolutionCircleHandler circle;
        for (int i = 0; i < bullets; ++i) circle.bullets.emplace_back(Bullet(parent));
        return circle;
    }

    // A target of `health` with `rings` rings of two bullets each.
    EvolutionTarget* Target(float health, int rings) {
        SceneObject* o = SceneObject::Create("Evolution Target");
        // Kept inactive until health and rings are filled in. The health step is derived from the
        // health, so activating earlier would start the target with incomplete data.
        o->SetActive(false);
        o->AddComponent<HealthScript>()->_health = health;
        auto* target = o->AddComponent<EvolutionTarget>();
        for (int i = 0; i < rings; ++i) target->circleHandlers.push_back(Circle(&o->transform(), 2));
        o->SetActive(true);
        Frames(1);
        return target;
    }

    static std::vector<float> Values(const EvolutionCircleHandler& circle) {
        std::vector<float> out;
        for (const auto& bullet : circle.bullets) out.push_back(bullet->evolutionValue);
        return out;
    }

    engine::Engine engine;
};

// Up to 18 the step is the exact quotient, so 9 gives 9 / 18 = 0.5. Above 18 it is rounded up: 100
// / 18 = 5.56 becomes 6 and 19 / 18 = 1.06 becomes 2, while 90 / 18 is already 5.
TEST_F(EvolutionSources, HealthStepIsAnEighteenthUpToEighteenThenItsWholeCeiling) {
    struct Case {
        float health, step;
    } cases[] = {{90, 5}, {100, 6}, {9, 0.5f}, {18, 1}, {19, 2}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(EvolutionTarget::HealthStepFor(c.health), c.step) << c.health;
}

TEST_F(EvolutionSources, DamageCarriesOverUntilAStepBreaksTheLastRingWithEverythingSinceTheLastBreak) {
    EvolutionTarget* target = Target(90, 4);
    ASSERT_FLOAT_EQ(target->healthStep, 5);
    // Copied before the hit, because the target removes a broken ring from its list.
    const EvolutionCircleHandler last = target->circleHandlers.back();
    target->healthScript->TakeDamage(3);
    EXPECT_EQ(target->circleHandlers.size(), 4u);
    EXPECT_FLOAT_EQ(target->dmg, 3);

    target->healthScript->TakeDamage(4);
    EXPECT_EQ(target->circleHandlers.size(), 3u);
    EXPECT_FLOAT_EQ(target->dmg, 2);
    // The ring shares out all damage since the last break, not just the step it cost: 3 + 4 = 7
    // over two bullets is 3.5 each. The remainder of 7 - 5 = 2 stays in dmg towards the next step.
    EXPECT_EQ(Values(last), (std::vector<float>{3.5f, 3.5f}));
    for (const auto& bullet : last.bullets) EXPECT_TRUE(bullet->collected);
    for (const auto& bullet : target->circleHandlers.back().bullets) EXPECT_FALSE(bullet->collected);
}

TEST_F(EvolutionSources, AfterAHitTheRingsStillAttachedPopOneAfterAnother) {
    EvolutionTarget* target = Target(90, 4);
    target->popStep = 0.1f;
    target->healthScript->TakeDamage(1);  // breaks nothing: all four pop, a tenth of a second apart
    auto animating = [&](size_t ring) { return target->circleHandlers[ring].bullets[0]->_scaleAnimation->animating; };
    EXPECT_TRUE(animating(0));
    EXPECT_FALSE(animating(1));
    // Seven frames are 0.117 s, past the second ring's start at 0.1 s but short of the third's at
    // 0.2 s.
    Frames(7);
    EXPECT_TRUE(animating(1));
    EXPECT_FALSE(animating(2));
}

// A hit of 12 holds two steps of 5 and leaves 2. The last ring breaks first and takes the whole
// 12, 6 for each bullet. That clears totalDamage, so the next ring breaks with nothing left to
// share.
TEST_F(EvolutionSources, OneHitOfTwoStepsBreaksTwoRingsAndOnlyTheFirstCarriesTheDamage) {
    EvolutionTarget* target = Target(90, 4);
    const EvolutionCircleHandler fourth = target->circleHandlers[3];
    const EvolutionCircleHandler third = target->circleHandlers[2];
    target->healthScript->TakeDamage(12);
    EXPECT_EQ(target->circleHandlers.size(), 2u);
    EXPECT_EQ(Values(fourth), (std::vector<float>{6, 6}));
    EXPECT_EQ(Values(third), (std::vector<float>{0, 0}));
    EXPECT_FLOAT_EQ(target->dmg, 2);
    EXPECT_FLOAT_EQ(target->totalDamage, 0);
}

TEST_F(EvolutionSources, AHitPastTheLastRingBreaksOnlyWhatIsLeftAndADeadTargetHides) {
    EvolutionTarget* target = Target(90, 2);
    const EvolutionCircleHandler first = target->circleHandlers[0];
    // 95 damage is 19 steps of 5 against two rings, so breaking has to stop once the list is
    // empty. It also exceeds the 90 health, which hides the target. The bullets must have moved to
    // Junks by then, or they would vanish with it.
    target->healthScript->TakeDamage(95);
    EXPECT_TRUE(target->circleHandlers.empty());
    for (const auto& bullet : first.bullets) {
        EXPECT_TRUE(bullet->collected);
        EXPECT_EQ(bullet->transform().parent(), &BaseAssets::Junks::Instance->transform());
    }
    EXPECT_FALSE(target->gameObject().activeSelf());
}

// Pairs are taken from the ends inwards: 0 and 5, then 1 and 4, then 2 and 3. For pair i the push
// is f times 1 - 0.3 i, and the direction has size 1.5 - 0.46667 i, negative in the first half of
// the ring and positive in the second.
TEST_F(EvolutionSources, ARingBreaksInPairsFromBothEndsWithWeakerNarrowerPushesInwards) {
    SceneObject* holder = SceneObject::Create("Ring");
    EvolutionCircleHandler ring = Circle(&holder->transform(), 6);
    Frames(1);
    ring.BreakCircle(0, 0, 0.1f, 0.5f, 0.1f, 8, 2, 0);
    const float f = 10;
    const float push[] = {f, 0.7f * f, 0.4f * f, 0.4f * f, 0.7f * f, f};
    const float direction[] = {-1.5f, -1.03333f, -0.56667f, 0.56667f, 1.03333f, 1.5f};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(ring.bullets[i]->extraForce, push[i], 1e-4) << i;
        EXPECT_NEAR(ring.bullets[i]->directionMultiplier, direction[i], 1e-4) << i;
    }
    EXPECT_TRUE(ring.breaked);

    // Clearing the flag by hand makes a second release visible: it would set collected again.
    ring.bullets[0]->collected = false;  // a broken ring never breaks again
    ring.BreakCircle(0, 0, 0.1f, 0.5f, 0.1f, 8, 2, 0);
    EXPECT_FALSE(ring.bullets[0]->collected);
}

// Five bullets make the pairs 0 with 4 and 1 with 3, so index 2 has no partner and stays. A single
// bullet makes no pair at all, yet the ring still counts as broken.
TEST_F(EvolutionSources, AnOddRingKeepsItsMiddleBulletAndARingOfOneReleasesNothing) {
    SceneObject* holder = SceneObject::Create("Ring");
    EvolutionCircleHandler five = Circle(&holder->transform(), 5);
    EvolutionCircleHandler one = Circle(&holder->transform(), 1);
    Frames(1);
    five.BreakCircle(0, 0, 0, 0, 0, 1, 0, 0);
    one.BreakCircle(0, 0, 0, 0, 0, 1, 0, 0);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(five.bullets[i]->collected, i != 2) << i;
    EXPECT_TRUE(one.breaked);
    EXPECT_FALSE(one.bullets[0]->collected);
}

// The first argument is the share of health left. With 0.49 left, 0.51 / 0.25 = 2.04 gives 2 whole
// steps. Rounding to two decimals first absorbs small errors: 2.999 steps become 3.00 and count as
// 3, while 2.98 stays below and counts as 2.
TEST_F(EvolutionSources, PressStepsCountWholeLinesOfLostHealthRoundedToTwoDecimals) {
    struct Case {
        float percent, step;
        int steps;
    } cases[] = {
        {0.49f, 0.25f, 2},           {0.25f, 0.25f, 3}, {1, 0.25f, 0}, {0, 0.25f, 4}, {1 - 2.999f / 3, 1 / 3.0f, 3},
        {1 - 2.98f / 3, 1 / 3.0f, 2}};
    for (const Case& c : cases) EXPECT_EQ(EvolutionTower::PressSteps(c.percent, c.step), c.steps) << c.percent;
}

// A tower of four lines (top first, at y 3.5 down to 0.5) under a press at y 4 that steps one unit a line.
class Tower : public EvolutionSources {
protected:
    void SetUp() override {
        EvolutionSources::SetUp();
        SceneObject* o = SceneObject::Create("Evolution Tower");
        o->SetActive(false);
        health = o->AddComponent<HealthScript>();
        health->_health = 100;
        tower = o->AddComponent<EvolutionTower>();
        tower->pressStep = 1;
        SceneObject* press = SceneObject::Create("Press", &o->transform());
        press->transform().SetLocalPosition({0, 4, 0});
        tower->press = &press->transform();
        // Line i sits at 3.5 - i, halfway between two stops of the press, so a press resting at 4
        // - k has passed exactly k lines.
        for (int i = 0; i < 4; ++i) {
            SceneObject* line = SceneObject::Create("Line " + std::to_string(i), &o->transform());
            line->transform().SetLocalPosition({0, 3.5f - i, 0});
            lines.push_back(line->AddComponent<EvolutionTowerLine>());
            for (int b = 0; b < 3; ++b) Bullet(&line->transform());
        }
        o->SetActive(true);
        Frames(1);
    }
    HealthScript* health = nullptr;
    EvolutionTower* tower = nullptr;
    // Holds all four lines for the whole test, whereas tower->towerLines shrinks as lines break.
    std::vector<EvolutionTowerLine*> lines;
};

TEST_F(Tower, ThePressGoesDownByWholeLinesOfLostHealthAndBreaksTheLinesItPasses) {
    ASSERT_EQ(tower->towerLines.size(), 4u);
    EXPECT_FLOAT_EQ(tower->animationStep, 0.25f);
    // 49 of 100 health is left, so 0.51 / 0.25 gives two steps and the press heads for 4 - 2 = 2.
    health->TakeDamage(51);
    EXPECT_FLOAT_EQ(tower->pressTarget.y, 2);
    Frames(2);  // 10 units a second: not down to the first line yet
    EXPECT_NEAR(tower->press->localPosition().y, 4 - 2 / 6.0f, 1e-4);
    EXPECT_TRUE(lines[0]->gameObject().activeSelf());
    // The 2 units take 12 frames at 10 units a second, so the press has long arrived and must rest
    // at its target, above the third line at 1.5.
    Frames(20);
    EXPECT_FLOAT_EQ(tower->press->localPosition().y, 2);
    EXPECT_TRUE(lines[0]->breaked);
    EXPECT_TRUE(lines[1]->breaked);
    EXPECT_FALSE(lines[2]->breaked);
    EXPECT_FALSE(lines[0]->gameObject().activeSelf());
    EXPECT_EQ(tower->towerLines.size(), 2u);
    for (const auto& bullet : lines[0]->evolutionBullets) EXPECT_TRUE(bullet->collected);
    for (const auto& bullet : lines[2]->evolutionBullets) EXPECT_FALSE(bullet->collected);
}

TEST_F(Tower, TheLastLineEndsTheTowerWhichStaysStanding) {
    // All four steps at once send the press from 4 to 0, which takes 24 of the 40 frames. Unlike a
    // target, a tower without health stays active.
    health->TakeDamage(100);
    Frames(40);
    EXPECT_TRUE(tower->allBreaked);
    EXPECT_TRUE(tower->towerLines.empty());
    for (EvolutionTowerLine* line : lines) EXPECT_TRUE(line->breaked);
    EXPECT_TRUE(tower->gameObject().activeSelf());
}

// A broken tower drops its health text at once, lets every line go, then sinks out of the runner's way.
TEST_F(Tower, ASinkingTowerHidesItsTextAtOnceAndSinksOnlyAfterItsLinesAreGone) {
    SceneObject* label = SceneObject::Create("Text", &tower->transform());
    health->textMesh = label->AddComponent<engine::Text>();
    auto* sink = tower->gameObject().AddComponent<EvolutionSourceSink>();
    sink->delay = 0.5f;
    sink->depth = 4;
    sink->sinkTime = 0.25f;
    health->TakeDamage(60);
    EXPECT_TRUE(label->activeSelf()) << "a damaged tower keeps its text";
    health->TakeDamage(40);
    EXPECT_FALSE(label->activeSelf());
    Frames(27);  // 0.45 s: every line broken, the tower still up
    EXPECT_TRUE(tower->allBreaked);
    EXPECT_TRUE(tower->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(tower->transform().localPosition().y, 0);
    // The bullets must have left their lines before the tower sinks, otherwise they would go down
    // and be hidden with it.
    for (EvolutionTowerLine* line : lines)
        for (const auto& bullet : line->evolutionBullets) EXPECT_NE(bullet->transform().parent(), &line->transform());
    // That makes 57 frames, or 0.95 s since the last hit, past the 0.5 s delay plus the 0.25 s of
    // sinking.
    Frames(30);
    EXPECT_FALSE(tower->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(tower->transform().localPosition().y, -4);
}

TEST_F(Tower, AStandingTowerSinksAtOnceWhenTheRunnerComesWithinItsPassDistance) {
    SceneObject* label = SceneObject::Create("Text", &tower->transform());
    health->textMesh = label->AddComponent<engine::Text>();
    auto* sink = tower->gameObject().AddComponent<EvolutionSourceSink>();
    // A wait this long could not end within the test, so any sinking seen here must come from the
    // pass distance.
    sink->delay = 5;
    sink->depth = 4;
    sink->sinkTime = 0.25f;
    sink->passDistance = 6;
    SceneObject* runner = SceneObject::Create("Runner");
    runner->AddComponent<PlayerManager>();
    runner->transform().SetPosition({0, 0, -6.5f});
    Frames(30);
    EXPECT_TRUE(label->activeSelf());
    EXPECT_FLOAT_EQ(tower->transform().localPosition().y, 0);
    // The tower stands at z 0, so the runner goes from 6.5 units away to 5.5, inside the limit of
    // 6.
    runner->transform().SetPosition({0, 0, -5.5f});
    Frames(1);
    EXPECT_FALSE(label->activeSelf());
    Frames(16);
    EXPECT_FALSE(tower->gameObject().activeSelf()) << "a passed tower sinks without the broken one's wait";
    // Being passed does no damage: the lines go down unbroken.
    EXPECT_FALSE(lines[3]->breaked);
}

TEST_F(EvolutionSources, ABrokenLineLetsItsBulletsGoAtOnceAndFliesThemOneFifthOfASecondApart) {
    SceneObject* line = SceneObject::Create("Line");
    std::vector<EvolutionBullet*> bullets;
    for (int i = 0; i < 3; ++i) bullets.push_back(Bullet(&line->transform()));
    auto* l = line->AddComponent<EvolutionTowerLine>();
    Frames(1);
    l->Break();
    // The line hides itself, so the bullets can be active in the hierarchy only if they were moved
    // out from under it.
    EXPECT_FALSE(line->activeSelf());
    for (EvolutionBullet* b : bullets) EXPECT_TRUE(b->gameObject().activeInHierarchy());
    // With no flight set up a bullet arrives the moment it would fly: 1 s, 1.2 s and 1.4 s after the break.
    Frames(66);
    EXPECT_FALSE(bullets[0]->gameObject().activeSelf());
    EXPECT_TRUE(bullets[1]->gameObject().activeSelf());
    // 66 + 24 frames are 1.5 s, past the last arrival at 1.4 s. The first check, at 1.1 s, fell
    // between the first two arrivals.
    Frames(24);
    EXPECT_FALSE(bullets[2]->gameObject().activeSelf());
}

// The result is a pair: whether the piece broke, and the damage beyond its health. 3 of 5 leaves
// 2, so a hit of 4.5 breaks it with 2.5 to spare.
TEST_F(EvolutionSources, ATowerPieceBreaksWhenItsHealthRunsOutAndReportsTheExcess) {
    SceneObject* o = SceneObject::Create("Piece");
    EvolutionBullet* bullet = Bullet(&o->transform());
    auto* piece = o->AddComponent<EvolutionTowerPiece>();
    piece->_health = 5;
    Frames(1);
    EXPECT_EQ(piece->TakeDamage(3), std::make_pair(false, 0.0f));
    EXPECT_EQ(piece->TakeDamage(4.5f), std::make_pair(true, 2.5f));
    EXPECT_FALSE(o->activeSelf());
    EXPECT_TRUE(bullet->collected);
}

// Outside the limit sample the last child is chosen whatever the level is. Inside it the level is
// the child's index, and a level past the last child, such as 4 with four children, gives -1 for
// none.
TEST_F(EvolutionSources, TheAlternativeTargetFollowsTheEvolutionTargetLevelOnlyInTheLimitSample) {
    struct Case {
        bool limit;
        int level, children, chosen;
    } cases[] = {{false, 0, 4, 3}, {false, 2, 4, 3}, {true, 0, 4, 0}, {true, 2, 4, 2}, {true, 4, 4, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(EvolutionTargetChangerByLevel::ChosenChild(c.limit, c.level, c.children), c.chosen)
            << c.limit << " " << c.level;
}

TEST_F(EvolutionSources, TheChangerShowsTheTargetOfTheNewLevelWhenTheLevelIsRaised) {
    engine::AbTest::Reset();
    engine::AbTest::SetOverride("Limit");
    SceneObject* o = SceneObject::Create("Targets");
    o->SetActive(false);
    o->AddComponent<EvolutionTargetChangerByLevel>();
    std::vector<SceneObject*> children;
    for (int i = 0; i < 3; ++i) children.push_back(SceneObject::Create("Target " + std::to_string(i), &o->transform()));
    o->SetActive(true);
    Frames(1);
    EXPECT_EQ(std::vector<bool>({children[0]->activeSelf(), children[1]->activeSelf(), children[2]->activeSelf()}),
              std::vector<bool>({true, false, false}));
    ItemManager::OnEvolutionTargetChange.Invoke();  // as raising the level does
    // The event fires once with the level still at 0 and again after the change, and the shown
    // child is checked only after the second call.
    BaseAssets::BA::SaveData.evoTargetLevel = 1;
    ItemManager::OnEvolutionTargetChange.Invoke();
    EXPECT_EQ(std::vector<bool>({children[0]->activeSelf(), children[1]->activeSelf(), children[2]->activeSelf()}),
              std::vector<bool>({false, true, false}));
    // The override is set through static calls and is not tied to the fixture, so it is cleared
    // here for later tests. The checks above do not abort the test, so this line is reached even
    // when one fails.
    engine::AbTest::Reset();
}

}  // namespace
