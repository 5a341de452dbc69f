/*
 * Checks how bullets get onto a band beside a road and ride it to the end. The fixture builds a
 * road with a band and a belt below it, and each test adds a bullet that carries the locating,
 * curve and band movers together. A located bullet flies in an arc to the band, reports its
 * landing through a callback and is then carried along by its CurveMover. The belt's texture has
 * to scroll at the speed of the riders.
 */
#include <gtest/gtest.h>

#include <memory>

#include "economy/CurveMover.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "world/Band.h"
#include "world/BandGenerator.h"
#include "world/BandLocator.h"
#include "world/BandMover.h"
#include "world/RoadGenerator.h"

using namespace engine;

namespace {

// A road from z 0 to 100 whose band runs at x 4, 0.3 above the road.
class BandTest : public ::testing::Test {
protected:
    // Comes first because the scene objects made in SetUp and in the tests need a running engine.
    Engine engine;
    std::shared_ptr<Material> beltMaterial = std::make_shared<Material>();
    MeshRenderer* belt = nullptr;

    // The band is inactive while its offset and speed are set, so its first hooks see those
    // values. The closing step lets the start-up work finish before a test reads the band.
    void SetUp() override {
        SceneObject* road = SceneObject::Create("Road");
        auto* roads = road->AddComponent<RoadGenerator>();
        roads->roadStart = 0;
        roads->roadEnd = 100;
        SceneObject* band = SceneObject::Create("Band", &road->transform());
        band->SetActive(false);
        auto* generator = band->AddComponent<BandGenerator>();
        generator->offset = {4, 0.3f, 0};
        generator->bandSpeed = 5;
        band->AddComponent<Band>();
        belt = SceneObject::Create("Belt", &band->transform())->AddComponent<MeshRenderer>();
        belt->SetSharedMaterial(beltMaterial);
        band->SetActive(true);
        engine.Step(0.1);
    }

    // Gravity is off, so a bullet stays exactly where it was put until a mover takes over; the
    // delayed test compares positions exactly and relies on that.
    SceneObject* Bullet(const glm::vec3& position) {
        SceneObject* bullet = SceneObject::Create("Bullet");
        bullet->transform().SetPosition(position);
        bullet->AddComponent<SphereCollider>();
        bullet->AddComponent<Rigidbody>()->useGravity = false;
        bullet->AddComponent<CurveMover>();
        bullet->AddComponent<BandMover>();
        auto* locator = bullet->AddComponent<BandLocator>();
        locator->flyHeight = 2;
        locator->flySpeed = 2;
        locator->offset = {0, 0.2f, 0};
        return bullet;
    }
};

TEST_F(BandTest, BeltStripesMoveWithTheBulletsRidingItAndTheBandSpansTheRoad) {
    ASSERT_TRUE(Band::Instance);
    EXPECT_EQ(Band::Instance->BandStart(), 0);
    EXPECT_EQ(Band::Instance->BandEnd(), 100);
    EXPECT_EQ(Band::Instance->BandPosition(), glm::vec3(4, 0.3f, 0));
    belt->material()->mainTextureScale = {1, 0.5f};  // one stripe every two units
    SceneObject* rider = Bullet({4, 0.3f, 10});
    engine.Step(0.02);
    rider->GetComponent<BandMover>()->Move(nullptr);
    // Both readings are taken at the same moment, after Move, so the later differences cover the
    // same four steps.
    const float before = belt->material()->mainTextureOffset.y, start = rider->transform().position().z;
    engine.StepFrames(4, 0.1);
    const float ridden = rider->transform().position().z - start;
    // Four steps of 0.1 s at band speed 5 make 2, which kUnitsPerSpeed then turns into world
    // units.
    EXPECT_NEAR(ridden, 4 * 0.1f * 5 * CurveMover::kUnitsPerSpeed, 1e-3);
    // Texture v is the distance along the band: the pattern moves forward by the offset over the scale.
    EXPECT_NEAR((before - belt->material()->mainTextureOffset.y) / 0.5f, ridden, 1e-3);
    // The scrolling happens on the renderer's own material. If it touched the shared one, other
    // belts using that material would slide as well.
    EXPECT_EQ(beltMaterial->mainTextureOffset, glm::vec2(0));
}

// The expected landing point takes x 4 from the band, keeps the bullet's own z of 30, and has
// height 0.3 for the band plus the locator's 0.2.
TEST_F(BandTest, LocatedBulletLandsBesideWhereItStoodThenRidesToTheBandsFarEnd) {
    SceneObject* bullet = Bullet({-1.5f, 1, 30});
    engine.Step(0.02);
    SceneObject* reached = nullptr;
    glm::vec3 landed{0};
    // The position is copied inside the callback because the bullet starts riding from there and
    // would have moved on by the time the loop ends.
    bullet->GetComponent<BandLocator>()->Locate([&](SceneObject* o) {
        reached = o;
        landed = o->transform().position();
    });
    EXPECT_TRUE(bullet->GetComponent<Rigidbody>()->isKinematic);
    float highest = 0;
    // The cap of 200 steps, 4 s, makes a bullet that never lands fail the test instead of hanging
    // it.
    for (int i = 0; i < 200 && !reached; ++i) {
        engine.Step(0.02);
        highest = std::max(highest, bullet->transform().position().y);
    }
    ASSERT_EQ(reached, bullet);
    EXPECT_NEAR(glm::distance(landed, glm::vec3(4, 0.5f, 30)), 0, 1e-4);
    // The flight starts at height 1 and ends at 0.5, so a straight line would never rise above 1.
    EXPECT_GT(highest, 1.5f);  // an arc, not a slide

    auto* curve = bullet->GetComponent<CurveMover>();
    EXPECT_TRUE(curve->IsMoving());
    for (int i = 0; i < 2000 && curve->IsMoving(); ++i) engine.Step(0.02);
    // The ride ends at the band's own height of 0.3; the locator's extra 0.2 counts for the
    // landing alone.
    EXPECT_NEAR(glm::distance(bullet->transform().position(), glm::vec3(4, 0.3f, 100)), 0, 1e-3);
}

TEST_F(BandTest, DelayedLocateWaitsBeforeTakingOff) {
    SceneObject* bullet = Bullet({0, 1, 10});
    engine.Step(0.02);
    bullet->GetComponent<BandLocator>()->DelayedLocate(0.5f);
    // 20 steps make 0.4 s, short of the 0.5 s delay; the 10 further steps below bring it to 0.6 s,
    // past it.
    engine.StepFrames(20, 0.02);
    EXPECT_FALSE(bullet->GetComponent<CurveMover>()->IsMoving());
    EXPECT_EQ(bullet->transform().position(), glm::vec3(0, 1, 10));
    engine.StepFrames(10, 0.02);
    EXPECT_TRUE(bullet->GetComponent<CurveMover>()->IsMoving());
}

}  // namespace
