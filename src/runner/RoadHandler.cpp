/*
 * Sets the forward speed and the camera view together as the road changes. The start uses the game
 * speed with the start view, and later changes arrive from the road checker through CheckRoad.
 * Speeds set here are also sent to the event stream with their cause.
 */
#include "runner/RoadHandler.h"

#include "camera/VirtualCameraManager.h"
#include "platform/content/Registry.h"
#include "platform/core/EventStream.h"
#include "runner/PlayerManager.h"
#include "runner/SlideMovement.h"
#include "world/RoadChecker.h"

ENGINE_COMPONENT(RoadHandler, "RoadHandler") { t.Field("roadChecker", &RoadHandler::roadChecker); }

namespace {

void SetSpeed(float speed, const char* cause) {
    SlideMovement* movement = PlayerManager::Instance ? PlayerManager::Instance->SlideMovement() : nullptr;
    // Without a movement no event goes out either, so a "speed" event means the speed was written.
    if (!movement) return;
    movement->forwardSpeed = speed;
    engine::EventStream::Emit("speed", {{"speed", speed}, {"cause", cause}});
}

void ChangeView(VirtualCameraManager::CameraType type) {
    if (VirtualCameraManager::Instance) VirtualCameraManager::Instance->ChangeType(type);
}

}  // namespace

void RoadHandler::OnStart() {
    if (roadChecker) roadChecker->onRoadChange.Add(this, &RoadHandler::CheckRoad);
    if (PlayerManager::Instance) SetSpeed(PlayerManager::Instance->GameSpeed, "start");
    ChangeView(VirtualCameraManager::CameraType::Start);
}

void RoadHandler::OnDestroy() {
    // Must name the same object and method as the Add in OnStart, or the checker would keep a
    // callback to a destroyed handler.
    if (roadChecker) roadChecker->onRoadChange.Remove(this, &RoadHandler::CheckRoad);
}

void RoadHandler::CheckRoad(RoadData::Type type) {
    if (!PlayerManager::Instance) return;
    // Road types other than these two leave both speed and view as they are.
    if (type == RoadData::Type::Game) {
        SetSpeed(PlayerManager::Instance->GameSpeed, "game road");
        ChangeView(VirtualCameraManager::CameraType::Game);
    } else if (type == RoadData::Type::EndGame) {
        SetSpeed(PlayerManager::Instance->EndGameSpeed, "end-game road");
        ChangeView(VirtualCameraManager::CameraType::EndGame);
    }
}
