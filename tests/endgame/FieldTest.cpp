// The block field: its grid on the end-game piece, health by groups of three, the blocks' hits and breaking,
// and the best-score marker that stands in it.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "endgame/Block.h"
#include "endgame/EndGame.h"
#include "endgame/EndGamePart.h"
#include "framework/LevelManager.h"
#include "endgame/Highscore.h"
#include "framework/BA.h"
#include "framework/GameManager.h"
#include "framework/Junks.h"
#include "framework/SettingsData.h"
#include "platform/anim/Animation.h"
#include "platform/content/Resources.h"
#include "platform/content/SceneJson.h"
#include "platform/content/Template.h"
#include "platform/core/Engine.h"
#include "platform/core/EventStream.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"
#include "weapons/CollectableMoney.h"
#include "weapons/DamageIndicator.h"
#include "weapons/DamageTextScript.h"
#include "world/BoxFormation.h"
#include "world/RoadObject.h"

using BaseAssets::BA;
using engine::SceneObject;

namespace {

struct Field {
    int width;
    glm::vec2 density;
    glm::vec3 offset;
    float length;
};

// Each Build call lays a fresh road and field, so one test can try several layouts in a row.
// Objects passed through Made are destroyed before the next layout, while those a test creates
// directly, such as managers and indicators, stay. The engine is the first member and is therefore
// destroyed last, after the vectors and the health list.
class EndGameField : public ::testing::Test {
protected:
    // The content has to be mounted before Build, which loads the block template from it. Pieces
    // and coins of broken blocks end up under the Junks object made here.
    void SetUp() override {
        BA::ResetAll();
        engine::MountContent(MUZZLE_CONTENT_DIR);
        engine::EventStream::CaptureTo(&events);
        junks = SceneObject::Create("Junks")->AddComponent<BaseAssets::Junks>();
    }
    // The stream was given the address of the fixture's events vector, so it is detached before
    // that vector goes away.
    void TearDown() override {
        engine::EventStream::CaptureTo(nullptr);
        engine::Resources::Clear();
        BA::ResetAll();
    }
    void Frames(int n) { engine.StepFrames(n, 1.0 / 60); }

    // A game road piece, then the end-game piece starting at z 100 with `field` laid on it.
    EndGame* Build(const Field& field, const std::vector<int>& health = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) {
        // Comes before the new pieces are made, otherwise blocks of the previous layout would
        // still turn up in Blocks and be counted with the new ones.
        Clear();
        Road("Game Piece", RoadData::Type::Game, 0, 100);
        endPiece = Road("End Piece", RoadData::Type::EndGame, 100, field.length);
        // EndGame is handed the address of this list, so the values are kept in the fixture and
        // not in the parameter, whose default is a temporary.
        healthList._ints = health;
        SceneObject* o = Made(SceneObject::Create("End Game"));
        // The object stays inactive while its fields are filled in, so EndGame is switched on with
        // its whole setup in place.
        o->SetActive(false);
        auto* endGame = o->AddComponent<EndGame>();
        endGame->endGameObject = engine::Resources::Load<engine::Template>("EndGame/Block");
        endGame->_width = field.width;
        endGame->_density = field.density;
        endGame->_offset = field.offset;
        endGame->_healthList = &healthList;
        endGame->_loopHealthGrowth = loopHealthGrowth;
        endGame->_finishLine = Made(SceneObject::Create("Start Line"));
        o->SetActive(true);
        // The field is laid by the time this frame is over, so callers can read Part, Points and
        // Blocks right after Build returns.
        Frames(1);
        return endGame;
    }
    // The start is given both as the object's position and as Init's zStart, and the two are kept
    // equal. A block's local z then adds to it: local 5 on a piece at 100 is 105 in the world.
    RoadObject* Road(const char* name, RoadData::Type type, float zStart, float length) {
        SceneObject* o = Made(SceneObject::Create(name));
        o->transform().SetPosition({0, 0, zStart});
        auto* road = o->AddComponent<RoadObject>();
        road->Init({type, length}, RoadData{}, zStart);
        return road;
    }
    SceneObject* Made(SceneObject* o) {
        made.push_back(o);
        return o;
    }
    // The first Build of a test returns early here without stepping a frame, as nothing has been
    // made yet. Later calls step one after the Destroy calls, so the old objects are gone before
    // new ones are created.
    void Clear() {
        if (made.empty()) return;
        for (SceneObject* o : made) SceneObject::Destroy(o);
        made.clear();
        Frames(1);
    }
    // Tests index this list in step with Points: entry i is expected to be the block on grid point
    // i, row by row.
    std::vector<Block*> Blocks() const { return engine::FindAll<Block>(); }

