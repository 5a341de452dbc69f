/*
 * Checks a projectile that is put together from small components: one moves it, one watches the
 * distance flown and one looks for something to hit. Projectile starts them on StartMove, and
 * reaching the range or touching a target stops the flight; after a delay the object is hidden and
 * the finished callback runs. The last two tests drive the mover and the distance checker on their
 * own.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "weapons/IHitable.h"
#include "world/DistanceChecker.h"
#include "world/HitableChecker.h"
#include "world/ObjectMover.h"
#include "world/Projectile.h"

using namespace engine;

namespace {

// At speed 10 a shot covers 0.2 units per step, which is why positions are checked with a
// tolerance of about one step.
constexpr double kStep = 0.02;

// Both overloads write to the same list, so a test sees the damage whichever of the two is called,
// and a double hit would show up as a second entry.
class Target : public Component, public IHitable {
public:
    std::vector<float> hits;
    void OnHit(float damage) override { hits.push_back(damage); }
    void OnHit(float damage, const glm::vec3&) override { hits.push_back(damage); }
};

class ProjectileTest : public ::testing::Test {
protected:
    // Must stay above muzzle, whose initialiser already creates a scene object.
    Engine engine;
    SceneObject* muzzle = SceneObject::Create("Muzzle");
    Projectile* projectile = nullptr;
    std::vector<Projectile*> finished;
    int started = 0;

    void SetUp() override {
        SceneObject* shot = SceneObject::Create("Shot");
        auto* collider = shot->AddComponent<SphereCollider>();
        collider->radius = 0.1f;
        collider->isTrigger = true;
        shot->AddComponent<Rigidbody>()->isKinematic = true;
        shot->AddComponent<ObjectMover>();
        shot->AddComponent<DistanceChecker>();
        shot->AddComponent<HitableChecker>();
        projectile = shot->AddComponent<Projectile>();
        projectile->speed = 10;
        projectile->deactivateDelay = 0.1f;
        // A layer mask with just bit 11 set, matching the layer number 11 that the hit test gives
        // its near wall.
        projectile->targetLayers = 1u << 11;
        // Called once the sibling components and the fields are in place. It also hides the shot,
        // so StartMove has to show it again.
        projectile->Init();
        muzzle->transform().SetPosition({1, 1, 0});
        engine.Step(kStep);
    }

    // The damage is fixed at 7, the number the hit test looks for. The callbacks write to the
    // fixture, which outlives the shot.
    void Fire(float range) {
        projectile->StartMove(
            &muzzle->transform(), 7, range, [this] { ++started; }, [this](Projectile* p) { finished.push_back(p); });
    }
    SceneObject* Wall(float z, int layer) {
        SceneObject* wall = SceneObject::Create("Wall");
        wall->transform().SetPosition({1, 1, z});
        // The box is centred on the muzzle's x and y, so a shot along z meets it; at 0.2 thick,
        // its near face lies 0.1 before z.
        wall->AddComponent<BoxCollider>()->size = {2, 2, 0.2f};
        wall->AddComponent<Target>();
        wall->SetLayer(layer);
        return wall;
    }
};

TEST_F(ProjectileTest, FliesFromTheMuzzleToItsRangeThenGoesAwayAfterTheDelay) {
    EXPECT_FALSE(projectile->gameObject().activeSelf());  // Init hides it
    Fire(2);
    EXPECT_TRUE(projectile->gameObject().activeSelf());
    EXPECT_EQ(started, 1);
    EXPECT_EQ(projectile->EstimatedTarget(), nullptr);
    int steps = 0;
    while (projectile->GetComponent<ObjectMover>()->move && steps < 100) {
        engine.Step(kStep);
        ++steps;
    }
    EXPECT_NEAR(steps, 10, 1);  // 2 units at 10 units per second
    EXPECT_NEAR(projectile->transform().position().z, 2, 0.21f);
    // Stopping isn't the end: the finished callback waits for the 0.1 s delay, which is 5 steps,
    // and the 6 steps below cover it.
    EXPECT_TRUE(finished.empty());
    engine.StepFrames(6, kStep);
    EXPECT_FALSE(projectile->gameObject().activeSelf());
    EXPECT_EQ(finished, std::vector<Projectile*>{projectile});
}

TEST_F(ProjectileTest, HitsTheFirstHitableItTouchesWithItsDamage) {
    SceneObject* wall = Wall(1, 11);
    Wall(20, 0);  // beyond the range, and off the target layers anyway
    Fire(5);
    // The target is already known right after firing, before any step has moved the shot.
    EXPECT_EQ(projectile->EstimatedTarget(), wall);
    // About 4 steps take the shot to the wall and 5 more cover the delay, so 20 leave room to
    // spare.
    engine.StepFrames(20, kStep);
    EXPECT_EQ(wall->GetComponent<Target>()->hits, std::vector<float>{7});
    EXPECT_FALSE(projectile->GetComponent<ObjectMover>()->move);
    EXPECT_LT(projectile->transform().position().z, 1.5f);
    EXPECT_FALSE(projectile->gameObject().activeSelf());
    EXPECT_EQ(finished.size(), 1u);
    EXPECT_EQ(projectile->EstimatedTarget(), nullptr);
}

TEST(ObjectMover, SinksToItsLimitAndSlowsToAStop) {
    Engine engine;
    SceneObject* o = SceneObject::Create("Rocket");
    o->transform().SetPosition({0, 1, 0});
    auto* mover = o->AddComponent<ObjectMover>();
    mover->fallDown = true;
    mover->fallDownSpeed = 1;
    mover->fallDownLimit = 0.5f;
    mover->StartMove(&o->transform(), {1, 0, 0}, 2);
    // Slowing evenly from 2 to 0 over one second covers 1 unit, the x checked below. The sink at 1
    // per second reaches its 0.5 limit halfway through that time.
    mover->Stop(2);  // from 2 to 0 in one second
    engine.StepFrames(100, kStep);
    EXPECT_FALSE(mover->move);
    EXPECT_NEAR(o->transform().position().x, 1, 0.05f);
    EXPECT_NEAR(o->transform().position().y, 0.5f, 0.021f);
}

TEST(DistanceChecker, RaisesOnceWhenTheDistanceIsReached) {
    Engine engine;
    SceneObject* o = SceneObject::Create("Ball");
    auto* checker = o->AddComponent<DistanceChecker>();
    int reached = 0;
    checker->StartChecking(&o->transform(), {0, 0, 0}, 3, [&] { ++reached; });
    // The first two positions are too near, and the last two lie beyond the limit, where a checker
    // that stayed on would raise again.
    for (float z : {1.0f, 2.9f, 3.0f, 5.0f, 9.0f}) {
        o->transform().SetPosition({0, 0, z});
        engine.Step(kStep);
    }
    EXPECT_EQ(reached, 1);
    EXPECT_FALSE(checker->check);
}

}  // namespace
