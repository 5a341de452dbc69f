// Road bullets: value, looks, towers and collecting; the collector's row, and collecting behind the runner.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ammo/Ammo.h"
#include "ammo/BulletCollector.h"
#include "ammo/CollectWithPlayerZ.h"
#include "ammo/CollectableBullet.h"
#include "economy/CurveMover.h"
#include "framework/BA.h"
#include "framework/GameManager.h"
#include "framework/LevelScript.h"
#include "midgame/MidGame.h"
#include "midgame/TutorialManager.h"
#include "platform/core/Engine.h"
#include "platform/core/EventStream.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/sdk/AbTest.h"
#include "runner/PlayerManager.h"
#include "weapons/BulletShell.h"

namespace {
// Simulated seconds per step: 60 steps make one second of game time, however long the test itself
// runs.
constexpr double kFrame = 1.0 / 60;

// Each test gets its own engine with a game manager and a level script already in the scene. The
// helpers assemble bullets and collectors in code, and the checks read either their fields or the
// JSON lines gathered in `events`.
class CollectTest : public ::testing::Test {
protected:
    engine::Engine engine;
    std::vector<std::string> events;
    BaseAssets::LevelScript* limits = nullptr;
    BaseAssets::GameManager* game = nullptr;

    // The game state and the A/B overrides are static and outlive a test, so both are cleared
    // before any object is made. Capture starts before the managers exist, so their events land in
    // `events` too.
    CollectTest() {
        BaseAssets::BA::ResetAll();
        engine::AbTest::Reset();
        engine::AbTest::SetOverride("Limit=yes");
        engine::EventStream::CaptureTo(&events);
        auto* managers = engine::SceneObject::Create("Managers");
        game = managers->AddComponent<BaseAssets::GameManager>();
        limits = managers->AddComponent<BaseAssets::LevelScript>();
        limits->_bulletDamageLimit = 100;
    }
    // Capture has to stop here: `events` is declared after `engine` and is destroyed before it, so
    // an event sent while the engine shuts down would otherwise reach a dead vector.
    ~CollectTest() override {
        engine::EventStream::CaptureTo(nullptr);
        engine::AbTest::Reset();
        BaseAssets::BA::ResetAll();
    }

    void Frames(int n) { engine.StepFrames(n, kFrame); }

    // Looks for [0, 5), [5, 10) and [10, 20); a tower under the pivot when the value is negative.
    CollectableBullet* MakeBullet(float value, glm::vec3 at = {0, 0, 10}) {
        auto* o = engine::SceneObject::Create("Road Bullet");
        // The object stays inactive while its parts are attached, so that value, pivot, looks and
        // towers are all in place when it is switched on.
        o->SetActive(false);
        o->transform().SetPosition(at);
        auto* bullet = o->AddComponent<CollectableBullet>();
        o->AddComponent<CurveMover>();
        bullet->_value = value;
        bullet->towerHeight = 2;
        auto* pivot = engine::SceneObject::Create("Pivot", &o->transform());
        bullet->pivotRb = pivot->AddComponent<engine::Rigidbody>();
        // Kinematic holds the pivot still on its tower; the tests read this flag to tell whether
        // the bullet has been let go to fall.
        bullet->pivotRb->isKinematic = true;
        // The ranges join without a gap and each upper end is open: 5 belongs to the second look,
        // and 20 to none of them.
        for (glm::vec2 range : {glm::vec2(0, 5), glm::vec2(5, 10), glm::vec2(10, 20)})
            engine::SceneObject::Create("Look", &pivot->transform())->AddComponent<BulletShell>()->_range = range;
        bullet->solidTower = engine::SceneObject::Create("Tower", &o->transform());
        bullet->piecedTower = engine::SceneObject::Create("Broken Tower", &o->transform());
        bullet->piecedTower->SetActive(false);
        // This is the collider that Enter hands to the collector.
        o->AddComponent<engine::BoxCollider>()->isTrigger = true;
        o->SetActive(true);
        return bullet;
    }

    // Index of the first active look, or -1 when none is active. A second active look would go
    // unnoticed here, so the look test counts them separately.
    static int ShownLook(const CollectableBullet* b) {
        for (size_t i = 0; i < b->Shells().size(); ++i)
            if (b->Shells()[i]->gameObject().activeSelf()) return static_cast<int>(i);
        return -1;
    }

    // Holders stand 0.5 apart at height 1, so three of them sit at x 0, 0.5 and 1. `holders` and
    // `ammos` run in parallel: entry i of one belongs to entry i of the other. The slots start
    // hidden, and a filled one is recognised by being active.
    BulletCollector* MakeCollector(int holders) {
        auto* o = engine::SceneObject::Create("Collector");
        o->SetActive(false);
        auto* collector = o->AddComponent<BulletCollector>();
        for (int i = 0; i < holders; ++i) {
            auto* holder = engine::SceneObject::Create("Holder", &o->transform());
            holder->transform().SetLocalPosition({0.5f * static_cast<float>(i), 1, 0});
            collector->holders.emplace_back(&holder->transform());
            auto* slot = engine::SceneObject::Create("Ammo", &holder->transform());
            slot->SetActive(false);
            collector->ammos.emplace_back(slot->AddComponent<Ammo>());
        }
        o->SetActive(true);
        return collector;
    }