    engine::Engine engine;
    BaseAssets::IntList healthList;
    // Read by Build, so a test has to set it first. Zero leaves the listed health as it is, even
    // on a looped pass.
    float loopHealthGrowth = 0;
    BaseAssets::Junks* junks = nullptr;
    // Set by Build. The next Build destroys the piece and stores a new one, so a copy of this
    // pointer must not be kept across calls.
    RoadObject* endPiece = nullptr;
    std::vector<std::string> events;
    std::vector<SceneObject*> made;
};

TEST_F(EndGameField, IsLaidOnTheEndGamePieceAndMovesTheStartLineThere) {
    EndGame* endGame = Build({6, {0.5f, 0.5f}, {0, 0, 3}, 36});
    ASSERT_NE(endGame->Part(), nullptr);
    EXPECT_EQ(&endGame->Part()->gameObject(), &endPiece->gameObject());
    EXPECT_EQ(endGame->_finishLine->transform().position(), glm::vec3(0, 0, 100));
    // Checked before it is called, because the callback can be empty, as it is in a level without
    // an end-game piece.
    ASSERT_TRUE(BaseAssets::GameManager::fieldStartForward);
    EXPECT_EQ(BaseAssets::GameManager::fieldStartForward(), 100);

    // Points are local to the end-game piece and run row by row. Indices 0 to 2 are the first row
    // at x -2, 0 and 2, two units apart at a density of 0.5, and index 3 opens the second row at z
    // 5.
    const std::vector<glm::vec3>& points = endGame->Part()->Points();
    ASSERT_EQ(points.size(), 3u * 16u);  // 36 - 3 = 33 units at half a row per unit
    EXPECT_EQ(points[0], glm::vec3(-2, 0, 3));
    EXPECT_EQ(points[2], glm::vec3(2, 0, 3));
    EXPECT_EQ(points[3], glm::vec3(-2, 0, 5));
    const std::vector<Block*> blocks = Blocks();
    ASSERT_EQ(blocks.size(), points.size());
    // Block 4 is the middle of the second row: local x 0 and z 5, so z 105 in the world.
    EXPECT_EQ(&blocks[4]->transform().parent()->gameObject(), &endPiece->gameObject());
    EXPECT_EQ(blocks[4]->transform().position(), glm::vec3(0, 0, 105));
}

// The columns lie evenly about the x offset: four of them one unit apart start at -1.5, and a
// single one sits on the offset itself, here x 1. Columns and rows are counted separately, so a
// layout without columns still reports its 18 rows but yields no points.
TEST_F(EndGameField, GridCountsTruncateAndCentreTheColumns) {
    struct Case {
        Field field;
        size_t columns, rows;
        glm::vec3 first;
    };
    const Case cases[] = {
        {{3, {0.5f, 0.5f}, {1, 0.2f, 0.5f}, 40.9f}, 1, 20, {1, 0.2f, 0.5f}},  // 1.5 columns; 40.4 -> 40 -> 20 rows
        {{4, {1, 1}, {0, 0, 0}, 2}, 4, 2, {-1.5f, 0, 0}},
        {{6, {0, 0.5f}, {0, 0, 0}, 36}, 0, 18, {}},     // no density across: no blocks
        {{1, {0.5f, 0.5f}, {0, 0, 0}, 36}, 0, 18, {}},  // narrower than one column
    };
    for (const Case& c : cases) {
        EndGame* endGame = Build(c.field);
        const BoxFormation* formation = endGame->Part()->Formation();
        SCOPED_TRACE(c.field.width);
        EXPECT_EQ(formation->_width, static_cast<int>(c.columns));
        EXPECT_EQ(formation->_length, static_cast<int>(c.rows));
        const std::vector<glm::vec3>& points = endGame->Part()->Points();
        ASSERT_EQ(points.size(), c.columns * c.rows);
        // The layouts without columns have no first point to compare, and indexing an empty vector
        // would be undefined.
        if (!points.empty()) {
            EXPECT_EQ(points[0], c.first);
        }
        EXPECT_EQ(Blocks().size(), points.size());
    }
}

// With four columns a row does not line up with a group of three.
TEST_F(EndGameField, HealthFollowsGroupsOfThreeBlocksNotRows) {
    // Block i takes list entry i / 3 in whole numbers. With four columns the second entry covers
    // blocks 3 to 5, so it begins on the last block of the first row and runs on into the second.
    Build({4, {1, 1}, {0, 0, 0}, 3}, {10, 20, 30, 40});
    const std::vector<Block*> blocks = Blocks();
    ASSERT_EQ(blocks.size(), 12u);
    const float expected[] = {10, 10, 10, 20, 20, 20, 30, 30, 30, 40, 40, 40};
    for (size_t i = 0; i < blocks.size(); ++i) {
        EXPECT_EQ(blocks[i]->value, expected[i]) << "block " << i;
        EXPECT_EQ(blocks[i]->baseValue, expected[i]);
    }
    EXPECT_EQ(blocks[3]->textMesh->text, "20");
}

// Replayed templates grow their field with each completed pass over the loop; a first play never does.
TEST_F(EndGameField, LoopedPassesGrowTheHealthByTheirShare) {
    SceneObject* managerObject = SceneObject::Create("Level Manager");  // kept while Build clears its objects
    auto* levels = managerObject->AddComponent<BaseAssets::LevelManager>();
    levels->spawn = false;
    struct Case {
        bool looped;
        int loops;
        float growth;
        float health;  // of a block whose list entry is 10
    };
    // On a looped pass the health is the list entry times 1 + loops * growth: 10 * (1 + 2 * 0.5) =
    // 20. The growth is linear, as compounding would give 22.5. With looped false the loop count
    // has no effect, so three loops still give 10.
    const Case cases[] = {{false, 0, 0.5f, 10}, {false, 3, 0.5f, 10}, {true, 1, 0.5f, 15}, {true, 2, 0.5f, 20},
                          {true, 1, 0.25f, 13}, {true, 4, 0, 10}};  // 12.5 rounds away from zero
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.looped << " " << c.loops << " " << c.growth);
        // Loop state and growth are set before Build, since the blocks get their health while the
        // field is laid.
        levels->looped = c.looped;
        levels->loops = c.loops;
        loopHealthGrowth = c.growth;
        Build({6, {0.5f, 0.5f}, {0, 0, 0}, 2}, {10});
        for (Block* block : Blocks()) EXPECT_EQ(block->value, c.health);
    }
    SceneObject::Destroy(managerObject);
}

