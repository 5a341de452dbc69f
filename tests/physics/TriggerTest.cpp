/*
 * Checks when trigger contacts between 3D colliders enter, stay and exit, and who is told. The
 * fixture places a kinematic bullet in front of a static gate, each with a recorder, and the tests
 * move, disable, destroy, reparent or change them between steps. Overlaps are found in a step,
 * while deactivating an object sends its exits at once. The last part runs a table of pairs
 * through the rule that decides whether two colliders report at all.
 */
#include <algorithm>
#include <cctype>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using Strings = std::vector<std::string>;

class TriggerTest : public PhysicsTest {
protected:
    // A kinematic trigger "bullet" and a static trigger "gate" 0.1 thick at z = 1.
    SceneObject* bullet = nullptr;
    SceneObject* gate = nullptr;
    void SetUp() override {
        // Starts at z = -1, clear of the gate, which covers z 0.95 to 1.05, so the first step
        // finds no contact.
        bullet = Sphere("bullet", {0, 0, -1}, 0.1f, true, Body::Kinematic);
        gate = Box("gate", {0, 0, 1}, {2, 2, 0.1f}, true);
        Record(bullet, "B");
        Record(gate, "G");
    }
    void MoveBulletTo(float z) { bullet->transform().SetPosition({0, 0, z}); }
};

TEST_F(TriggerTest, BulletCrossingAGateEntersOnceStaysWhileMovingAndExitsOnce) {
    Step();
    EXPECT_TRUE(events.empty());
    MoveBulletTo(1);
    Step();
    EXPECT_EQ(Changes(), (Strings{"B TriggerEnter gate", "G TriggerEnter bullet"}));
    for (float z : {1.01f, 1.02f, 1.03f}) {  // moving inside: a stay each step
        MoveBulletTo(z);
        Step();
    }
    // One stay for each of the three moves; the step that entered adds none.
    EXPECT_EQ(Count("B TriggerStay gate"), 3);
    EXPECT_EQ(Count("G TriggerStay bullet"), 3);
    Step(3);
    EXPECT_EQ(Count("B TriggerStay gate"), 3) << "both at rest: no stays";
    MoveBulletTo(1.5f);
    Step(2);
    EXPECT_EQ(Changes(),
              (Strings{"B TriggerEnter gate", "G TriggerEnter bullet", "B TriggerExit gate", "G TriggerExit bullet"}));
    EXPECT_EQ(physics().ContactCount(), 0);
}

TEST_F(TriggerTest, DeactivatingWhileInsideExitsAtOnceAndReactivatingEntersAgain) {
    MoveBulletTo(1);
    Step();
    events.clear();
    bullet->SetActive(false);
    EXPECT_EQ(events, (Strings{"B TriggerExit gate", "G TriggerExit bullet"}));
    Step(3);
    EXPECT_EQ(events.size(), 2u) << "no callbacks while inactive";
    bullet->SetActive(true);
    // The bullet hasn't moved, but its old contact is gone, so the same overlap counts as a new
    // enter.
    Step();
    EXPECT_EQ(Count("B TriggerEnter gate"), 1);
    EXPECT_EQ(Count("G TriggerEnter bullet"), 1);
}

TEST_F(TriggerTest, DisablingTheColliderOrTheGateExitsOnce) {
    MoveBulletTo(1);
    Step();
    // Only the collider goes off; the object stays active and its recorder must still hear the
    // exit.
    gate->GetComponent<BoxCollider>()->SetEnabled(false);
    Step(2);
    EXPECT_EQ(Count("B TriggerExit gate"), 1);
    EXPECT_EQ(Count("G TriggerExit bullet"), 1);
    EXPECT_EQ(Count("B TriggerStay gate"), 0);
}

TEST_F(TriggerTest, DestroyingWhileInsideExitsAtTheEndOfTheFrameAndNeverCallsAgain) {
    MoveBulletTo(1);
    Step();
    events.clear();
    Destroy(gate);
    EXPECT_TRUE(events.empty()) << "destroy is deferred";
    Step();  // the fixed step still sees the gate, the end of the frame destroys it
    EXPECT_EQ(Changes(), (Strings{"B TriggerExit gate", "G TriggerExit bullet"}));
    events.clear();
    Step(3);
    EXPECT_TRUE(events.empty());
}

