/*
 * Checks a curve through given points and a component that moves its object along it. SplinePath
 * answers by distance travelled and in world space, and SplineFollower uses such a path to advance
 * at a set speed until the end.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/spline/SplineFollower.h"
#include "platform/spline/SplinePath.h"

using namespace engine;

namespace {

TEST(SplinePath, PassesThroughItsPointsInWorldSpaceAndMeasuresItsLength) {
    Engine engine;
    SceneObject* o = SceneObject::Create("Path");
    o->transform().SetPosition({10, 0, 0});
    auto* path = o->AddComponent<SplinePath>();
    path->points = {{0, 0, 0}, {0, 0, 4}, {0, 0, 10}};
    // The first measurement needs no Rebuild(), but each later change of the points is followed by
    // one before the path is asked again.
    EXPECT_NEAR(path->Length(), 10, 1e-4);
    EXPECT_NEAR(glm::distance(path->PositionAt(4), glm::vec3(10, 0, 4)), 0, 1e-4);
    EXPECT_EQ(path->PositionAt(-5), glm::vec3(10, 0, 0));  // clamped to the ends
    EXPECT_NEAR(glm::distance(path->PositionAt(50), glm::vec3(10, 0, 10)), 0, 1e-4);
    EXPECT_NEAR(path->DirectionAt(5).z, 1, 1e-4);

    path->points = {{0, 0, 0}, {4, 0, 4}, {0, 0, 8}};  // a bend: longer than the straight line
    path->Rebuild();
    // The two straight pieces measure 2 * 5.66 = 11.31, and a curve through the same points cannot
    // be shorter.
    EXPECT_GT(path->Length(), 2 * glm::length(glm::vec2(4, 4)) - 0.01f);
    EXPECT_NEAR(glm::distance(path->PositionAt(path->Length()), glm::vec3(10, 0, 8)), 0, 1e-4);

    path->points.clear();  // an empty path stays where its object is
    path->Rebuild();
    EXPECT_EQ(path->Length(), 0);
    EXPECT_EQ(path->PositionAt(1), glm::vec3(10, 0, 0));
}

TEST(SplineFollower, FollowsAtItsSpeedAndTellsOnceWhenItReachesTheEnd) {
    Engine engine;
    auto* path = SceneObject::Create("Path")->AddComponent<SplinePath>();
    path->points = {{0, 0, 0}, {0, 0, 3}};
    SceneObject* rider = SceneObject::Create("Rider");
    auto* follower = rider->AddComponent<SplineFollower>();
    follower->spline = path;
    int ends = 0;
    follower->onEndReached.Add([&] { ++ends; });
    engine.StepFrames(5, 0.1);
    EXPECT_EQ(rider->transform().position(), glm::vec3(0));  // placed on the path, waiting

    follower->Follow(2);
    engine.StepFrames(10, 0.1);  // 1 s at 2 units per second
    EXPECT_NEAR(rider->transform().position().z, 2, 1e-4);
    EXPECT_EQ(ends, 0);
    // Another second would lead to z = 4, but the path ends at 3: the rider stops there, the event
    // comes once and follow switches itself off.
    engine.StepFrames(10, 0.1);
    EXPECT_NEAR(rider->transform().position().z, 3, 1e-4);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(follower->follow);
}

}  // namespace
