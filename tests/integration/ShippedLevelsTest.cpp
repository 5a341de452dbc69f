// The shipped levels: the content check passes on them and names the file and the JSON path of a broken copy;
// each of the twelve levels comes up with the pieces its place in the game asks for; levels past the last one
// repeat the non-tutorial levels.
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "integration/GameSession.h"

#include "app/ContentCheck.h"
#include "endgame/Block.h"
#include "endgame/EndGame.h"
#include "framework/LevelManager.h"
#include "platform/core/Log.h"
#include "runner/ObjectMovement.h"
#include "weapons/CollectableMoney.h"
#include "weapons/Gate.h"
#include "weapons/GateDoubleGun.h"
#include "weapons/GateMultiShot.h"
#include "weapons/Piggy.h"
#include "world/RoadObject.h"

namespace fs = std::filesystem;
using json = nlohmann::json;
using BaseAssets::BA;
using BaseAssets::LevelManager;

namespace {

constexpr int kLevels = 12;

// Keeps only the error lines and ends each with a newline. The result is both the text the tests
// search and the message shown on failure; a log without errors gives an empty string.
std::string Joined(const engine::LogCapture& log) {
    std::string out;
    for (const auto& [level, line] : log.Lines())
        if (level == engine::LogLevel::Error) out += line + "\n";
    return out;
}

// The return value and the log are checked separately, so an error that is logged but not counted
// in the result still fails the test.
TEST(ShippedContent, TheContentCheckFindsNoProblem) {
    engine::LogCapture log;
    EXPECT_EQ(ValidateContent(MUZZLE_CONTENT_DIR), 0) << Joined(log);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << Joined(log);
}

// A copy of the shipped content in a folder of its own, to break.
class BrokenCopy : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name go into the folder name, so two runs at once, or two
        // tests of this fixture, don't break each other's copy.
        dir_ = fs::temp_directory_path() / ("muzzle-broken-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was killed may have left its folder behind, and fs::copy without an overwrite
        // option fails on files that already exist.
        fs::remove_all(dir_);
        fs::copy(MUZZLE_CONTENT_DIR, dir_, fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // json::parse throws on a missing or malformed file, so a wrong path ends the test here
    // instead of giving an empty document.
    json Read(const std::string& rel) const { return json::parse(std::ifstream(dir_ / rel)); }
    // The stream is a temporary, closed at the end of the statement, so the whole text is on disk
    // before Check reads the copy.
    void Write(const std::string& rel, const json& j) const { std::ofstream(dir_ / rel) << j.dump(1); }

    // Runs the check on the copy; the error lines it logged.
    std::string Check(int& result) const {
        // The capture is set up before the validation so that it receives the lines the validation
        // logs.
        engine::LogCapture log;
        result = ValidateContent(dir_.string());
        return Joined(log);
    }

    fs::path dir_;
};

TEST_F(BrokenCopy, AGateValueThatIsNotANumberIsReportedWithTheLevelFileAndThePath) {
    const std::string rel = "Resources/Levels/Level 5.json";
    json level = Read(rel);
    // A reference into `level`, so the edit below changes the document that is written back. The
    // index 1 is also fixed in the expected path, which is why the name is asserted first.
    json& placements = level["root"]["children"][1];
    ASSERT_EQ(placements["name"], "Placements");
    size_t gate = 0;
    // Stops at the first placement whose template starts with "Gates/"; rfind with position 0
    // matches at the very start only, and a placement without a template counts as "". If there is
    // no gate, the index ends at the size and the assertion below stops the test.
    while (gate < placements["children"].size() &&
           placements["children"][gate].value("template", "").rfind("Gates/", 0) != 0)
        ++gate;
    ASSERT_LT(gate, placements["children"].size());
    placements["children"][gate]["components"][0]["value"] = "ten";
    Write(rel, level);

    int result = 0;
    const std::string errors = Check(result);
    EXPECT_NE(result, 0);
    // The path is built from the index found above: with the first gate at index 3 it reads
    // /root/children/1/children/3/components/0/value.
    const std::string path = "/root/children/1/children/" + std::to_string(gate) + "/components/0/value";
    EXPECT_NE(errors.find("Level 5.json: " + path + ": expected a number"), std::string::npos) << errors;
}

TEST_F(BrokenCopy, AMissingLevelAndALevelWithoutAnEndGamePieceAreReported) {
    // Two faults go into one copy, and both messages are expected from a single check, so the
    // check must not stop at the first problem it meets.
    fs::remove(dir_ / "Resources/Levels/Level 7.json");
    const std::string rel = "Resources/Levels/Level 9.json";
    json level = Read(rel);
    json& road = level["root"]["children"][0];
    ASSERT_EQ(road["name"], "Road");
    json& roads = road["components"][0]["roads"];
    ASSERT_EQ(roads.back()["type"], "EndGame");
    // The last piece is retyped rather than removed, so the road keeps its length and lacks just
    // the EndGame type.
    roads.back()["type"] = "Game";
    Write(rel, level);

    // Where the level scene's LevelManager sits in its file.
    const json scene = Read("scenes/Level.json");
    // The path is looked up instead of written out, so objects can be reordered in the scene
    // without touching the test. Objects without components are passed over through the empty
    // default array; a manager in the first component of the third object gives
    // /objects/2/components/0.
    std::string managerPath;
    for (size_t o = 0; o < scene["objects"].size(); ++o)
        for (size_t c = 0; c < scene["objects"][o].value("components", json::array()).size(); ++c)
            if (scene["objects"][o]["components"][c]["type"] == "LevelManager")
                managerPath = "/objects/" + std::to_string(o) + "/components/" + std::to_string(c);
    ASSERT_FALSE(managerPath.empty());

    int result = 0;
    const std::string errors = Check(result);
    EXPECT_NE(result, 0);
    EXPECT_NE(errors.find("scenes/Level.json: " + managerPath +
                          "/levelCount: 12 levels, but there is no "
                          "Resources/Levels/Level 7.json"),
              std::string::npos)
        << errors;
    EXPECT_NE(errors.find("Resources/Levels/Level 9.json: /root/children/0/components/0/roads: no road piece of "
                          "type EndGame"),
              std::string::npos)
        << errors;
    // Level 8 sits between the two broken levels and is untouched, so its name in the errors would
    // mean that a fault is blamed on the wrong file.
    EXPECT_EQ(errors.find("Level 8.json"), std::string::npos) << errors;
}

TEST_F(BrokenCopy, TutorialLevelsOutsideTheLevelsOrCoveringThemAllAreReported) {
    // The first case names 13, one past the last level. The second lists 1 to 12, each valid by
    // itself, which leaves no level to repeat after the last one.
    const struct {
        json tutorials;
        std::string expected;
    } cases[] = {
        {json::array({1, 2, 13}), "/tutorialLevels: level 13 is not one of the levels 1 to 12"},
        {[] {
             json all = json::array();
             for (int n = 1; n <= kLevels; ++n) all.push_back(n);
             return all;
         }(),
         "/tutorialLevels: every level is a tutorial level"},
    };
    for (const auto& c : cases) {
        // From the second case on, this reads the scene the previous case wrote. That does no
        // harm, because the whole tutorialLevels array is replaced each time.
        json scene = Read("scenes/Level.json");
        for (json& o : scene["objects"])
            if (o.contains("components"))
                for (json& component : o["components"])
                    if (component["type"] == "LevelManager") component["tutorialLevels"] = c.tutorials;
        Write("scenes/Level.json", scene);
        int result = 0;
        const std::string errors = Check(result);
        EXPECT_NE(result, 0) << c.expected;
        EXPECT_NE(errors.find("scenes/Level.json: /objects/"), std::string::npos) << errors;
        EXPECT_NE(errors.find(c.expected), std::string::npos) << errors;
    }
}

// What one spawned level holds.
struct LevelPieces {
    std::string name;
    // Good and bad count value gates above and below zero; a gate at exactly zero is in neither.
    // Special gates are the double-gun and multi-shot ones, and covered gates are counted over all
    // three kinds.
    int goodGates = 0, badGates = 0, coveredGates = 0, specialGates = 0;
    bool badBesideGood = false;  // a bad gate and a good one at the same distance
    int coins = 0, piggies = 0, movers = 0;
    bool gamePiece = false, endGamePiece = false, finish = false;
    int blocks = 0;
    // Both stay 0 when the level has no blocks.
    float firstBlockHealth = 0, lastBlockHealth = 0;
};

// Reduces a live level to plain numbers and flags, so the record stays usable after the session
// that spawned the level is gone. The searches pass true to take in inactive objects as well.
LevelPieces Inspect(const engine::SceneObject& level) {
    LevelPieces p;
    p.name = level.name();
    // Keyed by the exact float, so two gates count as side by side only when their z positions are
    // identical.
    std::map<float, std::set<int>> signsAt;  // z -> signs of the value gates there
    for (Gate* gate : level.GetComponentsInChildren<Gate>(true)) {
        const int sign = gate->Value() > 0 ? 1 : gate->Value() < 0 ? -1 : 0;
        (sign > 0 ? p.goodGates : p.badGates) += sign != 0;
        p.coveredGates += gate->obstacle;
        signsAt[gate->transform().position().z].insert(sign);
    }
    // A bad gate beside a good one leaves both signs in one set: values 10 and -5 at z 40 give
    // {-1, 1}. Two good gates give {1}, which doesn't count.
    for (const auto& [z, signs] : signsAt) p.badBesideGood = p.badBesideGood || (signs.count(1) && signs.count(-1));
    for (GateDoubleGun* gate : level.GetComponentsInChildren<GateDoubleGun>(true))
        p.specialGates += 1, p.coveredGates += gate->obstacle;
    for (GateMultiShot* gate : level.GetComponentsInChildren<GateMultiShot>(true))
        p.specialGates += 1, p.coveredGates += gate->obstacle;
    // Coins with a Block above them belong to the end-game field, and counting them would let a
    // level without loose money pass.
    for (CollectableMoney* coin : level.GetComponentsInChildren<CollectableMoney>(true))
        p.coins += coin->GetComponentInParent<Block>(true) == nullptr;  // not the field's
    p.piggies = static_cast<int>(level.GetComponentsInChildren<Piggy>(true).size());
    p.movers = static_cast<int>(level.GetComponentsInChildren<ObjectMovement>(true).size());
    // A piece of any type other than EndGame sets gamePiece.
    for (RoadObject* piece : level.GetComponentsInChildren<RoadObject>(true))
        (piece->type == RoadData::Type::EndGame ? p.endGamePiece : p.gamePiece) = true;
    for (engine::Transform* child : level.transform().Find("Road")->children())
        p.finish = p.finish || child->gameObject().tag() == "Finish";
    // First and last follow the order in which the search returns the blocks, not a comparison of
    // their positions.
    const std::vector<Block*> blocks = level.GetComponentsInChildren<Block>(true);
    p.blocks = static_cast<int>(blocks.size());
    if (!blocks.empty()) {
        p.firstBlockHealth = blocks.front()->baseValue;
        p.lastBlockHealth = blocks.back()->baseValue;
    }
    return p;
}

class ShippedLevels : public ::testing::Test {
protected:
    // Spawning twelve levels is slow, so it is done once for the suite and the tests share the
    // records. Each level gets its own session, which ends with the loop pass. A level that never
    // comes up leaves no entry; one that comes up without its end-game part is still inspected, so
    // the tests can show what it lacks.
    static void SetUpTestSuite() {
        for (int n = 1; n <= kLevels; ++n) {
            integration::GameSession run({.levelTemplate = "Level " + std::to_string(n)});
            if (run.RunUntil(
                    [] { return LevelManager::currentLevel && EndGame::Instance() && EndGame::Instance()->Part(); }))
                run.Run(2);  // the field is laid before the piece's first frame
            if (LevelManager::currentLevel) pieces_[n] = Inspect(*LevelManager::currentLevel);
        }
    }
    static inline std::map<int, LevelPieces> pieces_;
};

TEST_F(ShippedLevels, EveryLevelSpawnsWithItsRoadFinishFieldGatesAndMoney) {
    for (int n = 1; n <= kLevels; ++n) {
        SCOPED_TRACE("Level " + std::to_string(n));
        // Asked with count() first, since operator[] would insert a blank record for a missing
        // level.
        ASSERT_TRUE(pieces_.count(n));
        const LevelPieces& p = pieces_[n];
        EXPECT_EQ(p.name, "Level " + std::to_string(n));
        EXPECT_TRUE(p.gamePiece && p.endGamePiece && p.finish);
        EXPECT_GE(p.goodGates, 3);
        EXPECT_GE(p.coins, 10);  // loose coins, and the ones cases and piggy banks drop
        EXPECT_GT(p.blocks, 0);
        // The comparison is strict, so a field of a single block fails too: its first and last
        // block are the same.
        EXPECT_GT(p.lastBlockHealth, p.firstBlockHealth);  // the field gets harder as it goes
    }
}

TEST_F(ShippedLevels, TheFirstLevelsTeachAndTheLaterOnesAskForChoices) {
    // Level 3 is in neither loop: it may have bad or covered gates but needn't offer a choice.
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE("Level " + std::to_string(n));
        EXPECT_EQ(pieces_[n].badGates, 0);
        EXPECT_EQ(pieces_[n].coveredGates, 0);
    }
    for (int n = 4; n <= kLevels; ++n) {
        SCOPED_TRACE("Level " + std::to_string(n));
        EXPECT_TRUE(pieces_[n].badBesideGood);
    }
    // planks, moving blocks, piggy banks and the special gates all come up after the teaching levels
    int covered = 0, movers = 0, piggies = 0, special = 0;
    // These count levels, not pieces: a level with five piggy banks adds one. Of the eight levels
    // from 5 to 12, at least six must have a covered gate, so two may go without.
    for (int n = 5; n <= kLevels; ++n) {
        covered += pieces_[n].coveredGates > 0;
        movers += pieces_[n].movers > 0;
        piggies += pieces_[n].piggies > 0;
        special += pieces_[n].specialGates > 0;
    }
    EXPECT_GE(covered, 6);
    EXPECT_GE(movers, 4);
    EXPECT_GE(piggies, 5);
    EXPECT_GE(special, 4);
}

TEST_F(ShippedLevels, TheFieldHealthRisesWithTheLevel) {
    for (int n = 2; n <= kLevels; ++n) {
        SCOPED_TRACE("Level " + std::to_string(n));
        // The sum of both ends is compared, so one end may drop from one level to the next as long
        // as the other rises by more.
        EXPECT_GT(pieces_[n].firstBlockHealth + pieces_[n].lastBlockHealth,
                  pieces_[n - 1].firstBlockHealth + pieces_[n - 1].lastBlockHealth);
    }
}

TEST(ShippedLevelOrder, LevelsPastTheLastRepeatTheNonTutorialLevels) {
    integration::GameSession run;
    ASSERT_TRUE(run.RunUntil([] { return LevelManager::scr && LevelManager::currentLevel; }));
    const LevelManager& shipped = *LevelManager::scr;
    ASSERT_EQ(shipped.levelCount, kLevels);
    // Below 12 levels passed, the next one is simply the count plus one. From 12 on, the nine
    // levels 4 to 12 go round, as 4 + (record - 12) % 9: 20 gives 12, and 21 is back at 4.
    const struct {
        int record;  // levels passed
        int level;   // the template that comes up
    } cases[] = {{0, 1}, {2, 3}, {11, 12}, {12, 4}, {20, 12}, {21, 4}, {29, 12}, {30, 4}};
    for (const auto& c : cases) {
        // A new manager for each case, given just the two shipped settings, so the outcome rests
        // on them and on the saved level count, which must be set before SpawnLevel.
        LevelManager order;
        order.levelCount = shipped.levelCount;
        order.tutorialLevels = shipped.tutorialLevels;
        BA::SaveData.level = c.record;
        order.SpawnLevel();
        EXPECT_EQ(order.levelName, c.level) << "after " << c.record << " levels";
        ASSERT_TRUE(LevelManager::currentLevel);
        EXPECT_EQ(LevelManager::currentLevel->name(), "Level " + std::to_string(c.level));
        // The level of one case is destroyed and a frame is run before the next case spawns its
        // own.
        engine::SceneObject::Destroy(LevelManager::currentLevel.get());
        run.Run(1);
    }
}

}  // namespace