// Three rows of three make three groups, but the list has a single entry, so the second and third
// groups reuse its 4.
TEST_F(EndGameField, AShortHealthListFillsTheRestWithItsLastEntry) {
    Build({6, {0.5f, 0.5f}, {0, 0, 0}, 6}, {4});
    for (Block* block : Blocks()) EXPECT_EQ(block->value, 4);
}

// With only a Game piece on the road EndGame finds no part and lays nothing. The start callback
// stays empty too, so code that uses it has to test it first.
TEST_F(EndGameField, ALevelWithoutAnEndGamePieceGetsNoField) {
    SceneObject* o = SceneObject::Create("End Game");
    auto* endGame = o->AddComponent<EndGame>();
    Road("Game Piece", RoadData::Type::Game, 0, 100);
    Frames(2);
    EXPECT_EQ(endGame->Part(), nullptr);
    EXPECT_TRUE(Blocks().empty());
    EXPECT_FALSE(BaseAssets::GameManager::fieldStartForward);
}

TEST_F(EndGameField, FiguresShowOneDecimalRoundedHalfToEvenWithoutTrailingZeros) {
    // 2.25 and 2.35 stand for halves and go to the figure whose last digit is even, 2.2 and 2.4.
    // 0.04 rounds to 0.0, which loses its decimal and its point and reads 0.
    const std::pair<float, const char*> cases[] = {{12, "12"},    {12.5f, "12.5"}, {2.25f, "2.2"}, {2.35f, "2.4"},
                                                   {4.5f, "4.5"}, {0.04f, "0"},    {-3, "-3"},     {100.06f, "100.1"}};
    for (auto [figure, text] : cases) EXPECT_EQ(Block::RoundedText(figure), text) << figure;
}