    // Calls the trigger handler directly instead of moving the bullet into the collector, so the
    // result does not depend on physics or on where the bullet stands.
    static void Enter(BulletCollector* collector, CollectableBullet* bullet) {
        collector->OnTriggerEnter(bullet->GetComponent<engine::Collider>());
    }

    // Returns the events of one name in the order they were sent, counted from the fixture's
    // constructor; nothing clears the list between steps of a test.
    std::vector<nlohmann::json> Events(const std::string& name) const {
        std::vector<nlohmann::json> out;
        for (const std::string& line : events) {
            auto j = nlohmann::json::parse(line);
            if (j["event"] == name) out.push_back(j);
        }
        return out;
    }
};

TEST_F(CollectTest, NegativeBulletKeepsItsTowerUntilShotToZeroThenFallsAndCanBeCollected) {
    CollectableBullet* bullet = MakeBullet(-5);
    EXPECT_TRUE(bullet->solidTower->activeSelf());
    // The negative start value lifts the pivot to the tower height of 2.
    EXPECT_FLOAT_EQ(bullet->pivotRb->transform().localPosition().y, 2);

    // Damage is added to the value: -5 + 3 = -2, still below zero, so the tower stands and the
    // pivot stays held.
    bullet->TakeDamage(3);
    EXPECT_FLOAT_EQ(bullet->Value(), -2);
    EXPECT_TRUE(bullet->solidTower->activeSelf());
    EXPECT_TRUE(bullet->pivotRb->isKinematic);
    // Collecting is refused below zero, and the refusal sends no event.
    bullet->Collect();
    EXPECT_FALSE(bullet->collected);
    EXPECT_TRUE(Events("collect").empty());

    // -2 + 4 = 2 crosses zero: the solid tower gives way to the broken one and the pivot is
    // released to physics.
    bullet->TakeDamage(4);
    EXPECT_FLOAT_EQ(bullet->Value(), 2);
    EXPECT_FALSE(bullet->solidTower->activeSelf());
    EXPECT_TRUE(bullet->piecedTower->activeSelf());
    EXPECT_FALSE(bullet->pivotRb->isKinematic);

    // Collecting takes the pivot back from physics, so the bullet stops falling.
    bullet->Collect();
    EXPECT_TRUE(bullet->collected);
    EXPECT_TRUE(bullet->pivotRb->isKinematic);
    ASSERT_EQ(Events("collect").size(), 1u);
    EXPECT_FLOAT_EQ(Events("collect")[0]["value"].get<float>(), 2);

    bullet->TakeDamage(5);  // a collected bullet no longer grows
    EXPECT_FLOAT_EQ(bullet->Value(), 2);
    // A second Collect is ignored, so the event count stays at one.
    bullet->Collect();
    EXPECT_EQ(Events("collect").size(), 1u);
}

// A value that starts above zero has no crossing to make: 1 + 2 = 3 must neither show the broken
// tower nor release the pivot.
TEST_F(CollectTest, BulletThatStartedOnTheRoadNeverTouchesItsTower) {
    CollectableBullet* bullet = MakeBullet(1);
    EXPECT_FALSE(bullet->solidTower->activeSelf());
    bullet->TakeDamage(2);
    EXPECT_FALSE(bullet->piecedTower->activeSelf());
    EXPECT_TRUE(bullet->pivotRb->isKinematic);
}

TEST_F(CollectTest, HitsHoldTheValueAtTheLevelCapAndLowerOneAboveIt) {
    // Replaces the fixture's limit of 100 so that a few points of damage reach it.
    limits->_bulletDamageLimit = 10;
    CollectableBullet* below = MakeBullet(8);
    // 8 + 5 = 13 is cut to 10.
    below->TakeDamage(5);
    EXPECT_FLOAT_EQ(below->Value(), 10);
    CollectableBullet* above = MakeBullet(15);
    // 15 + 1 = 16 is cut to 10 as well, so a hit can leave a bullet weaker than it was.
    above->TakeDamage(1);
    EXPECT_FLOAT_EQ(above->Value(), 10);
}

// The cases sit on the range ends: 4.9 is still in the first look and 5 already in the second,
// while 20 and 500 lie past the last range and keep the last look.
TEST_F(CollectTest, LookIsTheFirstRangeHoldingTheValueTheLastOutsideAllAndTheFirstBelowZero) {
    const struct {
        float value;
        int look;
    } cases[] = {{0, 0}, {4.9f, 0}, {5, 1}, {10, 2}, {19.9f, 2}, {20, 2}, {500, 2}, {-0.5f, 0}, {-30, 0}};
    // One bullet goes through all cases, so each change must also hide the look of the case
    // before; the count of shown looks checks that.
    CollectableBullet* bullet = MakeBullet(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        bullet->SetValue(c.value);
        EXPECT_EQ(ShownLook(bullet), c.look);
        int shown = 0;
        for (const auto& shell : bullet->Shells()) shown += shell->gameObject().activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, 1);
    }
}