TEST_F(TriggerTest, HidingTheOtherObjectInAnEnterHandlerStillLetsItEnterBeforeBothExit) {
    // The pickup case: the side told first hides the other; both must see enter, then exit.
    class HideOther : public Component {
    public:
        // Runs while the contact's enters are being handed out, so the gate is inactive before its
        // own enter is due.
        void OnTriggerEnter(Collider* other) override { other->gameObject().SetActive(false); }
    };
    bullet->AddComponent<HideOther>();
    MoveBulletTo(1);
    Step();
    EXPECT_EQ(Count("B TriggerEnter gate"), 1);
    EXPECT_EQ(Count("G TriggerEnter bullet"), 1);
    EXPECT_EQ(Count("B TriggerExit gate"), 1);
    EXPECT_EQ(Count("G TriggerExit bullet"), 1);
    EXPECT_EQ(Changes(),
              (Strings{"B TriggerEnter gate", "G TriggerEnter bullet", "B TriggerExit gate", "G TriggerExit bullet"}));
}

TEST_F(TriggerTest, ReparentingKeepsAContactThatGoesOnAndExitsUnderAnInactiveParent) {
    MoveBulletTo(1);
    Step();
    SceneObject* holder = SceneObject::Create("holder");
    // The gate stays active and in place, so the contact must go on without a second enter.
    gate->transform().SetParent(&holder->transform());
    Step(2);
    EXPECT_EQ(Count("G TriggerExit bullet"), 0);
    EXPECT_EQ(Count("G TriggerEnter bullet"), 1);
    SceneObject* hidden = SceneObject::Create("hidden");
    hidden->SetActive(false);
    // The gate becomes inactive through its parent, and the exits come within this call, before
    // any step.
    gate->transform().SetParent(&hidden->transform());
    EXPECT_EQ(Count("G TriggerExit bullet"), 1);
    EXPECT_EQ(Count("B TriggerExit gate"), 1);
}

TEST_F(TriggerTest, IgnoredLayersStopReporting) {
    bullet->SetLayer(8);
    gate->SetLayer(9);
    MoveBulletTo(1);
    Step();
    EXPECT_EQ(Count("B TriggerEnter gate"), 1);
    physics().IgnoreLayerCollision(8, 9);
    // Set as (8, 9) and read as (9, 8): the order of the layers doesn't matter.
    EXPECT_TRUE(physics().GetIgnoreLayerCollision(9, 8));
    Step();
    EXPECT_EQ(Count("B TriggerExit gate"), 1);
    Step();
    EXPECT_EQ(physics().ContactCount(), 0);
    physics().IgnoreLayerCollision(8, 9, false);
    // Allowed again, the overlap that never ended gives a second enter.
    Step();
    EXPECT_EQ(Count("B TriggerEnter gate"), 2);
}

// A trigger that slides a little every step and, in one of those steps, also changes what it is: the change
// counts from that step on.
TEST_F(TriggerTest, AChangeMadeWhileSlidingTakesEffectInThatStep) {
    struct Case {
        const char* what;
        float startX;
        void (*change)(SceneObject&);
        const char* expected;
    };
    // The gate ends at x = 1. At 1.5 a radius of 0.1 stays clear, while a radius of 0.6 reaches
    // 0.9 and a centre shifted by -1 lands at 0.5; the last case starts inside and must leave.
    const Case cases[] = {
        {"grows into the gate", 1.5f, [](SceneObject& o) { o.GetComponent<SphereCollider>()->radius = 0.6f; },
         "S TriggerEnter gate"},
        {"moves its centre into the gate", 1.5f,
         [](SceneObject& o) {
             o.GetComponent<SphereCollider>()->center = {-1, 0, 0};
         },
         "S TriggerEnter gate"},
        {"goes to a layer the gate's ignores", 0.5f, [](SceneObject& o) { o.SetLayer(8); }, "S TriggerExit gate"},
    };
    physics().IgnoreLayerCollision(8, gate->layer());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject* slider = Sphere("slider", {c.startX, 0, 1}, 0.1f, true, Body::Kinematic);
        Record(slider, "S");
        // Small slides come first, so the change falls in the middle of a steady movement and not
        // in the first step of a new object.
        for (int i = 1; i <= 3; ++i) {
            slider->transform().SetPosition({c.startX, 0.01f * static_cast<float>(i), 1});
            Step();
        }
        events.clear();
        slider->transform().SetPosition({c.startX, 0.04f, 1});
        // Made in the same step as a slide, so noticing the new position alone isn't enough.
        c.change(*slider);
        Step();
        EXPECT_EQ(Count(c.expected), 1);
        // Takes this slider out before the next one is made, as the two could touch; any exit this
        // logs is cleared below.
        slider->SetActive(false);
        events.clear();
    }
}