// Each hit shows its damage above the block, rounded as the block's own number is; the breaking hit too.
TEST_F(EndGameField, HitsShowTheirDamageAndTheHealthLeftAndPopInTurn) {
    SceneObject* numbers = SceneObject::Create("Damage Indicator");
    numbers->SetActive(false);
    auto* indicator = numbers->AddComponent<DamageIndicator>();
    indicator->prefText = engine::Resources::Load<engine::Template>("Obstacles/Damage Number");
    indicator->count = 8;
    // Without spread the numbers appear exactly above the block, so their position can be compared
    // for equality.
    indicator->spread = 0;
    indicator->colors = {{"White", DamageIndicator::ColorType::White, engine::Color::White()},
                         {"Red", DamageIndicator::ColorType::Red, {1, 0, 0, 1}}};
    numbers->SetActive(true);
    // One column and one row, so the field is a single block with a health of 7.
    Build({2, {0.5f, 0.5f}, {0, 0, 0}, 2}, {7});
    Block* block = Blocks().at(0);
    engine::Animation* pop = block->popUp.get();
    ASSERT_NE(pop, nullptr);

    struct Hit {
        float damage;
        const char *shown, *left, *clip;
    };
    // The health itself is kept unrounded and only its text is rounded: 7 - 2.5 = 4.5, then 4.5 -
    // 2.25 = 2.25 shown as 2.2, then 1.25 shown as 1.2. The two clips take turns, so the third hit
    // is back at Pop1.
    const Hit hits[] = {{2.5f, "2.5", "4.5", "Pop1"}, {2.25f, "2.2", "2.2", "Pop2"}, {1, "1", "1.2", "Pop1"}};
    for (size_t i = 0; i < std::size(hits); ++i) {
        block->TakeDamage(hits[i].damage);
        SCOPED_TRACE(hits[i].damage);
        // The indicator hands out its texts in order, so text i belongs to hit i. Its count of 8
        // covers the four hits of this test without using one twice.
        EXPECT_EQ(indicator->damageTexts[i]->txt->text, hits[i].shown);
        EXPECT_EQ(indicator->damageTexts[i]->txt->color, engine::Color::White());
        EXPECT_EQ(indicator->damageTexts[i]->transform().position(),
                  block->transform().position() + glm::vec3(0, 0.5f, 0));
        EXPECT_EQ(block->textMesh->text, hits[i].left);
        EXPECT_TRUE(pop->IsPlaying(hits[i].clip));
    }
    EXPECT_EQ(block->popIndex, 3);
    EXPECT_TRUE(block->gameObject().activeSelf());

    block->TakeDamage(1.25f);  // exactly what is left
    EXPECT_EQ(indicator->damageTexts[3]->txt->text, "1.2");
    // The amounts used here are exact in binary floating point, so the health comes down to
    // exactly 0.
    EXPECT_EQ(block->value, 0);
    EXPECT_FALSE(block->gameObject().activeSelf());
    EXPECT_EQ(block->popIndex, 3) << "the breaking hit does not pop";
}

// Harder blocks take the colour of a higher band; blocks of one band share its material.
TEST_F(EndGameField, BlocksAreColouredByTheHealthTheyStartWith) {
    // Nine blocks in three groups: 0 to 2 start with 1, 3 to 5 with 8 and 6 to 8 with 9. Since 8
    // and 9 fall into one band, blocks 3 and 6 must return the same material pointer, not merely
    // an equal copy.
    Build({6, {0.5f, 0.5f}, {0, 0, 0}, 6}, {1, 8, 9});
    Frames(1);
    auto material = [&](size_t i) {
        return Blocks()
            .at(i)
            ->transform()
            .Find("Pivot/Body")
            ->gameObject()
            .GetComponent<engine::MeshRenderer>()
            ->sharedMaterial();
    };
    ASSERT_NE(material(0), nullptr);
    EXPECT_EQ(material(0)->resourceName(), "EndGame/Materials/Band 0");
    EXPECT_EQ(material(3)->resourceName(), "EndGame/Materials/Band 2");
    EXPECT_EQ(material(6), material(3));
    EXPECT_NE(material(3), material(0));
}

