/*
 * Drives a run from play to its end. BA::onPlay leads to Play, which starts the runner and
 * switches the camera; Win and Lose emit their events, record the distance, hand the end over to
 * BA and stop the runner. Finish measures through two functions set from outside, and the runner
 * is looked up through PlayerManager at each use.
 */
#include "framework/GameManager.h"

#include "camera/VirtualCameraManager.h"
#include "endgame/Highscore.h"
#include "framework/BA.h"
#include "platform/content/Registry.h"
#include "platform/core/EventStream.h"
#include "platform/core/Time.h"
#include "runner/PlayerManager.h"
#include "runner/SlideMovement.h"
#include "services/QVManager.h"

namespace BaseAssets {

ENGINE_COMPONENT(GameManager, "GameManager") {
    t.Field("winDelay", &GameManager::winDelay)
        .Field("loseDelay", &GameManager::loseDelay)
        .Field("BlockEarnMultiplier", &GameManager::BlockEarnMultiplier)
        .Field("AnimateWhileAcivatingAll", &GameManager::AnimateWhileAcivatingAll)
        .Field("MiniGameLocatingDuration", &GameManager::MiniGameLocatingDuration)
        .Field("AutoLocate", &GameManager::AutoLocate)
        .Field("ContinueMoving", &GameManager::ContinueMoving)
        .Field("AutoLocateDelay", &GameManager::AutoLocateDelay)
        .Method("Play", &GameManager::Play)
        .Method("Win", &GameManager::Win)
        .Method("Lose", &GameManager::Lose);
}

// True for players outside the "Gun" sample.
bool GameManager::FylingPieces() { return !Quorvex::GameUtils::QVManager::IsPlayerSample("Gun"); }

void GameManager::OnCreate() {
    Instance = this;
    engine::Time::SetTargetFrameRate(60);
}
// Paired with OnDisable, so a disabled manager does not react to play and enabling it again does
// not subscribe it twice.
void GameManager::OnEnable() { BA::onPlay.Add(this, &GameManager::Play); }
void GameManager::OnDisable() { BA::onPlay.Remove(this, &GameManager::Play); }
void GameManager::OnDestroy() {
    // Cleared only by its owner: an old manager destroyed after a new one was created must not
    // wipe the new reference.
    if (Instance.get() == this) Instance = nullptr;
}

namespace {
// Null when there is no player or it has no runner; callers then skip the movement.
SlideMovement* Runner() {
    PlayerManager* player = PlayerManager::Instance.get();
    return player ? player->SlideMovement() : nullptr;
}
void StopRunner() {
    if (SlideMovement* runner = Runner()) runner->Run(false, false);
}
bool RunEnded() { return BA::gameStatus == BA::GameStatus::Win || BA::gameStatus == BA::GameStatus::Lose; }
// Once per run, with the level number the player saw.
void EmitLevelEnd(const char* result) {
    // The check drops the event when the run already counts as won or lost, so callers must emit
    // it before they hand over to BA::GameEnd.
    if (!RunEnded()) engine::EventStream::Emit("level_end", {{"level", BA::Level() + 1}, {"result", result}});
}
}  // namespace

void GameManager::Play() {
    engine::EventStream::Emit("run_start");
    if (SlideMovement* runner = Runner()) runner->Run();
    if (VirtualCameraManager* cameras = VirtualCameraManager::Instance.get())
        cameras->ChangeType(VirtualCameraManager::CameraType::Game);
}

void GameManager::Finish() {
    // Until both functions are set there is no distance, so neither an event nor a record comes
    // out.
    if (!runnerForward || !fieldStartForward) return;
    const float distance = runnerForward() - fieldStartForward();
    engine::EventStream::Emit("finish", {{"distance", distance}});
    // A tie is no new best. With the runner at 130 and the field start at 100 the distance is 30,
    // which beats a stored 25 but not a stored 30.
    if (distance <= BA::SaveData.highScore) return;
    BA::SaveData.highScore = distance;
    engine::EventStream::Emit("best_score", {{"distance", distance}});
    if (Highscore* marker = Highscore::Instance().get()) marker->Place(false);
}

void GameManager::Win() {
    engine::EventStream::Emit("win");
    Finish();
    EmitLevelEnd("win");
    BA::PlayHaptic(BA::HapticTypes::HeavyImpact);
    BA::GameEnd(true, winDelay, false, true);
    StopRunner();
}

// A run stopped by a block still counts as won.
void GameManager::Lose() {
    engine::EventStream::Emit("lose");
    Finish();
    EmitLevelEnd("lose");
    BA::PlayHaptic(BA::HapticTypes::HeavyImpact);
    // The first argument is true as in Win; only the delay differs, while the level_end event
    // above still says "lose".
    BA::GameEnd(true, loseDelay, false, true);
    StopRunner();
}

}  // namespace BaseAssets
