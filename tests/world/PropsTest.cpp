/*
 * Checks the small behaviours that props and gun pieces carry: turning bodies physical, pushing
 * them, shrinking them away, rotating, scrolling textures and varying looks at random. Components
 * that read their fields in the first hooks are added to inactive objects, configured and then
 * switched on. Tests with randomness use fixed seeds or check just the allowed range. Expected
 * values follow from the step length, so changing a step also changes the numbers that depend on
 * it.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "world/DisappearAfter.h"
#include "world/ForceScript.h"
#include "world/MakeRigidbodyLookDown.h"
#include "world/ObjectRotator.h"
#include "world/RagdollHandler.h"
#include "world/RandomColor.h"
#include "world/RandomPicker.h"
#include "world/RandomRotation.h"
#include "world/RandomScale.h"
#include "world/TextureMover.h"

using namespace engine;

namespace {

constexpr double kFrame = 0.02;  // one physics step per frame

// Adds a component to an inactive object so its fields can be set before its first hooks run.
template <class T> T* AddInactive(SceneObject* o) {
    // The object is still switched off on return, so each caller has to activate it once the
    // fields are set.
    o->SetActive(false);
    return o->AddComponent<T>();
}

// Bodies start kinematic unless told otherwise, so a test can see the switch to physical, and
// gravity is off so that velocity comes from the tested push alone.
Rigidbody* Body(const char* name, Transform* parent = nullptr, bool kinematic = true) {
    SceneObject* o = SceneObject::Create(name, parent);
    o->AddComponent<BoxCollider>();
    auto* body = o->AddComponent<Rigidbody>();
    body->isKinematic = kinematic;
    body->useGravity = false;
    return body;
}

TEST(RagdollHandler, EnableMakesEveryPartPhysicalShowsHiddenOnesAndStopsTheAnimator) {
    Engine engine;
    SceneObject* gun = SceneObject::Create("Gun");
    auto* animator = gun->AddComponent<Animator>();
    Rigidbody* barrel = Body("Barrel", &gun->transform());
    Rigidbody* scope = Body("Scope", &gun->transform());
    // Hidden before the handler gathers its parts, so the count of two below also shows that
    // inactive children are collected.
    scope->gameObject().SetActive(false);  // a piece the evolution has not shown yet
    auto* ragdoll = AddInactive<RagdollHandler>(gun);
    ragdoll->getChilds = true;
    ragdoll->disableOnStart = true;
    gun->SetActive(true);
    engine.Step(kFrame);
    ASSERT_TRUE(ragdoll->initialized);
    ASSERT_EQ(ragdoll->rigidbodies.size(), 2u);
    EXPECT_TRUE(barrel->isKinematic && scope->isKinematic);
    EXPECT_TRUE(animator->enabled());

    // The first argument makes the parts physical and the second also shows hidden ones. The
    // animator has to stop, as it would otherwise go on posing parts that physics now moves.
    ragdoll->Enable(true, true);
    EXPECT_FALSE(barrel->isKinematic);
    EXPECT_FALSE(scope->isKinematic);
    EXPECT_TRUE(scope->gameObject().activeSelf());
    EXPECT_FALSE(animator->enabled());

    // The way back: parts become kinematic again and the animator resumes.
    ragdoll->Enable(false, false);
    EXPECT_TRUE(barrel->isKinematic && scope->isKinematic);
    EXPECT_TRUE(animator->enabled());

    // Hidden again by hand, so that the next call starts from a part that is out of sight.
    scope->gameObject().SetActive(false);
    ragdoll->Enable(true, false);  // without activateIfDeactive hidden parts stay hidden
    EXPECT_FALSE(scope->gameObject().activeSelf());
}

TEST(RagdollHandler, InitRunsOnceAndKeepsTheTemplateListWithoutGetChilds) {
    Engine engine;
    SceneObject* magazine = SceneObject::Create("Magazine");
    Rigidbody* listed = Body("Listed", &magazine->transform());
    Rigidbody* other = Body("Other", &magazine->transform());
    auto* ragdoll = AddInactive<RagdollHandler>(magazine);
    // With getChilds left unset, the handler keeps this list, so the sibling body must stay
    // kinematic although it hangs below the same object.
    ragdoll->rigidbodies = {listed};
    magazine->SetActive(true);
    engine.Step(kFrame);
    ragdoll->Enable(true, true);
    EXPECT_FALSE(listed->isKinematic);
    EXPECT_TRUE(other->isKinematic);

    // With getChilds on, a second gathering would find both bodies; a size still at 1 shows that
    // Init returned early.
    ragdoll->getChilds = true;
    ragdoll->Init();  // already initialised
    EXPECT_EQ(ragdoll->rigidbodies.size(), 1u);
}

// The plank starts at scale 2, so the tests can tell shrinking relative to its own size from
// setting an absolute scale. runOnEnable is off, which leaves the start to each test's call of
// Run.
class DisappearAfterTest : public ::testing::Test {
protected:
    Engine engine;
    SceneObject* plank = SceneObject::Create("Plank");
    Rigidbody* body = nullptr;
    DisappearAfter* disappear = nullptr;

    void SetUp() override {
        plank->AddComponent<BoxCollider>();
        body = plank->AddComponent<Rigidbody>();
        body->useGravity = false;
        disappear = AddInactive<DisappearAfter>(plank);
        disappear->runOnEnable = false;
        plank->transform().SetLocalScale(glm::vec3(2));
        plank->SetActive(true);
        engine.Step(0.25);
    }
};

TEST_F(DisappearAfterTest, ShrinksAfterTheDelayThenHidesAndGivesTheBodyBack) {
    disappear->Run(0.5f, 1);
    // Had this call taken over, the plank would be gone after the next step, since 0.1 s is
    // shorter than a step and no shrinking follows.
    disappear->Run(0.1f, 0);  // ignored: already running
    engine.Step(0.25);
    EXPECT_EQ(plank->transform().localScale(), glm::vec3(2));
    engine.Step(0.25);  // the delay is over: shrinking starts at full size
    EXPECT_EQ(plank->transform().localScale(), glm::vec3(2));
    // The body is held kinematic while it shrinks, so physics doesn't move it meanwhile.
    EXPECT_TRUE(body->isKinematic);
    engine.Step(0.25);
    // A quarter of the one-second shrink has passed, so the scale is 2 times 0.75; the next step
    // makes it 2 times 0.5.
    EXPECT_EQ(plank->transform().localScale(), glm::vec3(1.5f));
    engine.Step(0.25);
    EXPECT_EQ(plank->transform().localScale(), glm::vec3(1));
    EXPECT_TRUE(plank->activeSelf());
    // Half a second of shrinking is left, which is two steps; the third is a margin for the
    // hiding.
    engine.StepFrames(3, 0.25);
    EXPECT_FALSE(plank->activeSelf());
    EXPECT_FALSE(disappear->running);
    // The body was physical before Run and must be so again, so that the object can be used once
    // more.
    EXPECT_FALSE(body->isKinematic);
}

TEST_F(DisappearAfterTest, ZeroShrinkTimeHidesRightAfterTheDelayWithoutScaling) {
    // The shrink time is left out and counts as zero. The scale must stay at 2, so a plank shown
    // again has its full size.
    disappear->Run(0.5f);
    engine.Step(0.25);
    EXPECT_TRUE(plank->activeSelf());
    engine.Step(0.25);
    EXPECT_FALSE(plank->activeSelf());
    EXPECT_EQ(plank->transform().localScale(), glm::vec3(2));
    EXPECT_FALSE(disappear->running);
}

TEST_F(DisappearAfterTest, ChildBodiesFallWhileTheObjectShrinks) {
    Rigidbody* piece = Body("Piece", &plank->transform());
    // The third argument releases the child bodies. The first step uses up the delay and the
    // second falls within the shrink.
    disappear->Run(0.25f, 1, true);
    engine.StepFrames(2, 0.25);
    EXPECT_FALSE(piece->isKinematic);
}

TEST(ForceScript, DirectionalPushTurnsTheBodyPhysicalAndAddsDirectionTimesForce) {
    Engine engine;
    Rigidbody* body = Body("Crate");
    auto* force = AddInactive<ForceScript>(&body->gameObject());
    force->direction = {0, 1, 0};
    force->force = 10;
    force->localDirection = true;
    // Turning by -90 degrees about z carries the local direction (0, 1, 0) to (1, 0, 0), so a push
    // that ignored localDirection would show up in y instead of x.
    body->gameObject().transform().SetEulerAngles({0, 0, -90});  // local up is world +x
    body->gameObject().SetActive(true);
    engine.Step(kFrame);
    force->ApplyForce();
    EXPECT_FALSE(body->isKinematic);
    // The push shows in the velocity after a physics step, so one has to pass before reading it.
    engine.Step(kFrame);
    const glm::vec3 v = body->velocity();
    EXPECT_GT(v.x, 0);
    EXPECT_NEAR(v.y, 0, 1e-4);
    EXPECT_NEAR(force->direction.x, 1, 1e-5);  // the stored direction was turned to world space
}

TEST(ForceScript, ContinuousPushKeepsPushingEveryFrameAndChildrenAreEachPushedOnce) {
    Engine engine;
    SceneObject* tower = SceneObject::Create("Tower");
    Rigidbody* a = Body("A", &tower->transform());
    Rigidbody* b = Body("B", &tower->transform());
    auto* force = tower->AddComponent<ForceScript>();
    force->direction = {0, 0, 1};
    // The starting force of 5 lies outside the range 3 to 4, so the checks below pass only if
    // ApplyForce replaced it with a random one.
    force->force = 5;
    force->forceChildren = true;
    force->randomForce = true;
    force->forceRange = {3, 4};
    force->ApplyForce();
    EXPECT_FALSE(a->isKinematic);
    EXPECT_FALSE(b->isKinematic);
    EXPECT_GE(force->force, 3);
    EXPECT_LE(force->force, 4);

    Rigidbody* crate = Body("Crate", nullptr, false);
    auto* push = crate->gameObject().AddComponent<ForceScript>();
    push->direction = {1, 0, 0};
    push->force = 10;
    push->continious = true;
    push->rb = crate;
    push->ApplyForce();
    engine.Step(kFrame);
    // The speed gained from one frame's push serves as the unit. Three more frames make four
    // pushes, so the speed should be four times this; a single push would leave it unchanged.
    const float first = crate->velocity().x;
    engine.StepFrames(3, kFrame);
    EXPECT_GT(first, 0);
    EXPECT_NEAR(crate->velocity().x, 4 * first, first * 0.05f);
}

TEST(MakeRigidbodyLookDown, LeavesAKinematicBodyAlone) {
    Engine engine;
    Rigidbody* held = Body("Held", nullptr, true);
    held->gameObject().AddComponent<MakeRigidbodyLookDown>()->torque = 2;
    // One second with a torque set would turn a physical body visibly; the kinematic one must
    // still face straight ahead.
    engine.StepFrames(50, kFrame);
    EXPECT_EQ(held->transform().forward(), glm::vec3(0, 0, 1));
}

TEST(ObjectRotator, RunWithAnAngleStopsOnceThatAngleIsTurned) {
    Engine engine;
    auto* rotator = SceneObject::Create("Fan")->AddComponent<ObjectRotator>();
    rotator->axis = {0, 1, 0};
    rotator->speed = 45;
    engine.Step(0.1);
    rotator->Run(90);
    int frames = 0;
    // 45 degrees per second need 2 s for 90 degrees, which is 20 frames of 0.1 s. The cap of 100
    // ends the loop if the rotator never stops.
    while (rotator->rotate && frames < 100) {
        engine.Step(0.1);
        ++frames;
    }
    EXPECT_EQ(frames, 20);  // 2 s
    EXPECT_NEAR(rotator->totalAngle, 90, 1e-3);
    EXPECT_NEAR(rotator->transform().localEulerAngles().y, 90, 1e-2);

    rotator->Run();  // endless
    // Five seconds at 45 degrees per second make 225 degrees, well past the earlier limit of 90,
    // which must no longer apply.
    engine.StepFrames(50, 0.1);
    EXPECT_TRUE(rotator->rotate);
    rotator->Stop();
    EXPECT_FALSE(rotator->rotate);
}

TEST(TextureMover, ScrollsItsOwnMaterialOnly) {
    Engine engine;
    auto shared = std::make_shared<Material>();
    SceneObject* belt = SceneObject::Create("Belt");
    auto* renderer = belt->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(shared);
    auto* mover = AddInactive<TextureMover>(belt);
    mover->rndr = renderer;
    mover->movement = {0, -2};
    belt->SetActive(true);
    engine.StepFrames(5, 0.1);
    // Half a second at -2 per second gives -1 on the renderer's own material, while the shared one
    // must stay at zero.
    EXPECT_NEAR(renderer->material()->mainTextureOffset.y, -1, 1e-5);
    EXPECT_EQ(shared->mainTextureOffset, glm::vec2(0));
}

TEST(RandomVariation, RotationAndScaleStayWithinTheirRangesWithOneFactorForAllAxes) {
    Engine engine;
    Random::InitState(7);
    std::set<float> seen;
    for (int i = 0; i < 40; ++i) {
        SceneObject* prop = SceneObject::Create("Prop");
        auto* scale = AddInactive<RandomScale>(prop);
        scale->minScale = {1, 2, 0};
        scale->maxScale = {2, 4, 10};
        auto* rotation = prop->AddComponent<RandomRotation>();
        rotation->minRotation = {0, 10, 0};
        rotation->maxRotation = {0, 100, 0};
        prop->SetActive(true);
        engine.Step(1.0 / 60);
        const glm::vec3 s = prop->transform().localScale();
        // The x scale runs from 1 to 2, so subtracting 1 gives back the random factor. The same
        // factor must explain the other axes: 0.5 would give (1.5, 3, 5).
        const float r = s.x - 1;
        EXPECT_GE(r, 0);
        EXPECT_LE(r, 1);
        EXPECT_NEAR(s.y, 2 + 2 * r, 1e-5);
        EXPECT_NEAR(s.z, 10 * r, 1e-4);
        const float yaw = prop->transform().localEulerAngles().y;
        EXPECT_GE(yaw, 10 - 1e-3);
        EXPECT_LE(yaw, 100 + 1e-3);
        seen.insert(r);
    }
    // Shows that the props really differ, while leaving room for a few equal draws among the 40.
    EXPECT_GT(seen.size(), 30u);
}

// No engine step runs in the loop, so the choice has to be made during activation itself.
TEST(RandomVariation, PickerKeepsExactlyOneChildActiveEachTimeItIsEnabled) {
    Engine engine;
    Random::InitState(3);
    SceneObject* props = SceneObject::Create("Props");
    for (int i = 0; i < 5; ++i) SceneObject::Create("Look", &props->transform());
    auto* picker = AddInactive<RandomPicker>(props);
    picker->pickFromChilds = true;
    std::set<int> picked;
    for (int round = 0; round < 30; ++round) {
        props->SetActive(true);
        int active = 0;
        for (int i = 0; i < 5; ++i)
            if (props->transform().GetChild(i)->gameObject().activeSelf()) {
                ++active;
                picked.insert(i);
            }
        EXPECT_EQ(active, 1) << "round " << round;
        props->SetActive(false);
    }
    // Thirty activations must not gather the children again, or the list would grow past five.
    EXPECT_EQ(picker->gameObjects.size(), 5u);
    EXPECT_EQ(picked.size(), 5u);
}

TEST(RandomVariation, ColorGivesEachMaterialAColourFromTheList) {
    Engine engine;
    const std::vector<Color> colors = {{1, 0, 0, 1}, {0, 1, 0, 1}};
    SceneObject* tree = SceneObject::Create("Tree");
    auto* renderer = tree->AddComponent<MeshRenderer>();
    auto shared = std::make_shared<Material>();
    // One material fills all three slots. The component has to colour separate copies, so the
    // shared material is still white at the end.
    renderer->SetSharedMaterials({shared.get(), shared.get(), shared.get()});
    auto* random = AddInactive<RandomColor>(tree);
    random->colors = colors;
    tree->SetActive(true);
    engine.Step(1.0 / 60);
    ASSERT_EQ(random->_mats.size(), 3u);
    for (Material* m : random->_mats) EXPECT_TRUE(m->color == colors[0] || m->color == colors[1]);
    EXPECT_EQ(shared->color, Color::White());
}

}  // namespace
