/*
 * Checks that a fast kinematic trigger still reports the thin triggers it passes between two
 * steps. One part flies a bullet at several speeds, another moves it by hand in a single step, and
 * the last compares the reported contacts with a dense sampling of the same path. A contact found
 * along the path enters in the step of the move and, if the end position is clear of it, exits in
 * the next.
 */
#include <cctype>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

// Moves its object straight along +z in the fixed step, as bullets fly.
class Flyer : public Component {
public:
    float perStep = 0;
    void OnFixedUpdate() override { transform().SetPosition(transform().position() + glm::vec3(0, 0, perStep)); }
};

class SweepTest : public PhysicsTest, public ::testing::WithParamInterface<float> {};

TEST_P(SweepTest, FastBulletHitsAThinGateOnceAndMissesTheOneBesideItsPath) {
    const float perStep = GetParam();
    SceneObject* bullet = Sphere("bullet", {0, 1, 0}, 0.05f, true, Body::Kinematic);
    bullet->AddComponent<Flyer>()->perStep = perStep;
    Box("gate", {0, 1, 37.03f}, {2, 2, 0.1f}, true);
    Box("aside", {3, 1, 37.03f}, {2, 2, 0.1f}, true);
    Record(bullet, "B");
    while (bullet->transform().position().z < 120) Step();
    // A contact found on the path exits a step later, so one more step leaves room for it.
    Step();
    EXPECT_EQ(Changes(), (std::vector<std::string>{"B TriggerEnter gate", "B TriggerExit gate"}));
}

// 0.04 is less than the gate's thickness of 0.1, so the bullet has steps inside it; at 60 it goes
// from z = 0 to 60 and never stands near 37.
INSTANTIATE_TEST_SUITE_P(UnitsPerStep, SweepTest, ::testing::Values(0.04f, 0.5f, 2.0f, 10.0f, 60.0f));

TEST_F(PhysicsTest, SweptMoverReportsAGateItPassedInOneStepAndExitsAtTheNext) {
    SceneObject* bullet = Sphere("bullet", {0, 0, 0}, 0.1f, true, Body::Kinematic);
    Box("gate", {0, 0, 1}, {2, 2, 0.1f}, true);
    Record(bullet, "B");
    // Gives the sweep a starting position at z = 0, where the bullet doesn't touch the gate yet.
    Step();
    bullet->transform().SetPosition({0, 0, 2});  // straight through in one step
    Step();
    EXPECT_EQ(Changes(), (std::vector<std::string>{"B TriggerEnter gate"}));
    Step();
    EXPECT_EQ(Changes(), (std::vector<std::string>{"B TriggerEnter gate", "B TriggerExit gate"}));
}

}  // namespace
}  // namespace physics_test

namespace physics_test {
namespace {

// One step's path of a sphere past a gate turned 30 degrees, checked against the world's own overlap
// test sampled densely along the same path.
struct PathCase {
    const char* name;
    glm::vec3 from, to;
    float radius;
};

class SweepAccuracyTest : public PhysicsTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(SweepAccuracyTest, ReportsAContactExactlyWhenSomePointOfThePathOverlaps) {
    const PathCase& c = GetParam();
    SceneObject* gate = Box("gate", {0, 0, 0}, {2, 2, 0.2f}, true);
    gate->transform().SetEulerAngles({0, 30, 0});
    Sphere("pickup", {6, 0, 0}, 0.5f, true);
    bool overlapsSomewhere = false;
    // Must run before the bullet exists, or the overlap test would find the bullet itself and be
    // true at the first sample.
    for (int i = 0; i <= 4000 && !overlapsSomewhere; ++i)
        overlapsSomewhere = !physics().OverlapSphere(glm::mix(c.from, c.to, i / 4000.0f), c.radius).empty();

    SceneObject* bullet = Sphere("bullet", c.from, c.radius, true, Body::Kinematic);
    Record(bullet, "B");
    Step();
    bullet->transform().SetPosition(c.to);
    Step();
    // Fails both for a contact missed and for one reported without an overlap.
    EXPECT_EQ(!events.empty(), overlapsSomewhere) << c.name;
}

// The close pairs differ by little: with the gate's top edge at 1, a radius of 0.1 reaches down to
// 0.98 from 1.08 but to 1.02 from 1.12.
INSTANTIATE_TEST_SUITE_P(Paths, SweepAccuracyTest,
                         ::testing::Values(PathCase{"through the face", {0.3f, 0.2f, -3}, {0.3f, 0.2f, 3}, 0.05f},
                                           PathCase{"beside the gate", {2.5f, 0, -3}, {2.5f, 0, 3}, 0.05f},
                                           PathCase{"grazing the top edge", {0, 1.08f, -3}, {0, 1.08f, 3}, 0.1f},
                                           PathCase{"just over the top edge", {0, 1.12f, -3}, {0, 1.12f, 3}, 0.1f},
                                           PathCase{"clipping a corner", {1.2f, 1.05f, -3}, {0.2f, 1.05f, 3}, 0.15f},
                                           PathCase{"missing a corner", {1.6f, 1.2f, -3}, {1.6f, 1.2f, 3}, 0.15f},
                                           PathCase{"skimming past the face", {-3, 0, 0.25f}, {3, 0, -1.5f}, 0.1f},
                                           PathCase{"past the pickup, touching", {6.55f, 0, -3}, {6.55f, 0, 3}, 0.1f},
                                           PathCase{"past the pickup, clear", {6.65f, 0, -3}, {6.65f, 0, 3}, 0.1f},
                                           PathCase{"starting inside", {0, 0, 0}, {0, 0, 3}, 0.05f}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so
                             // "through the face" becomes "through_the_face".
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

}  // namespace
}  // namespace physics_test
