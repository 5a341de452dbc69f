/*
 * Checks how a road of typed pieces is laid out, watched and used to position objects. Each test
 * gets its own three-piece road, assembled under an inactive root and then switched on, which
 * gives the pieces their extents. The checker tests move a target along z and step the engine,
 * because the current type is brought up to date during a step. The placer tests either call Place
 * directly or let the first step do it. Tests may change the settings and the road's limits
 * freely, since GoogleTest builds a new fixture for each one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/LevelManager.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "world/RoadChecker.h"
#include "world/RoadDataSettings.h"
#include "world/RoadGenerator.h"
#include "world/RoadPlacer.h"

using namespace engine;
using Type = RoadData::Type;

namespace {

// A road of two normal pieces and an end-game piece: [0, 50) [50, 100) Game, [100, 130) EndGame.
class RoadTest : public ::testing::Test {
protected:
    Engine engine;
    RoadDataSettings settings;
    RoadGenerator* road = nullptr;

    // The root stays inactive until the fields and pieces are in place, because activation alone
    // must set the pieces up: the first test reads them without stepping the engine. roadEnd is
    // the sum of the lengths, 50 + 50 + 30 = 130, and there is one RoadObject per entry of roads,
    // in the same order.
    void SetUp() override {
        settings.roadDatas = {{Type::Game, 7, 0.5f}, {Type::EndGame, 9, 0.8f}};
        SceneObject* root = SceneObject::Create("Road");
        root->SetActive(false);
        road = root->AddComponent<RoadGenerator>();
        road->roads = {{Type::Game, 50}, {Type::Game, 50}, {Type::EndGame, 30}};
        road->roadStart = 0;
        road->roadEnd = 130;
        road->roadDataSettings = &settings;
        for (int i = 0; i < 3; ++i)
            road->roadObjects.emplace_back(
                SceneObject::Create("Piece", &root->transform())->AddComponent<RoadObject>());
        root->SetActive(true);
    }
};

TEST_F(RoadTest, PiecesTakeTheirTypeEndsAndCrossSectionWhenTheRoadComesUp) {
    struct Expected {
        Type type;
        float zStart, zEnd, width, thickness;
    };
    // Each piece starts where the one before it ends: 0 + 50 = 50, 50 + 50 = 100, 100 + 30 = 130.
    // Width and thickness come from the settings entry of the piece's type, so both Game pieces
    // share 7 and 0.5.
    const Expected expected[] = {
        {Type::Game, 0, 50, 7, 0.5f}, {Type::Game, 50, 100, 7, 0.5f}, {Type::EndGame, 100, 130, 9, 0.8f}};
    for (int i = 0; i < 3; ++i) {
        const RoadObject& piece = *road->roadObjects[static_cast<size_t>(i)];
        EXPECT_EQ(piece.type, expected[i].type) << i;
        EXPECT_EQ(piece.zStart, expected[i].zStart) << i;
        EXPECT_EQ(piece.zEnd, expected[i].zEnd) << i;
        EXPECT_EQ(piece.length, expected[i].zEnd - expected[i].zStart) << i;
        EXPECT_EQ(piece.width, expected[i].width) << i;
        EXPECT_EQ(piece.thickness, expected[i].thickness) << i;
        const auto* body = piece.GetComponent<Rigidbody>();
        // An assertion rather than an expectation, so that a missing body ends the test before it
        // is dereferenced.
        ASSERT_TRUE(body) << i;
        EXPECT_TRUE(body->isKinematic) << i;
    }
}

TEST_F(RoadTest, GetDataGivesTheFirstEntryOfTheTypeOrNone) {
    // A second Game entry with width 99 must not hide the earlier one with width 7.
    settings.roadDatas.push_back({Type::Game, 99, 1});
    ASSERT_TRUE(settings.GetData(Type::Game));
    EXPECT_EQ(settings.GetData(Type::Game)->width, 7);
    // The braces copy the first entry before the vector is replaced, which leaves a list with no
    // EndGame entry.
    settings.roadDatas = {settings.roadDatas[0]};
    EXPECT_EQ(settings.GetData(Type::EndGame), nullptr);
}

TEST_F(RoadTest, CheckerReportsOnlyChangesOfTypeAndKeepsTheTypeOnSeamsAndOffTheRoad) {
    SceneObject* runner = SceneObject::Create("Runner");
    auto* checker = SceneObject::Create("Checker")->AddComponent<RoadChecker>();
    checker->roadGenerator = road;
    checker->target = &runner->transform();
    std::vector<Type> reports;
    checker->onRoadChange.Add([&](Type t) { reports.push_back(t); });

    struct Step {
        float z;
        Type expected;
        size_t reportsSoFar;
    };
    // The order matters, because a position without a piece keeps the type of the step before: z
    // 100 still gives Game, while 130 and 200 still give EndGame. The report counts are running
    // totals.
    const Step steps[] = {
        {-5, Type::Game, 0},                                  // before the road
        {25, Type::Game, 0},                                  // normal road: no report
        {50, Type::Game, 0},                                  // the seam between two normal pieces
        {100, Type::Game, 0},                                 // exactly at the end-game piece's start: no piece yet
        {100.5f, Type::EndGame, 1}, {120, Type::EndGame, 1},  // still there: no second report
        {130, Type::EndGame, 1},                              // at the road's end
        {200, Type::EndGame, 1},                              // past it
        {10, Type::Game, 2},                                  // back on normal road
    };
    for (const Step& s : steps) {
        runner->transform().SetPosition({3, 1, s.z});
        engine.Step(1.0 / 60);
        EXPECT_EQ(checker->currentRoad, s.expected) << "z " << s.z;
        EXPECT_EQ(reports.size(), s.reportsSoFar) << "z " << s.z;
    }
    EXPECT_EQ(reports, (std::vector<Type>{Type::EndGame, Type::Game}));

    // The target is still at z 10 from the last step, so the checked point is 10 + 95 = 105,
    // inside the end-game piece.
    checker->offset = {0, 0, 95};  // looks ahead of the target
    engine.Step(1.0 / 60);
    EXPECT_EQ(checker->currentRoad, Type::EndGame);
}

TEST_F(RoadTest, CheckerWithoutARoadFollowsTheRoadOfTheSpawnedLevel) {
    SceneObject* runner = SceneObject::Create("Runner");
    auto* checker = SceneObject::Create("Checker")->AddComponent<RoadChecker>();
    checker->target = &runner->transform();
    // z 110 lies in the end-game piece, so the type can leave Game only once a road has been
    // found.
    runner->transform().SetPosition({0, 0, 110});
    engine.Step(1.0 / 60);
    EXPECT_EQ(checker->currentRoad, Type::Game);  // no level yet
    BaseAssets::LevelManager::currentLevel = &road->gameObject();
    engine.Step(1.0 / 60);
    // currentLevel is static and outlives the test, so it is reset before the fixture and its road
    // go away.
    BaseAssets::LevelManager::currentLevel = nullptr;
    EXPECT_EQ(checker->roadGenerator.get(), road);
    EXPECT_EQ(checker->currentRoad, Type::EndGame);
}

TEST_F(RoadTest, PlacerPutsItsTargetOnTheRoadAxisAtStartEndOrAClampedFraction) {
    road->roadStart = 10;
    road->roadEnd = 110;
    struct Case {
        RoadPlacer::PlaceType type;
        float percent, z;
    };
    // Start and End ignore percent. Clip interpolates between the limits: 10 + 0.25 * (110 - 10) =
    // 35, while 1.5 is clamped to 1 and -1 to 0.
    const Case cases[] = {{RoadPlacer::PlaceType::Start, 0.7f, 10},
                          {RoadPlacer::PlaceType::End, 0.7f, 110},
                          {RoadPlacer::PlaceType::Clip, 0.25f, 35},
                          {RoadPlacer::PlaceType::Clip, 1.5f, 110},
                          {RoadPlacer::PlaceType::Clip, -1, 10}};
    SceneObject* marker = SceneObject::Create("Marker");
    auto* placer = SceneObject::Create("Placer")->AddComponent<RoadPlacer>();
    placer->roadGenerator = road;
    placer->target = marker;
    for (const Case& c : cases) {
        // Moved off the axis before each case, so the zeros expected in x and y must come from
        // Place.
        marker->transform().SetPosition({4, 2, -7});
        placer->placeType = c.type;
        placer->percent = c.percent;
        placer->Place();
        EXPECT_EQ(marker->transform().position(), glm::vec3(0, 0, c.z)) << static_cast<int>(c.type) << " " << c.percent;
    }
    placer->placeType = static_cast<RoadPlacer::PlaceType>(7);
    placer->Place();
    EXPECT_EQ(marker->transform().position(), glm::vec3(0, 0, 10));
}

TEST_F(RoadTest, PlacerPlacesWhenItStarts) {
    SceneObject* finish = SceneObject::Create("Finish");
    SceneObject* holder = SceneObject::Create("Placer");
    // Held inactive so that the place type, road and target are set before the component can
    // start.
    holder->SetActive(false);
    auto* placer = holder->AddComponent<RoadPlacer>();
    placer->placeType = RoadPlacer::PlaceType::End;
    placer->roadGenerator = road;
    placer->target = finish;
    holder->SetActive(true);
    engine.Step(1.0 / 60);
    EXPECT_EQ(finish->transform().position().z, 130);
}

}  // namespace
