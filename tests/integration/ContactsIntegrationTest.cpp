// The runner's contacts end the run: the finish line wins, an end-game object stops it.
#include "integration/GameSession.h"

#include "endgame/EndGameObject.h"
#include "framework/GameManager.h"
#include "platform/physics/BoxCollider.h"
#include "runner/SlideMovement.h"

using BaseAssets::BA;
using integration::SandboxRun;

namespace {

// Stands in for a block of the end-game field.
class StandingBlock : public EndGameObject {
public:
    void Init(int) override {}
};

void ExpectTheRunEnded(SandboxRun& run, const char* how) {
    EXPECT_EQ(run.Events(how).size(), 1u);
    EXPECT_EQ(BA::gameStatus, BA::GameStatus::Win);  // a stopped run counts as passed as well
    EXPECT_EQ(BA::Level(), 1);
    SlideMovement* movement = PlayerManager::Instance->SlideMovement();
    EXPECT_FALSE(movement->forward);
    EXPECT_FALSE(movement->slide);
    const float z = run.RunnerZ();
    run.Run(30);
    EXPECT_EQ(run.RunnerZ(), z);
}

TEST(RunnerContacts, TheFinishLineWinsTheRun) {
    SandboxRun run;
    ASSERT_TRUE(run.Play());
    run.RunTo(1e6f, 0, 60 * 60);
    ExpectTheRunEnded(run, "win");
    EXPECT_TRUE(run.Events("lose").empty());
}

TEST(RunnerContacts, AnEndGameObjectStopsTheRun) {
    SandboxRun run;
    ASSERT_TRUE(run.Play());
    engine::SceneObject* block = engine::SceneObject::Create("Standing Block");
    block->transform().SetPosition({0, 1, 8});
    block->AddComponent<engine::BoxCollider>()->isTrigger = true;
    block->AddComponent<StandingBlock>();
    ASSERT_FALSE(run.RunTo(12, 0, 300));
    ExpectTheRunEnded(run, "lose");
    EXPECT_LT(run.RunnerZ(), 9);
}

}  // namespace
