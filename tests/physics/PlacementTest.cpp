#include "PhysicsFixture.h"

namespace physics_test {
namespace {

// Moves its object along +z in the fixed step, as bullets fly.
class Flyer : public Component {
public:
    float perStep = 0;
    void OnFixedUpdate() override { transform().SetPosition(transform().position() + glm::vec3(0, 0, perStep)); }
};

// A kinematic trigger resting at the origin is put at z = 20 in one go; a thin gate lies on the way and one
// waits at the new place. A placement touches only what is there; movement reports the gate on the way.
struct PlacementCase {
    const char* name;
    void (*place)(SceneObject& mover, SceneObject& farHolder);
    bool sweeps;
};

const PlacementCase kPlacements[] = {
    {"teleport",
     [](SceneObject& m, SceneObject&) {
         m.GetComponent<Rigidbody>()->Teleport({0, 0, 20});
     },
     false},
    {"reparented", [](SceneObject& m, SceneObject& holder) { m.transform().SetParent(&holder.transform(), false); },
     false},
    {"taken from a pool",
     [](SceneObject& m, SceneObject&) {
         m.SetActive(false);
         m.SetActive(true);  // shown first, then put at its start
         m.transform().SetPosition({0, 0, 20});
     },
     false},
    {"collider enabled",
     [](SceneObject& m, SceneObject&) {
         m.GetComponent<Collider>()->SetEnabled(false);
         m.GetComponent<Collider>()->SetEnabled(true);
         m.transform().SetPosition({0, 0, 20});
     },
     false},
    {"moved by its transform",
     [](SceneObject& m, SceneObject&) {
         m.transform().SetPosition({0, 0, 20});
     },
     true},
    {"moved by its body",
     [](SceneObject& m, SceneObject&) {
         m.GetComponent<Rigidbody>()->MovePosition({0, 0, 20});
     },
     true},
};

class PlacementTest : public PhysicsTest, public ::testing::WithParamInterface<std::tuple<PlacementCase, bool>> {};

TEST_P(PlacementTest, OnlyMovementReportsWhatLiesOnTheWay) {
    const auto& [kind, solid] = GetParam();
    SceneObject* mover = Sphere("mover", {0, 0, 0}, 0.1f, !solid, Body::Kinematic);
    Record(mover, "M");
    Box("between", {0, 0, 10}, {2, 2, 0.1f}, true);
    Box("there", {0, 0, 20}, {2, 2, 2}, true);
    SceneObject* holder = Make("holder", {0, 0, 20});
    Step();
    kind.place(*mover, *holder);
    Step();
    ASSERT_NEAR(mover->transform().position().z, 20, 1e-4f);
    const std::vector<std::string> placed{"M TriggerEnter there"};
    const std::vector<std::string> moved{"M TriggerEnter between", "M TriggerEnter there"};
    EXPECT_EQ(Changes(), kind.sweeps ? moved : placed);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PlacementTest, ::testing::Combine(::testing::ValuesIn(kPlacements), ::testing::Bool()),
                         [](const auto& info) {
                             std::string n = std::get<0>(info.param).name;
                             for (char& ch : n)
                                 if (ch == ' ') ch = '_';
                             return n + (std::get<1>(info.param) ? "_solid" : "_trigger");
                         });

// A pooled bullet waits at the pool, is shown and put at the muzzle in a frame update, and flies in the
// fixed steps: its first step already sweeps from the muzzle, and nothing between the pool and the muzzle
// hears of it.
TEST_F(PhysicsTest, PooledBulletSweepsFromTheMuzzleOnly) {
    // Lane x = 0: placed, then shown; lane x = 10: shown, then placed.
    SceneObject* bullets[2];
    for (int lane = 0; lane < 2; ++lane) {
        const float x = 10.0f * lane;
        const std::string n = std::to_string(lane);
        bullets[lane] = Sphere("bullet" + n, {x, 0, 0}, 0.05f, true, Body::Kinematic);
        bullets[lane]->AddComponent<Flyer>()->perStep = 30;
        bullets[lane]->SetActive(false);
        Record(bullets[lane], "B" + n);
        Box("pool side" + n, {x, 0, 50}, {2, 2, 0.1f}, true);
        Box("gate" + n, {x, 0, 115}, {2, 2, 0.1f}, true);  // inside the first step's path
    }
    Step();
    bullets[0]->transform().SetPosition({0, 0, 100});
    bullets[0]->SetActive(true);
    bullets[1]->SetActive(true);
    bullets[1]->transform().SetPosition({10, 0, 100});
    Step();
    EXPECT_NEAR(bullets[1]->transform().position().z, 130, 1e-3f);
    EXPECT_EQ(Changes(), (std::vector<std::string>{"B0 TriggerEnter gate0", "B1 TriggerEnter gate1"}));
}

// Kinematic bodies carry the velocity of their last step's motion into a switch to dynamic; one that was
// only placed starts at rest.
TEST_F(PhysicsTest, KinematicBodyTurnedDynamicKeepsOnlyTheMotionItHad) {
    SceneObject* placed = Box("placed", {0, 5, 30}, {1, 1, 1}, false, Body::Kinematic);
    SceneObject* moving = Box("moving", {10, 5, 0}, {1, 1, 1}, false, Body::Kinematic);
    Step();
    moving->transform().Translate({0, 0, 0.1f});  // 5 units per second
    Step();
    for (SceneObject* o : {placed, moving}) {
        auto* rb = o->GetComponent<Rigidbody>();
        rb->useGravity = false;
        rb->isKinematic = false;
    }
    Step();
    EXPECT_NEAR(glm::length(placed->GetComponent<Rigidbody>()->velocity()), 0, 1e-3f);
    EXPECT_NEAR(moving->GetComponent<Rigidbody>()->velocity().z, 5, 1e-2f);
}

}  // namespace
}  // namespace physics_test