// A long bar beside the gate, turned across it in a step in which it also slides.
TEST_F(TriggerTest, ATurnMadeWhileSlidingTakesEffectInThatStep) {
    // Covers z 1.9 to 2.1 and misses the gate; turned a quarter about y, its length of 3 runs from
    // 0.5 to 3.5, through the gate.
    SceneObject* bar = Box("bar", {0, 0, 2}, {3, 0.2f, 0.2f}, true, Body::Kinematic);
    Record(bar, "R");
    for (int i = 1; i <= 3; ++i) {
        bar->transform().SetPosition({0, 0.01f * static_cast<float>(i), 2});
        Step();
    }
    EXPECT_TRUE(events.empty());
    bar->transform().SetPosition({0, 0.04f, 2});
    bar->transform().SetRotation(glm::angleAxis(glm::half_pi<float>(), glm::vec3(0, 1, 0)));
    Step();
    EXPECT_EQ(Count("R TriggerEnter gate"), 1);
}

TEST_F(TriggerTest, CallbacksReachEveryComponentAndTheBodyObjectOfAChildCollider) {
    // A runner: the body on the root, the trigger on a child; both objects and all their components hear.
    SceneObject* runner = Make("runner", {5, 0, 0}, Body::Kinematic);
    SceneObject* feet = Box("feet", {5, 0, 0}, {1, 1, 1}, true);
    feet->transform().SetParent(&runner->transform());
    Record(runner, "R1");
    Record(runner, "R2");
    Record(feet, "F");
    // The coin has no body; the pair reports through the runner's, which the child's collider is
    // attached to.
    SceneObject* coin = Sphere("coin", {5, 0, 0}, 0.3f, true);
    Step();
    EXPECT_EQ(Count("R1 TriggerEnter coin"), 1);
    EXPECT_EQ(Count("R2 TriggerEnter coin"), 1);
    EXPECT_EQ(Count("F TriggerEnter coin"), 1);
    EXPECT_EQ(feet->GetComponent<BoxCollider>()->attachedRigidbody(), runner->GetComponent<Rigidbody>());
    (void)coin;
}

// Which pairs report trigger contacts: one must be a trigger and one must have a body.
struct RuleCase {
    const char* name;
    bool aTrigger;
    Body aBody;
    bool bTrigger;
    Body bBody;
    bool reports;
    // Lets GoogleTest print the case by its name and not as raw bytes.
    friend void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }
};

class TriggerRuleTest : public PhysicsTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(TriggerRuleTest, PairReportsOnlyWhenTheRuleSaysSo) {
    const RuleCase& c = GetParam();
    SceneObject* a = Box("a", {0, 0, 0}, {1, 1, 1}, c.aTrigger, c.aBody);
    SceneObject* b = Box("b", {0, 0.5f, 0}, {1, 1, 1}, c.bTrigger, c.bBody);
    // With gravity on, a dynamic body would start to fall during the two steps.
    for (SceneObject* o : {a, b})
        if (auto* rb = o->GetComponent<Rigidbody>()) rb->useGravity = false;
    Record(a, "A");
    Step(2);
    EXPECT_EQ(Count("A TriggerEnter b"), c.reports ? 1 : 0) << c.name;
}

// The two rows that expect nothing have a trigger but no body on either side; the other five have
// both.
INSTANTIATE_TEST_SUITE_P(
    Rules, TriggerRuleTest,
    ::testing::Values(RuleCase{"static trigger, static solid", true, Body::None, false, Body::None, false},
                      RuleCase{"static trigger, static trigger", true, Body::None, true, Body::None, false},
                      RuleCase{"trigger against kinematic trigger", true, Body::None, true, Body::Kinematic, true},
                      RuleCase{"trigger against kinematic solid", true, Body::None, false, Body::Kinematic, true},
                      RuleCase{"kinematic trigger, static solid", true, Body::Kinematic, false, Body::None, true},
                      RuleCase{"trigger against dynamic solid", true, Body::None, false, Body::Dynamic, true},
                      RuleCase{"two kinematic triggers", true, Body::Kinematic, true, Body::Kinematic, true}),
    [](const auto& info) {
        std::string n = info.param.name;
        // Turns each character that a test name can't hold into an underscore, so a comma and a
        // space give two in a row.
        std::replace_if(
            n.begin(), n.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
        return n;
    });

}  // namespace
}  // namespace physics_test
