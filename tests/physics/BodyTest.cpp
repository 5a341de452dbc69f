/*
 * Runs rigid bodies and colliders through whole engine steps and checks where they end up, how
 * fast they move and which contacts they report. Each test builds its scene with the fixture's
 * helpers, sets fields or transforms directly, and then steps, since most of those changes reach
 * the simulation only with a step. Results are read from transforms, velocities and the fixture's
 * event log. Tests that look at one phase alone clear the log first, as it otherwise grows through
 * the whole test.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "PhysicsFixture.h"
#include "platform/content/Registry.h"

namespace physics_test {
namespace {

class BodyTest : public PhysicsTest {
protected:
    // The top face lies at y = 0 (centre -0.5 plus half the height of 1), so a unit crate at rest
    // has its centre at y = 0.5.
    SceneObject* Ground() { return Box("ground", {0, -0.5f, 0}, {40, 1, 40}, false); }
    Rigidbody* FloatingSphere(const std::string& name, const glm::vec3& at) {
        auto* rb = Sphere(name, at, 0.5f, false, Body::Dynamic)->GetComponent<Rigidbody>();
        // Without gravity, the speeds a test measures come only from the forces it applies.
        rb->useGravity = false;
        return rb;
    }
};

// Keeps the first collision it is told about.
class FirstCollision : public Component {
public:
    // Held by value, because the test reads it long after the callback's reference is gone.
    Collision first;
    bool seen = false;
    void OnCollisionEnter(const Collision& c) override {
        // The comma puts both assignments under the one if, so a later contact leaves the first
        // untouched.
        if (!seen) first = c, seen = true;
    }
};

TEST_F(BodyTest, DynamicBodyFallsLandsOnceAndRestsWithoutStaysUntilWoken) {
    SceneObject* ground = Ground();
    SceneObject* crate = Box("crate", {0, 3, 0}, {1, 1, 1}, false, Body::Dynamic);
    Record(crate, "C");
    Record(ground, "G");
    auto* landing = crate->AddComponent<FirstCollision>();
    Step(10);
    EXPECT_LT(crate->transform().position().y, 2.9f) << "falls and writes its transform back";
    // 240 steps are 4.8 seconds, time for the crate to land, settle and fall asleep.
    Step(240);
    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.03f);
    EXPECT_TRUE(crate->GetComponent<Rigidbody>()->IsSleeping());
    EXPECT_EQ(Count("C CollisionEnter ground"), 1);
    EXPECT_EQ(Count("G CollisionEnter crate"), 1);
    EXPECT_EQ(Count("C CollisionExit ground"), 0);
    // From here on the log holds only what happens after the landing, so the zero count of enters
    // below shows that waking does not begin the contact anew.
    events.clear();
    Step(5);
    EXPECT_TRUE(events.empty()) << "at rest: the contact holds, without stays";
    crate->GetComponent<Rigidbody>()->WakeUp();
    Step(2);
    EXPECT_GE(Count("C CollisionStay ground"), 1);
    EXPECT_EQ(Count("C CollisionEnter ground"), 0);

    ASSERT_TRUE(landing->seen);
    const Collision& c = landing->first;
    EXPECT_EQ(&c.gameObject(), ground);
    // The ground was made without a Rigidbody, so the collision has a collider to name but no
    // body.
    EXPECT_EQ(c.rigidbody, nullptr);
    ASSERT_GE(c.contactCount, 1);
    EXPECT_GT(c.contacts[0].normal.y, 0.9f) << "the normal points from the ground to the crate";
    // The crate itself moves down, so a positive y means the velocity is the other side's minus
    // its own.
    EXPECT_GT(c.relativeVelocity.y, 1.0f) << "the ground comes up at the falling crate";
}

// A sleeping pair keeps its contact without Bullet looking at it again, until either side changes.
TEST_F(BodyTest, ARestingContactEndsWhenTheSupportMovesToALayerTheBodyIgnores) {
    // The pair is ignored from the start, but the platform has not been given its layer yet, so
    // the contact can form first.
    constexpr int kCrates = 8, kGhosts = 9;
    physics().IgnoreLayerCollision(kCrates, kGhosts);
    SceneObject* platform = Box("platform", {0, -0.5f, 0}, {40, 1, 40}, false, Body::Kinematic);
    SceneObject* crate = Box("crate", {0, 0.5f, 0}, {1, 1, 1}, false, Body::Dynamic);
    crate->SetLayer(kCrates);
    Record(crate, "C");
    Step(240);
    ASSERT_TRUE(crate->GetComponent<Rigidbody>()->IsSleeping());
    Step(5);
    // Comparing the whole list also rules out an exit and a second enter at some point during the
    // 245 steps.
    EXPECT_EQ(Changes(), (std::vector<std::string>{"C CollisionEnter platform"})) << "held while both sleep";
    // Nothing moves or is woken by hand here: the layer change alone has to end the contact.
    platform->SetLayer(kGhosts);
    Step();
    EXPECT_EQ(Count("C CollisionExit platform"), 1);
}

TEST_F(BodyTest, KinematicBodyIgnoresGravityAndForcesFollowsItsTransformAndCanBeToggled) {
    Ground();
    SceneObject* crate = Box("crate", {0, 3, 0}, {1, 1, 1}, false, Body::Kinematic);
    auto* rb = crate->GetComponent<Rigidbody>();
    Step(20);
    // The impulse must be dropped, not stored: the fall below 2.5 after the later switch to
    // dynamic would not happen if this upward push were still waiting.
    rb->AddForce({0, 500, 0}, ForceMode::Impulse);
    Step(5);
    EXPECT_FLOAT_EQ(crate->transform().position().y, 3);
    crate->transform().SetPosition({2, 3, 0});
    Step();
    EXPECT_EQ(crate->transform().position(), glm::vec3(2, 3, 0));

    rb->isKinematic = false;
    Step(20);
    const float fallen = crate->transform().position().y;
    EXPECT_LT(fallen, 2.5f);

    rb->isKinematic = true;
    Step();
    // Taken after the step that made the body kinematic again, so the exact comparison below
    // covers only steps in which it must stand still.
    const glm::vec3 held = crate->transform().position();
    Step(10);
    EXPECT_EQ(crate->transform().position(), held);
    EXPECT_EQ(rb->velocity(), glm::vec3(0));

    rb->isKinematic = false;
    rb->AddForce({0, 10, 0}, ForceMode::VelocityChange);  // takes effect on a body made dynamic just now
    // No step runs between the switch, the push and this read, so the velocity has to show both at
    // once.
    EXPECT_FLOAT_EQ(rb->velocity().y, 10);
}

TEST_F(BodyTest, KinematicBodyPushesADynamicOneItMovesInto) {
    Ground();
    SceneObject* crate = Box("crate", {0, 0.5f, 0}, {1, 1, 1}, false, Body::Dynamic);
    SceneObject* pusher = Box("pusher", {-2, 0.5f, 0}, {1, 1, 1}, false, Body::Kinematic);
    Step(60);
    auto* rb = pusher->GetComponent<Rigidbody>();
    // The facing sides start 1 apart, so 20 moves of 0.05 close the gap and the other 30 push. The
    // pusher goes from x = -2 to 0.5, its right side reaches 1, and the crate's centre is driven
    // to about 1.5.
    for (int i = 0; i < 50; ++i) {
        rb->MovePosition(pusher->transform().position() + glm::vec3(0.05f, 0, 0));
        Step();
    }
    EXPECT_NEAR(pusher->transform().position().x, 0.5f, 1e-4f) << "MovePosition lands exactly";
    EXPECT_GT(crate->transform().position().x, 0.9f);
}

struct ForceCase {
    ForceMode mode;
    float expectedSpeed;  // mass 2, force 10, one step of 0.02 s
};

// TEST_P needs the parameter interface beside the fixture; BodyTest supplies the scene helpers.
class ForceModeTest : public BodyTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModeTest, ChangesVelocityAsTheModeSays) {
    Rigidbody* rb = FloatingSphere("ball", {0, 5, 0});
    rb->mass = 2;
    rb->AddForce({10, 0, 0}, GetParam().mode);
    Step();
    EXPECT_NEAR(rb->velocity().x, GetParam().expectedSpeed, 1e-4f);
}

// Only Force and Impulse divide by the mass, and only Force and Acceleration are scaled by the
// step: 10 / 2 * 0.02 = 0.1, 10 * 0.02 = 0.2, 10 / 2 = 5, and 10 as it is.
INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(ForceCase{ForceMode::Force, 0.1f}, ForceCase{ForceMode::Acceleration, 0.2f},
                                           ForceCase{ForceMode::Impulse, 5}, ForceCase{ForceMode::VelocityChange, 10}));

// A small ball thrown at a thin wall moves four times its width in one step.
class ContinuousCollisionTest : public BodyTest, public ::testing::WithParamInterface<bool> {};

// At 40 units per second the ball covers 0.8 a step, so its centre stands at z = 1.6 and then 2.4.
// The wall fills 1.975 to 2.025 and the ball's radius is 0.1, so the two overlap at neither place
// and only a sweep can find the hit.
TEST_P(ContinuousCollisionTest, FastBallStopsAtAThinWallOnlyWhenItsPathIsSwept) {
    const bool continuous = GetParam();
    Box("wall", {0, 0, 2}, {4, 4, 0.05f}, false);
    auto* ball = Sphere("ball", {0, 0, 0}, 0.1f, false, Body::Dynamic)->GetComponent<Rigidbody>();
    ball->useGravity = false;
    // One step with the opposite value comes first, so the test covers a switch on a body already
    // in the world, not just its starting value.
    ball->continuousCollision = !continuous;
    Step();
    ball->continuousCollision = continuous;  // a change takes effect at the next step
    ball->SetVelocity({0, 0, 40});
    Step(10);
    if (continuous) EXPECT_LT(ball->transform().position().z, 2.0f) << "stopped in front of the wall";
    else EXPECT_GT(ball->transform().position().z, 2.0f) << "tunnelled through between two steps";
}
INSTANTIATE_TEST_SUITE_P(Switch, ContinuousCollisionTest, ::testing::Bool());

TEST_F(BodyTest, ExplosionPushesAwayFromItsCentreAndFallsOffWithDistance) {
    Rigidbody* nearBall = FloatingSphere("near", {2, 0, 0});     // surface 1.5 from the centre
    Rigidbody* farBall = FloatingSphere("far", {0, 0, -4});      // surface 3.5 away
    Rigidbody* outside = FloatingSphere("outside", {-8, 0, 0});  // beyond the radius
    for (Rigidbody* rb : {nearBall, farBall, outside}) rb->AddExplosionForce(100, {0, 0, 0}, 6);
    Step();
    const glm::vec3 vNear = nearBall->velocity(), vFar = farBall->velocity();
    EXPECT_GT(vNear.x, 0);
    EXPECT_NEAR(vNear.y, 0, 1e-4f);
    EXPECT_LT(vFar.z, 0);
    // The push fades linearly with the distance to the surface, not to the centre, and acts as a
    // force over one step: 100 * 0.75 * 0.02 = 1.5 near, about 0.83 far. Measured to the centre,
    // the near ball would get only 1.33.
    EXPECT_NEAR(glm::length(vNear), 100 * (1 - 1.5f / 6) * 0.02f, 1e-3f);
    EXPECT_NEAR(glm::length(vFar), 100 * (1 - 3.5f / 6) * 0.02f, 1e-3f);
    EXPECT_EQ(outside->velocity(), glm::vec3(0));
}

TEST_F(BodyTest, TorqueSpinsAboutItsAxisAndDragSlowsTheBody) {
    Rigidbody* spinner = FloatingSphere("spinner", {0, 5, 0});
    spinner->AddTorque({0, 1, 0}, ForceMode::Impulse);
    Step();
    EXPECT_GT(spinner->angularVelocity().y, 1);
    EXPECT_NEAR(spinner->angularVelocity().x, 0, 1e-5f);

    Rigidbody* slider = FloatingSphere("slider", {5, 5, 0});
    slider->drag = 1;
    slider->SetVelocity({10, 0, 0});
    Step(50);  // one second: 10 * 0.98^50
    // Each step keeps 1 - drag * 0.02 = 0.98 of the speed, which leaves about 3.64 after 50 steps.
    EXPECT_NEAR(slider->velocity().x, 10 * std::pow(0.98f, 50.0f), 0.05f);
}

TEST_F(BodyTest, ChildCollidersFormOneBodyAndEachReportsItsOwnContact) {
    Ground();
    // The plank has a body but no collider, and the two boxes have colliders but no body;
    // parenting them makes their shapes part of the plank's body.
    SceneObject* plank = Make("plank", {0, 2, 0}, Body::Dynamic);
    SceneObject* left = Box("left", {-1, 2, 0}, {1, 1, 1}, false);
    SceneObject* right = Box("right", {1, 2, 0}, {1, 1, 1}, false);
    left->transform().SetParent(&plank->transform());
    right->transform().SetParent(&plank->transform());
    Record(plank, "P");
    Step(150);
    EXPECT_NEAR(left->transform().position().y, 0.5f, 0.03f);
    EXPECT_NEAR(right->transform().position().y, 0.5f, 0.03f);
    EXPECT_NEAR(left->transform().position().x, -1, 0.05f);
    // The recorder sits on the plank, so contacts of child colliders are delivered to the object
    // that holds the body.
    EXPECT_EQ(Count("P CollisionEnter ground"), 2) << "one contact per collider pair";
    EXPECT_EQ(right->GetComponent<BoxCollider>()->attachedRigidbody(), plank->GetComponent<Rigidbody>());
}

TEST_F(BodyTest, SolidPairsCollideOnlyWithADynamicBody) {
    SceneObject* wall = Box("wall", {0, 0, 0}, {1, 1, 1}, false);
    // The boxes overlap by half a unit from the start, so the silence at first comes from the kind
    // of pair and not from distance.
    SceneObject* gate = Box("gate", {0.5f, 0, 0}, {1, 1, 1}, false, Body::Kinematic);
    Record(wall, "W");
    Step(2);
    EXPECT_TRUE(events.empty()) << "kinematic against static reports nothing";
    gate->GetComponent<Rigidbody>()->isKinematic = false;
    gate->GetComponent<Rigidbody>()->useGravity = false;
    Step(2);
    EXPECT_EQ(Count("W CollisionEnter gate"), 1);
}

TEST_F(BodyTest, ColliderChangesTakeEffectAtTheNextStep) {
    SceneObject* runner = Box("runner", {0, 0, 0}, {1, 1, 1}, false, Body::Kinematic);
    // The coin's near edge is at x = 1.1. The runner reaches 0.5 at first and 1.5 once its size is
    // 3, so the wider box touches the coin though neither object has moved.
    SceneObject* coin = Sphere("coin", {1.4f, 0, 0}, 0.3f, true);
    Record(coin, "C");
    Step();
    EXPECT_TRUE(events.empty());
    runner->GetComponent<BoxCollider>()->size = {3, 1, 1};  // doubled guns widen the runner
    Step();
    EXPECT_EQ(Count("C TriggerEnter runner"), 1);
    coin->transform().SetLocalScale(glm::vec3(0.1f));  // shrinks out of reach
    // With its radius scaled down to 0.03 the coin begins at x = 1.87, clear of the runner's edge
    // at 1.5.
    coin->transform().SetPosition({1.9f, 0, 0});
    Step();
    EXPECT_EQ(Count("C TriggerExit runner"), 1);
}

// Each of a capsule's fields reaches the coin beside it from the next step.
TEST_F(BodyTest, ACapsuleTakesANewRadiusHeightOrAxisAtTheNextStep) {
    struct Row {
        const char* field;
        glm::vec3 coinAt;
        void (*change)(CapsuleCollider&);
    };
    // Each coin has radius 0.3 and starts just out of reach. Height 3 lifts the top from 1 to 1.5,
    // past the coin's edge at 1.1; radius 0.6 passes the edge at 0.5; direction 0 lays the capsule
    // along x, where its end at 1 passes the edge at 0.9.
    const Row rows[] = {
        {"height", {0, 1.4f, 0}, [](CapsuleCollider& c) { c.height = 3; }},
        {"radius", {0.8f, 0, 0}, [](CapsuleCollider& c) { c.radius = 0.6f; }},
        {"direction", {1.2f, 0, 0}, [](CapsuleCollider& c) { c.direction = 0; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.field);
        SceneObject* runner = Make("runner", {0, 0, 0}, Body::Kinematic);
        auto* capsule = runner->AddComponent<CapsuleCollider>();
        capsule->radius = 0.2f;  // along y from -1 to 1
        SceneObject* coin = Sphere("coin", row.coinAt, 0.3f, true);
        Record(coin, "C");
        Step();
        EXPECT_TRUE(events.empty());
        row.change(*capsule);
        Step();
        EXPECT_EQ(Count("C TriggerEnter runner"), 1);
        SceneObject::Destroy(runner);
        SceneObject::Destroy(coin);
        // The step carries out the removal, and the clear after it drops any exit this brings,
        // because the next row begins by expecting an empty log.
        Step();
        events.clear();
    }
}

// Pieces shrink away frame by frame: a body's shape and a resting trigger follow their scale where they are.
TEST_F(BodyTest, ScalingABodyOrAStaticTriggerResizesItsShapeInPlace) {
    Ground();
    SceneObject* piece = Box("piece", {0, 0.5f, 0}, {1, 1, 1}, false, Body::Dynamic);
    SceneObject* zone = Box("zone", {5, 1, 0}, {1, 1, 1}, true);
    SceneObject* coin = Sphere("coin", {5, 1, 1.2f}, 0.3f, true, Body::Kinematic);
    Record(coin, "C");
    Step(20);
    for (int i = 1; i <= 10; ++i) {
        piece->transform().SetLocalScale(glm::vec3(1 - 0.05f * static_cast<float>(i)));
        // The coin's near edge is 0.9 from the zone's centre. The zone's half depth is 0.86 at i =
        // 6 and 0.92 at i = 7, so the enter comes midway and must not repeat as the zone grows on.
        zone->transform().SetLocalScale(glm::vec3(1 + 0.12f * static_cast<float>(i)));
        Step();
    }
    Step(60);
    EXPECT_NEAR(piece->transform().position().y, 0.25f, 0.03f) << "the half-size piece settles onto the ground";
    RaycastHit hit;
    // The ray checks the shape itself and not just the resting height: the half-size piece must
    // have its top at y = 0.5.
    ASSERT_TRUE(physics().Raycast({0, 3, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(&hit.collider->gameObject(), piece);
    EXPECT_NEAR(hit.point.y, 0.5f, 0.03f);
    EXPECT_EQ(Count("C TriggerEnter zone"), 1) << "the grown zone reaches the coin without moving";
    // Growing back in one go sinks the bottom 0.25 into the ground, so the body has to be pushed
    // up to rest at 0.5 again.
    piece->transform().SetLocalScale(glm::vec3(1));
    Step(60);
    EXPECT_NEAR(piece->transform().position().y, 0.5f, 0.03f) << "and grows back out of the ground";
}

TEST_F(BodyTest, ComponentsAreRegisteredWithTheirFields) {
    const TypeInfo* info = Registry::Find("Rigidbody");
    ASSERT_NE(info, nullptr);
    // The component is made from its type entry alone and joins no scene object, so this checks
    // the field reading without any simulation.
    auto made = info->makeComponent();
    ReadContext ctx;
    info->ReadFields(json{{"mass", 3}, {"isKinematic", true}, {"useGravity", false}, {"drag", 0.5},
                          {"continuousCollision", false}},
                     made.get(), ctx);
    auto* rb = dynamic_cast<Rigidbody*>(made.get());
    ASSERT_NE(rb, nullptr);
    EXPECT_EQ(ctx.errors, 0);
    EXPECT_FLOAT_EQ(rb->mass, 3);
    EXPECT_TRUE(rb->isKinematic);
    EXPECT_FALSE(rb->useGravity);
    EXPECT_FLOAT_EQ(rb->drag, 0.5f);
    EXPECT_FALSE(rb->continuousCollision);

    for (const char* name : {"BoxCollider", "SphereCollider", "CapsuleCollider", "BoxCollider2D"}) {
        const TypeInfo* t = Registry::Find(name);
        ASSERT_NE(t, nullptr) << name;
        EXPECT_NE(t->FindField("isTrigger"), nullptr) << name;
    }
    const TypeInfo* box = Registry::Find("BoxCollider");
    auto boxMade = box->makeComponent();
    box->ReadFields(json{{"size", {1, 2, 3}}, {"center", {0, 1, 0}}, {"isTrigger", true}}, boxMade.get(), ctx);
    auto* collider = dynamic_cast<BoxCollider*>(boxMade.get());
    EXPECT_EQ(collider->size, glm::vec3(1, 2, 3));
    EXPECT_EQ(collider->center, glm::vec3(0, 1, 0));
    EXPECT_TRUE(collider->isTrigger);
    EXPECT_NE(Registry::Find("CapsuleCollider")->FindField("direction"), nullptr);
}

// A falling body's transform is written back by each step; a position or turn set on it afterwards, before
// anything reads its world placement, must still reach the body.
TEST_F(BodyTest, DynamicBodyTakesAPlacementMadeRightAfterAStepWritesItBack) {
    SceneObject* crate = Box("crate", {0, 3, 0}, {1, 1, 1}, false, Body::Dynamic);
    Step(3);
    // If the step's own result won over this placement, x would still be 0 and y below 3 after the
    // next step.
    crate->transform().SetPosition({5, 10, 0});
    crate->transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    Step(1);
    EXPECT_NEAR(crate->transform().position().x, 5.0f, 0.01f);
    EXPECT_GT(crate->transform().position().y, 9.5f);
    // A quaternion and its negative are the same turn, so the dot product's absolute value is
    // compared: 1 means equal.
    EXPECT_NEAR(
        std::abs(glm::dot(crate->transform().rotation(), glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)))),
        1.0f, 1e-3f);
}

}  // namespace
}  // namespace physics_test
