/*
 * Checks what road obstacles do to whatever touches them: dealing damage, throwing the toucher
 * back and swinging across the road. The tests call OnTriggerEnter and TakeDamage directly, so no
 * physics contact is needed, and game time moves only when Frames steps the engine by sixtieths of
 * a second. Two small components record the calls they receive, and the tests read those records
 * along with the object positions. The static BA state is reset before and after each test.
 */
#include <vector>

#include <gtest/gtest.h>

#include "economy/CurveMover.h"
#include "framework/BA.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "runner/DamageOnTouch.h"
#include "runner/ForceBackOnTouch.h"
#include "runner/ObjectMovement.h"
#include "weapons/HitReaction.h"
#include "weapons/IDamageable.h"
#include "weapons/IForceable.h"

using BaseAssets::BA;
using engine::SceneObject;

namespace {

class Hurtable : public engine::Component, public IDamageable {
public:
    std::vector<float> taken;
    void TakeDamage(float damage) override { taken.push_back(damage); }
};

class Pushable : public engine::Component, public IForceable {
public:
    int ended = 0;
    void OnForce(float, float) override {}
    void OnForceEnded() override { ++ended; }
};

class TouchObstacles : public ::testing::Test {
protected:
    void SetUp() override { BA::ResetAll(); }
    void TearDown() override { BA::ResetAll(); }
    engine::Collider* Toucher(const char* name, const glm::vec3& position = {}) {
        SceneObject* o = SceneObject::Create(name);
        o->transform().SetPosition(position);
        return o->AddComponent<engine::BoxCollider>();
    }
    void Frames(int n) { engine.StepFrames(n, 1.0 / 60); }
    engine::Engine engine;
};

TEST_F(TouchObstacles, DamageOnTouchHurtsTheFirstDamageableOnceWhenItWorksOnce) {
    auto* spikes = SceneObject::Create("Spikes")->AddComponent<DamageOnTouch>();
    spikes->damage = 6;
    spikes->workOnce = true;
    engine::Collider* bystander = Toucher("Bystander");
    spikes->OnTriggerEnter(bystander);  // nothing to hurt: stays ready
    engine::Collider* runner = Toucher("Runner");
    auto* first = runner->gameObject().AddComponent<Hurtable>();
    auto* second = runner->gameObject().AddComponent<Hurtable>();
    spikes->OnTriggerEnter(runner);
    spikes->OnTriggerEnter(runner);
    EXPECT_EQ(first->taken, std::vector<float>{6});
    EXPECT_TRUE(second->taken.empty());

    // Clearing workOnce lets the already used spikes hit again, which makes the second entry. The
    // touch after Enable is cleared adds none, so the count stays at 2.
    spikes->workOnce = false;
    spikes->OnTriggerEnter(runner);
    spikes->Enable = false;
    spikes->OnTriggerEnter(runner);
    EXPECT_EQ(first->taken.size(), 2u);
}

TEST_F(TouchObstacles, ForceBackThrowsAForceableBackInOneJumpAndIgnoresOthers) {
    auto* bumper = SceneObject::Create("Bumper")->AddComponent<ForceBackOnTouch>();
    bumper->jumpDistance = 4;
    bumper->jumpPower = 1;
    bumper->jumpTime = 0.5f;
    bumper->workOnce = true;
    engine::Collider* rock = Toucher("Rock", {0, 0, 10});
    bumper->OnTriggerEnter(rock);
    EXPECT_FALSE(bumper->worked);
    // Forty frames are about 0.67 seconds, longer than the 0.5 second jump, so a throw started by
    // mistake would have moved the rock by now.
    Frames(40);
    EXPECT_EQ(rock->transform().position().z, 10);

    engine::Collider* runner = Toucher("Runner", {0, 0, 10});
    auto* pushable = runner->gameObject().AddComponent<Pushable>();
    bumper->OnTriggerEnter(runner);
    float highest = 0;
    // The height is sampled after every frame because the arc rises and falls within the jump, and
    // the final position alone would not show it.
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        highest = std::max(highest, runner->transform().position().y);
    }
    // The throw goes toward lower z by jumpDistance: 10 - 4 = 6.
    EXPECT_NEAR(runner->transform().position().z, 6, 1e-4);
    EXPECT_GT(highest, 0.5f);
    EXPECT_EQ(pushable->ended, 1);
    bumper->OnTriggerEnter(runner);  // works once
    Frames(40);
    EXPECT_EQ(pushable->ended, 1);
}

TEST_F(TouchObstacles, AMovingObstacleSwingsAcrossTheRoadOnlyInPlayAndPausesWhileItHops) {
    SceneObject* o = SceneObject::Create("Mover");
    o->transform().SetPosition({1, 2, 30});
    o->AddComponent<CurveMover>();
    auto* reaction = o->AddComponent<HitReaction>();
    reaction->reactionType = HitReaction::ReactionTypes::MoveAway;
    reaction->reactionSpeed = 0.5f;
    auto* mover = o->AddComponent<ObjectMovement>();
    mover->distance = 4;
    mover->moveSpeed = 0.5f;
    Frames(10);
    EXPECT_EQ(o->transform().position(), glm::vec3(1, 2, 30));  // not played yet

    BA::gameStatus = BA::GameStatus::Playing;
    Frames(1);
    EXPECT_EQ(o->transform().position(), glm::vec3(-2, 0, 30));  // the left end, on the ground
    Frames(60);
    EXPECT_NEAR(o->transform().position().x, 0, 0.1f);  // half of the travel in one second

    // Two frames let the hop begin before x is sampled as the place to hold.
    reaction->TakeDamage(1);
    Frames(2);
    const float x = o->transform().position().x;
    Frames(5);
    ASSERT_TRUE(reaction->Reacting);
    EXPECT_EQ(o->transform().position().x, x);  // holds its place across the road during the hop
    while (reaction->Reacting) Frames(1);
    // The hop carries the obstacle one unit along the road, from z 30 to 31.
    EXPECT_NEAR(o->transform().position().z, 31, 1e-3);
    Frames(30);
    // After the hop the swing goes on from the held x.
    EXPECT_GT(o->transform().position().x, x + 0.4f);
}

}  // namespace