TEST_F(EndGameField, DamageEqualToTheHealthLeftBreaksTheBlockIntoPiecesAndAFallingCoin) {
    SceneObject* managers = SceneObject::Create("Managers");
    // The coin's reward is this 5 alone. The block's health of 3 does not enter into it, or the
    // reward would be 15.
    managers->AddComponent<BaseAssets::GameManager>()->BlockEarnMultiplier = 5;
    Build({2, {0.5f, 0.5f}, {0, 0, 0}, 2}, {3});
    Block* block = Blocks().at(0);
    // The pointers are taken while the block is whole, so the test can follow the pieces and the
    // coin after they have left it.
    SceneObject* pieces = block->pieced.get();
    CollectableMoney* coin = block->collectableMoney.get();
    ASSERT_TRUE(pieces && coin && block->collectableMoneyRb);
    EXPECT_FALSE(pieces->activeSelf());
    EXPECT_TRUE(block->collectableMoneyRb->isKinematic);

    block->TakeDamage(3);
    EXPECT_EQ(block->value, 0);
    EXPECT_FALSE(block->gameObject().activeSelf());
    EXPECT_TRUE(pieces->activeInHierarchy());
    // The block is inactive by now and would keep anything under it inactive in the hierarchy, so
    // the pieces and the coin must hang under junks to be seen.
    EXPECT_EQ(pieces->transform().parent(), &junks->transform());
    EXPECT_TRUE(coin->gameObject().activeInHierarchy());
    EXPECT_EQ(coin->transform().parent(), &junks->transform());
    EXPECT_EQ(coin->reward, 5);
    EXPECT_FALSE(block->collectableMoneyRb->isKinematic);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_NE(events[1].find(R"("event":"block_break")"), std::string::npos) << events[1];
    EXPECT_NE(events[1].find(R"("money":5)"), std::string::npos) << events[1];
}

TEST_F(EndGameField, TheBestScoreMarkerStandsAtTheBestDistanceIntoTheField) {
    BA::SaveData.highScore = 12.5f;
    // The best score counts from the start of the end-game piece, not from the first row, so the
    // field's z offset of 3 plays no part: 100 + 12.5 = 112.5. The text shows the distance times
    // 100, hence 1250.
    Build({6, {0.5f, 0.5f}, {0, 0, 3}, 36});
    SceneObject* o = SceneObject::Create("Best Score");
    o->SetActive(false);
    auto* marker = o->AddComponent<Highscore>();
    auto* text = SceneObject::Create("Score")->AddComponent<engine::Text>();
    marker->scoreText = text;
    marker->previousHighScorePosition = {-4, 0.5f, 0};
    marker->previousHighScoreRotation = {0, 90, 0};
    o->SetActive(true);
    Frames(1);
    EXPECT_EQ(text->text, "") << "placed one frame after it starts";
    Frames(1);
    EXPECT_EQ(text->text, "1250");
    EXPECT_EQ(o->transform().position(), glm::vec3(-4, 0.5f, 112.5f));
    EXPECT_NEAR(o->transform().localEulerAngles().y, 90, 1e-3);

    // A run that ends further in moves it; one that ends short of it does not.
    auto* game = SceneObject::Create("Managers")->AddComponent<BaseAssets::GameManager>();
    float runnerZ = 120;
    // The callback is static and captures a local by reference, so it is cleared at the end of the
    // test, before runnerZ goes out of scope.
    BaseAssets::GameManager::runnerForward = [&] { return runnerZ; };
    // The run ends 120 - 100 = 20 into the field and beats 12.5, so the saved score, the text and
    // the marker all change. The later run to 105 comes to only 5 and leaves them alone.
    game->Finish();
    EXPECT_EQ(BA::SaveData.highScore, 20);
    EXPECT_EQ(text->text, "2000");
    EXPECT_EQ(o->transform().position().z, 120);
    runnerZ = 105;
    game->Finish();
    EXPECT_EQ(BA::SaveData.highScore, 20);
    EXPECT_EQ(o->transform().position().z, 120);
    BaseAssets::GameManager::runnerForward = nullptr;
}

}  // namespace
