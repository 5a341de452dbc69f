// The end of the real first level: the block field on the end-game piece, the run it stops, the best score it
// keeps and the win panel's multiplier.
#include "integration/GameSession.h"

#include <set>

#include "economy/ValueText.h"
#include "endgame/Block.h"
#include "endgame/EndGame.h"
#include "endgame/EndGamePart.h"
#include "endgame/Highscore.h"
#include "endgame/RewardMultiplierPanel.h"
#include "framework/SaveStore.h"
#include "platform/ui/Text.h"
#include "util/Utils.h"
#include "world/RoadObject.h"

using BaseAssets::BA;
using integration::GameSession;

namespace {

constexpr float kFieldRows = 3;  // rows the runner may shoot its way through before the wall

engine::SceneObject* UnderPanels(const std::string& path) {
    engine::Transform* t =
        BaseAssets::PanelManager::manager ? BaseAssets::PanelManager::manager->transform().Find(path) : nullptr;
    return t ? &t->gameObject() : nullptr;
}
bool PanelActive(const std::string& path) {
    engine::SceneObject* o = UnderPanels(path);
    return o && o->activeInHierarchy();
}

float FieldStart() { return EndGame::Instance()->Part()->roadObject->zStart; }

// From the fourth row on the blocks are far too strong to shoot: the runner must stop there.
float WallRowsFrom(float rowSpacing) {
    const float wall = EndGame::Instance()->Offset().z + kFieldRows * rowSpacing;
    for (Block* block : engine::FindAll<Block>())
        if (block->transform().localPosition().z >= wall - 0.01f) block->Init(100000);
    return FieldStart() + wall;
}

void ExpectTheMarkerAtTheBest() {
    Highscore* marker = Highscore::Instance().get();
    ASSERT_NE(marker, nullptr);
    EXPECT_NEAR(marker->transform().position().z, FieldStart() + BA::SaveData.highScore, 1e-3);
    EXPECT_EQ(marker->scoreText->text, Utils::LimitedFloatWithDot(BA::SaveData.highScore * 100, 0, true));
}

TEST(EndGameRun, ARunnerStoppedByABlockScoresItsDistanceAndTheBestScoreIsKept) {
    GameSession run({.levelTemplate = "Level 1"});
    ASSERT_TRUE(run.Play());
    ASSERT_TRUE(EndGame::Instance() && EndGame::Instance()->Part());
    EXPECT_FALSE(engine::FindAll<Block>().empty());
    const float wallZ = WallRowsFrom(1 / EndGame::Instance()->Density().y);
    ExpectTheMarkerAtTheBest();  // at the field's start: no best yet

    run.RunTo(1e6f, 0, 60 * 60);
    ASSERT_EQ(run.Events("lose").size(), 1u);
    EXPECT_TRUE(run.Events("win").empty());
    EXPECT_LT(run.RunnerZ(), wallZ);
    EXPECT_GT(run.RunnerZ(), wallZ - 2);
    EXPECT_GE(run.Events("block_break").size(), static_cast<size_t>(kFieldRows)) << "its lane was shot open";

    const float distance = run.RunnerZ() - FieldStart();
    ASSERT_EQ(run.Events("best_score").size(), 1u);
    EXPECT_NEAR(run.Events("best_score")[0]["distance"].get<float>(), distance, 1e-3);
    EXPECT_NEAR(BA::SaveData.highScore, distance, 1e-3);
    const auto ends = run.Events("level_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0]["level"], 1);
    EXPECT_EQ(ends[0]["result"], "lose");
    ExpectTheMarkerAtTheBest();

    // The win panel after the first level offers no multiplier: its plain continue button reloads.
    ASSERT_TRUE(run.RunUntil([] { return PanelActive("Win"); }, 180));
    EXPECT_FALSE(PanelActive("Win/Multiplier"));
    ASSERT_TRUE(run.Tap("Win/Continue"));
    ASSERT_TRUE(run.InMenu());
    EXPECT_NEAR(BaseAssets::SaveStore().Load().highScore, distance, 1e-3);
    run.Run(2);
    ExpectTheMarkerAtTheBest();
}

TEST(EndGameRun, FromTheThirdLevelOnTheWinPanelSwingsTheMultiplierOverTheRunsMoney) {
    GameSession run({.levelTemplate = "Level 1"});
    BA::SaveData.level = 1;  // two levels passed once this one is won
    ASSERT_TRUE(run.Play());
    run.RunTo(1e6f, 0, 60 * 60);
    ASSERT_EQ(run.Events("level_end").size(), 1u);
    ASSERT_TRUE(run.RunUntil([] { return PanelActive("Win/Multiplier"); }, 180));
    EXPECT_FALSE(PanelActive("Win/Continue"));
    EXPECT_FALSE(PanelActive("Win/Multiplier/No Thanks"));

    ASSERT_TRUE(run.RunUntil([&] { return !run.Events("multiplier").empty(); }, 120));
    auto* panel = UnderPanels("Win/Multiplier")->GetComponent<RewardMultiplierPanel>();
    ASSERT_NE(panel, nullptr);
    const float earned = panel->_valueText->GetValue();
    const float factor = run.Events("multiplier").back()["factor"].get<float>();
    EXPECT_GE(factor, 2);
    EXPECT_FLOAT_EQ(panel->RewardValue(), earned * factor);
    EXPECT_EQ(panel->rewardAmountText->text, "+" + RewardMultiplierPanel::HandleText(earned * factor) + "$");

    run.Run(60);  // the pointer keeps swinging over the other segments
    std::set<float> factors;
    for (const auto& e : run.Events("multiplier")) factors.insert(e["factor"].get<float>());
    EXPECT_GE(factors.size(), 2u);
    ASSERT_TRUE(run.RunUntil([] { return PanelActive("Win/Multiplier/No Thanks"); }, 90));
    ASSERT_TRUE(run.Tap("Win/Multiplier/No Thanks"));
    EXPECT_TRUE(run.RunUntil([] { return BA::gameStatus == BA::GameStatus::Load; }, 60));
}

}  // namespace
