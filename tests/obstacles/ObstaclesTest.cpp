/*
 * Checks what happens when things on the track are hit, broken or picked up: health, planks,
 * hopping targets, coins, cases, piggy banks and floating damage numbers. The Obstacles fixture
 * supplies the engine, clean global state and the container for debris; the fixtures derived from
 * it add builders for planks, money and numbers. Tests mostly set fields first and step a frame so
 * the components start, then call TakeDamage, Collect or Show directly. Results are read from
 * texts, callbacks, parents and active flags. The last test also counts memory allocations.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AllocationCounter.h"

#include "economy/CurveMover.h"
#include "economy/ValueManager.h"
#include "framework/BA.h"
#include "framework/Junks.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/content/Template.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/spline/SplineFollower.h"
#include "platform/spline/SplinePath.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "weapons/Case.h"
#include "weapons/CollectableMoney.h"
#include "weapons/DamageIndicator.h"
#include "weapons/DamageTextScript.h"
#include "weapons/HealthScript.h"
#include "weapons/HitReaction.h"
#include "weapons/ItemManager.h"
#include "weapons/Piggy.h"
#include "weapons/Plank.h"
#include "weapons/PlankManager.h"

using engine::SceneObject;

namespace {

// BA holds global state, so it is reset before and after each test to keep one from leaking into
// the next. TearDown runs while the engine member still exists.
class Obstacles : public ::testing::Test {
protected:
    void SetUp() override {
        BaseAssets::BA::ResetAll();
        // Must exist before anything breaks or drops, because plank pieces and coins are moved
        // under it.
        junks = SceneObject::Create("Junks")->AddComponent<BaseAssets::Junks>();
    }
    void TearDown() override { BaseAssets::BA::ResetAll(); }
    void Frames(int n) { engine.StepFrames(n, 1.0 / 60); }

    // A health of `health` with its value shown as text.
    HealthScript* Health(float health) {
        // The fields are filled in right after the component is added and before the frame is
        // stepped, so the component starts with the wanted health and label.
        SceneObject* o = SceneObject::Create("Target");
        auto* text = SceneObject::Create("Label")->AddComponent<engine::Text>();
        auto* h = o->AddComponent<HealthScript>();
        h->_health = health;
        h->_useText = true;
        h->textMesh = text;
        Frames(1);
        return h;
    }

    engine::Engine engine;
    BaseAssets::Junks* junks = nullptr;
};

// 10 less 3.333 is 6.667, which is kept as 6.67 and shown as 6.7. The fraction comes from the
// rounded value: 6.67 of 10.
TEST_F(Obstacles, HealthKeepsTwoDecimalsAndShowsOne) {
    HealthScript* h = Health(10);
    h->TakeDamage(3.333f);
    EXPECT_FLOAT_EQ(h->Health(), 6.67f);
    EXPECT_EQ(h->textMesh->text, "6.7");
    EXPECT_NEAR(h->Percent(), 0.667f, 1e-5);
    EXPECT_FALSE(h->IsDead());
}

// Health stops at 0, yet the callback receives the whole 8, not the 5 that were left. The damage
// call comes before the death call, and neither the second hit nor Die adds another.
TEST_F(Obstacles, AnOverkillReportsTheFullDamageThenDiesOnceAndLaterHitsDoNothing) {
    HealthScript* h = Health(5);
    std::vector<std::string> calls;
    h->OnDamaged.Add([&](float health, float damage, float percent) {
        // std::to_string writes floats with six decimals, which is why the expected text is so
        // long.
        calls.push_back("damaged " + std::to_string(health) + " " + std::to_string(damage) + " " +
                        std::to_string(percent));
    });
    h->OnDead.Add([&] { calls.push_back("dead"); });
    h->TakeDamage(8);
    h->TakeDamage(1);
    h->Die();
    EXPECT_EQ(calls, (std::vector<std::string>{"damaged 0.000000 8.000000 0.000000", "dead"}));
    EXPECT_EQ(h->Health(), 0);
    EXPECT_EQ(h->textMesh->text, "0");
    EXPECT_TRUE(h->IsDead());
}

// SetHealth moves the starting value too. One hit leaves 3 of 4, or 0.75; measured against the old
// 10 it would be 0.3.
TEST_F(Obstacles, SettingHealthMakesItFullAgain) {
    HealthScript* h = Health(10);
    h->SetHealth(4);
    EXPECT_EQ(h->StartHealth(), 4);
    h->TakeDamage(1);
    EXPECT_FLOAT_EQ(h->Percent(), 0.75f);
}

// Planks count hits rather than damage, so the health given to Make is a number of hits spread
// over the planks.
class Planks : public Obstacles {
protected:
    // A plank set of `count` planks, each one piece with a kinematic body, needing `health` hits.
    PlankManager* Make(int count, int health) {
        SceneObject* set = SceneObject::Create("Planks");
        // Inactive while the planks are added, so the manager starts with its whole list and its
        // final health.
        set->SetActive(false);
        auto* planks = set->AddComponent<PlankManager>();
        for (int i = 0; i < count; ++i) {
            SceneObject* plank = SceneObject::Create("Plank " + std::to_string(i));
            plank->transform().SetParent(&set->transform());
            // Kinematic bodies hold the planks in place; breaking has to release them, and the
            // test checks for that.
            plank->AddComponent<engine::Rigidbody>()->isKinematic = true;
            planks->planks.push_back(plank->AddComponent<Plank>());
        }
        planks->health = health;
        set->SetActive(true);
        Frames(1);
        return planks;
    }
};

// Six hits over three planks make two per plank. The count left after each hit runs 3, 2, 2, 1, 1,
// 0, and a damage of 100 counts as much as one of 0.5.
TEST_F(Planks, EverySecondHitBreaksAPlankWhateverTheDamageAndTheLastHitHidesTheSet) {
    PlankManager* planks = Make(3, 6);
    std::vector<size_t> left;
    const float damages[] = {1, 100, 0.5f, 3, 1, 1};
    for (float d : damages) {
        planks->TakeDamage(d);
        left.push_back(planks->planks.size());
    }
    EXPECT_EQ(left, (std::vector<size_t>{3, 2, 2, 1, 1, 0}));
    EXPECT_FALSE(planks->gameObject().activeSelf());
    EXPECT_FALSE(planks->HavePlanks());
    EXPECT_EQ(planks->Health(), 0);
    // The broken pieces lie loose under the level's junk container, no longer held in place.
    EXPECT_EQ(junks->transform().childCount(), 3);
    // A piece that stayed kinematic would hang in the air instead of falling.
    for (engine::Transform* piece : junks->transform().children())
        EXPECT_FALSE(piece->gameObject().GetComponent<engine::Rigidbody>()->isKinematic);
    planks->TakeDamage(1);  // nothing left to count
    EXPECT_EQ(planks->Health(), 0);
}

// A damage of 9 still takes off one hit, from 4 to 3. The label is attached after the first frame,
// so SetHealth is called again to write it.
TEST_F(Planks, TheTextCountsTheHitsStillNeeded) {
    PlankManager* planks = Make(2, 4);
    planks->textMesh = SceneObject::Create("Label")->AddComponent<engine::Text>();
    planks->SetHealth(4);
    EXPECT_EQ(planks->textMesh->text, "-4");
    planks->TakeDamage(9);
    EXPECT_EQ(planks->textMesh->text, "-3");
}

// The first three hits each move the object one step along +z; the fourth and fifth leave it at 3.
TEST_F(Obstacles, AHitReactionHopsOnlyForItsFirstHits) {
    SceneObject* o = SceneObject::Create("Mover");
    o->AddComponent<CurveMover>();
    auto* reaction = o->AddComponent<HitReaction>();
    reaction->reactionType = HitReaction::ReactionTypes::MoveAway;
    reaction->step = 1;
    reaction->reactionSpeed = 10;
    Frames(1);
    std::vector<bool> hopped;
    for (int hit = 1; hit <= 5; ++hit) {
        reaction->TakeDamage(1);
        hopped.push_back(reaction->Reacting);
        // Half a second is enough for a hop at speed 10 to finish, so each hit meets an object at
        // rest.
        Frames(30);
        EXPECT_FALSE(reaction->Reacting);
    }
    EXPECT_EQ(hopped, (std::vector<bool>{true, true, true, false, false}));
    EXPECT_NEAR(o->transform().position().z, 3, 1e-3);  // three steps away from the runner
}

// One step of 2 takes the object from z = 10 to 8. The peak height shows that it travels in an arc
// and does not slide.
TEST_F(Obstacles, AGetCloserHopGoesBackTowardTheRunner) {
    SceneObject* o = SceneObject::Create("Hopper");
    o->transform().SetPosition({0, 0, 10});
    o->AddComponent<CurveMover>();
    auto* reaction = o->AddComponent<HitReaction>();
    reaction->reactionType = HitReaction::ReactionTypes::GetCloser;
    reaction->step = 2;
    Frames(1);
    reaction->TakeDamage(1);
    float highest = 0;
    // Ends with the hop or after two seconds, so a reaction that never finishes fails the position
    // check instead of looping on.
    for (int i = 0; i < 120 && reaction->Reacting; ++i) {
        Frames(1);
        highest = std::max(highest, o->transform().position().y);
    }
    EXPECT_NEAR(o->transform().position().z, 8, 1e-3);
    EXPECT_GT(highest, 0.2f);
}

// Adds the two managers that a payout goes through: ItemManager supplies the income and
// ValueManager holds the coins.
class Money : public Obstacles {
protected:
    void SetUp() override {
        // The base version goes first because it resets the global state; managers made before it
        // could lose what they had registered.
        Obstacles::SetUp();
        SceneObject* managers = SceneObject::Create("Managers");
        values = managers->AddComponent<ValueManager>();
        // The list needs an entry for the coins to be booked on; Coins reads that entry back.
        values->ValueList.resize(1);
        items = managers->AddComponent<ItemManager>();
    }
    // Only the calculated income is read; a started weapon without models computes its own, so tests set
    // it right before collecting.
    void SetIncome(float income) { items->_calculatedValues.Income = income; }
    float Coins() { return values->GetCurrent(Value::Type::Money); }
    ValueManager* values = nullptr;
    ItemManager* items = nullptr;
};

// The payout is the income of 3, not the reward of 50, and the second Collect adds nothing.
TEST_F(Money, APickupPaysTheIncomeOnceWhateverItsReward) {
    SceneObject* o = SceneObject::Create("Coin");
    auto* coin = o->AddComponent<CollectableMoney>();
    coin->Drop(50);
    EXPECT_EQ(coin->reward, 50);
    // Drop moves the coin under the junk container, so it no longer depends on whatever it came
    // out of.
    EXPECT_EQ(&o->transform().parent()->gameObject(), &junks->gameObject());
    SetIncome(3);
    coin->Collect();
    coin->Collect();
    EXPECT_EQ(Coins(), 3);
}

TEST_F(Money, ABrokenCaseLeavesItsPiecesAndACoinAndVanishes) {
    SceneObject* box = SceneObject::Create("Case");
    // Health, coin, pieces and label are all wired up before the case wakes.
    box->SetActive(false);
    SceneObject* coin = SceneObject::Create("Coin");
    coin->transform().SetParent(&box->transform());
    coin->SetActive(false);
    SceneObject* pieces = SceneObject::Create("Broken");
    pieces->transform().SetParent(&box->transform());
    pieces->SetActive(false);
    auto* health = box->AddComponent<HealthScript>();
    health->_health = 4;
    auto* crate = box->AddComponent<Case>();
    crate->money = coin->AddComponent<CollectableMoney>();
    crate->breaked = pieces;
    crate->reward = 7;
    crate->textMesh = SceneObject::Create("Label")->AddComponent<engine::Text>();
    box->SetActive(true);
    Frames(1);

    // 4 less 1.5 leaves 2.5 on the label and the case stands. The next hit of 3 is more than what
    // remains and breaks it.
    health->TakeDamage(1.5f);
    EXPECT_EQ(crate->textMesh->text, "2.5");
    EXPECT_TRUE(box->activeSelf());
    health->TakeDamage(3);
    EXPECT_FALSE(box->activeSelf());
    // Both began as children of the case, which is now inactive. They can be active in the
    // hierarchy only if they were moved out from under it as well as switched on.
    EXPECT_TRUE(coin->activeInHierarchy());
    EXPECT_TRUE(pieces->activeInHierarchy());
    // The case hands its reward to the coin, but collecting still pays the income of 3.
    EXPECT_EQ(crate->money->reward, 7);
    SetIncome(3);
    crate->money->Collect();
    EXPECT_EQ(Coins(), 3);
}

TEST_F(Money, APiggyRollsAlongItsPathFromTheFirstHitAndBreaksIntoACoin) {
    SceneObject* root = SceneObject::Create("Piggy Bank");
    root->SetActive(false);
    auto* path = SceneObject::Create("Path")->AddComponent<engine::SplinePath>();
    path->transform().SetParent(&root->transform());
    // A straight path of 2 units, which a roll speed of 4 covers in half a second.
    path->points = {{0, 0, 0}, {0, 0, 2}};
    SceneObject* body = SceneObject::Create("Body");
    body->transform().SetParent(&root->transform());
    auto* follower = body->AddComponent<engine::SplineFollower>();
    follower->spline = path;
    body->AddComponent<HealthScript>();
    SceneObject* coin = SceneObject::Create("Coin");
    coin->transform().SetParent(&body->transform());
    coin->SetActive(false);
    auto* piggy = root->AddComponent<Piggy>();
    // Set on the piggy, not on the HealthScript; the check of StartHealth below shows that it is
    // passed on.
    piggy->health = 6;
    piggy->rollSpeed = 4;
    piggy->collectableMoney = coin->AddComponent<CollectableMoney>();
    root->SetActive(true);
    // Ten frames without a hit show that the follower does not roll by itself.
    Frames(10);
    EXPECT_EQ(body->transform().position().z, 0);
    EXPECT_EQ(piggy->healthScript->StartHealth(), 6);

    piggy->healthScript->TakeDamage(1);
    EXPECT_TRUE(piggy->rollStarted);
    EXPECT_EQ(follower->followSpeed, 4);
    // Twice the time the path needs, so this also proves that the piggy stops at the end and does
    // not run past it.
    Frames(60);
    EXPECT_NEAR(body->transform().position().z, 2, 1e-4);  // stopped at the end of its path
    // 1 and 5 together use up the health of 6.
    piggy->healthScript->TakeDamage(5);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_TRUE(coin->activeInHierarchy());
    // The coin hung on the rolling body, and dropping it keeps the world position it had at that
    // moment.
    EXPECT_NEAR(coin->transform().position().z, 2, 1e-4);  // dropped where the piggy broke
}

// Builds an indicator whose randomness and scaling are switched off, so positions and heights can
// be checked as plain numbers.
class FloatingNumbers : public Obstacles {
protected:
    DamageIndicator* Make() {
        SceneObject* proto = SceneObject::Create("Number");
        proto->AddComponent<DamageTextScript>();
        SceneObject* label = SceneObject::Create("Text");
        label->AddComponent<engine::RectTransform>();
        label->AddComponent<engine::Text>();
        label->transform().SetParent(&proto->transform());
        // The template gets a detached copy. The original can then be destroyed, and no stray
        // number is left in the scene.
        numberTemplate.SetRoot(engine::CloneDetached(*proto));
        SceneObject::Destroy(proto);

        SceneObject* o = SceneObject::Create("Damage Indicator");
        o->SetActive(false);
        auto* indicator = o->AddComponent<DamageIndicator>();
        indicator->prefText = &numberTemplate;
        indicator->count = 10;
        indicator->spread = 0;
        // Rises from 0 to 2 over one second, so half a second in, the height is 1.
        indicator->moveCurve = engine::AnimationCurve::Linear(0, 0, 1, 2);
        indicator->scaleCurve = engine::AnimationCurve::Linear(0, 1, 1, 1);
        indicator->colors = {{"Red", DamageIndicator::ColorType::Red, {1, 0, 0, 1}}};
        o->SetActive(true);
        Frames(1);
        return indicator;
    }
    // A member because the indicator keeps a pointer to it, which has to stay valid after Make
    // returns.
    engine::Template numberTemplate;
};

TEST_F(FloatingNumbers, AreReusedInTurn) {
    DamageIndicator* indicator = Make();
    ASSERT_EQ(indicator->damageTexts.size(), 10u);
    EXPECT_FALSE(indicator->damageTexts[0]->gameObject().activeSelf());

    // Eleven calls on ten texts: the eleventh wraps round to the first, while the second still
    // shows 2.
    for (int i = 1; i <= 11; ++i) indicator->Show({0, 0, float(i)}, std::to_string(i), DamageIndicator::ColorType::Red);
    DamageTextScript* first = indicator->damageTexts[0];
    EXPECT_EQ(first->txt->text, "11");
    EXPECT_EQ(first->transform().position(), glm::vec3(0, 0, 11));
    EXPECT_EQ(first->txt->color, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(indicator->damageTexts[1]->txt->text, "2");

    indicator->Show({}, "x", DamageIndicator::ColorType::Blue);  // no entry for blue: white
    EXPECT_EQ(indicator->damageTexts[1]->txt->color, engine::Color::White());

    Frames(30);
    EXPECT_NEAR(first->trMove->localPosition().y, 1, 0.05f);  // risen along the move curve
    // Seventy frames in all, past the one second of the curves, so the text has been put away.
    Frames(40);
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_FALSE(first->active);
}

TEST_F(FloatingNumbers, ShowingThemAllocatesNothingOnceTheyAreMade) {
    DamageIndicator* indicator = Make();
    const std::string texts[] = {"-7", "+12.5", "3"};
    // Twelve calls go round the ten texts once and a little more, so each has been shown and has
    // grown its buffers before counting begins.
    for (int i = 0; i < 12; ++i) indicator->Show({0, 1, 5}, texts[i % 3], DamageIndicator::ColorType::Red);
    // A second and a half lets the warm-up numbers run out and be hidden, which is also exercised
    // before counting.
    Frames(90);
    allocationCounting = true;
    for (int i = 0; i < 30; ++i) {
        indicator->Show({0, 1, float(i)}, texts[i % 3], DamageIndicator::ColorType::Red);
        // At two frames per call a text comes round again after 20 frames, while it is still
        // rising. The loop thus covers reuse of texts in flight too.
        Frames(2);
    }
    // Switched off before the check, so the count covers just the calls to Show and the stepped
    // frames, not the test framework.
    allocationCounting = false;
    EXPECT_EQ(allocationCount, 0);
}

}  // namespace