// Three holders meet four bullets. The fourth is counted and reported with slot 3, one past the
// last index, but is not placed: its 9 does not displace the 3 in the first slot.
TEST_F(CollectTest, CollectorFillsOneSlotPerHolderAndCountsEveryBullet) {
    BulletCollector* collector = MakeCollector(3);
    const float values[] = {3, 7, 12, 9};
    for (float v : values) {
        CollectableBullet* bullet = MakeBullet(v, {4, 0, 20});
        bullet->Collect();
        Enter(collector, bullet);
    }
    EXPECT_EQ(collector->CollectedCount(), 4);
    // 120 frames are two seconds, ample for the arcs, and the slot values are read only after they
    // have ended.
    Frames(120);  // the arcs into the holders
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Ammo* slot = collector->Ammos()[static_cast<size_t>(i)].get();
        EXPECT_TRUE(slot->gameObject().activeSelf());
        EXPECT_FLOAT_EQ(slot->Value(), values[i]);
    }
    const auto entered = Events("collector_enter");
    ASSERT_EQ(entered.size(), 4u);
    EXPECT_EQ(entered[3]["slot"], 3);
    EXPECT_FLOAT_EQ(entered[3]["value"].get<float>(), 9);
    EXPECT_EQ(entered[3]["placed"], false);
    EXPECT_EQ(entered[2]["placed"], true);
}

TEST_F(CollectTest, PlacedBulletHidesAndItsValueLivesInTheSlot) {
    BulletCollector* collector = MakeCollector(1);
    CollectableBullet* bullet = MakeBullet(6, {4, 0, 20});
    Enter(collector, bullet);
    // `located` is set as the bullet enters, before its arc has run.
    EXPECT_TRUE(bullet->located);
    Frames(120);
    EXPECT_FALSE(bullet->gameObject().activeSelf());
    // The hidden bullet stays where the arc left it, at the holder.
    EXPECT_NEAR(glm::distance(bullet->transform().position(), collector->holders[0]->position()), 0, 1e-3f);
}

// With nothing collected the first Collect must leave the phase off. After one bullet has entered,
// the same call starts it and hands the phase this collector.
TEST_F(CollectTest, TouchingTheCollectorStartsThePlacementOnlyWithACollectedBullet) {
    auto* phase = engine::SceneObject::Create("Mid Game")->AddComponent<MidGame>();
    BulletCollector* collector = MakeCollector(2);
    collector->Collect();
    EXPECT_FALSE(phase->IsActive);
    Enter(collector, MakeBullet(4, {4, 0, 20}));
    collector->Collect();
    EXPECT_TRUE(phase->IsActive);
    EXPECT_EQ(phase->bulletCollector.get(), collector);
}

TEST_F(CollectTest, ManualPlacementShowsTheTutorialOneFrameAfterThePhaseStarts) {
    // Automatic placement would leave the player nothing to do by hand; the tutorial belongs to
    // the manual way.
    game->AutoLocate = false;
    engine::SceneObject::Create("Tutorial")->AddComponent<TutorialManager>();
    BulletCollector* collector = MakeCollector(2);
    Enter(collector, MakeBullet(4, {4, 0, 20}));
    collector->Collect();
    // No event may come within the Collect call itself; it is due during the next frame.
    EXPECT_TRUE(Events("tutorial").empty());
    Frames(1);
    EXPECT_EQ(Events("tutorial").size(), 1u);
}

TEST_F(CollectTest, BulletIsCollectedAtTheFirstCheckAfterTheRunnerPassedIt) {
    auto* runner = engine::SceneObject::Create("Runner");
    runner->AddComponent<PlayerManager>();
    CollectableBullet* bullet = MakeBullet(2, {0, 0, 10});
    // At 0.25 s a check falls every 15 frames or so. The first 40 frames last 0.67 s and cover the
    // checks near 0.25 and 0.5 s. The runner passes the bullet then, and the next check, near 0.75
    // s, falls between frame 41 and frame 61.
    bullet->gameObject().AddComponent<CollectWithPlayerZ>()->interval = 0.25f;
    Frames(40);                       // two checks
    EXPECT_FALSE(bullet->collected);  // still ahead of the runner
    runner->transform().SetPosition({0, 0, 11});
    Frames(1);
    EXPECT_FALSE(bullet->collected);  // checks come once an interval
    Frames(20);
    EXPECT_TRUE(bullet->collected);
}
}  // namespace
