/*
 * Publishes the runner through a static reference and lets GameManager read its position along z.
 */
#include "runner/PlayerManager.h"

#include "framework/GameManager.h"
#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"
#include "runner/AnimatorHandler.h"
#include "runner/SlideMovement.h"

ENGINE_COMPONENT(PlayerManager, "PlayerManager") {
    t.Field("GameSpeed", &PlayerManager::GameSpeed)
        .Field("EndGameSpeed", &PlayerManager::EndGameSpeed)
        .Field("GateCollectThreshold", &PlayerManager::GateCollectThreshold);
}

void PlayerManager::OnCreate() {
    Instance = this;
    slideMovement_ = GetComponent<::SlideMovement>();
    animatorHandler_ = GetComponent<::AnimatorHandler>();
    // Looks Instance up at each call instead of capturing this, so it gives 0 once no runner is
    // registered.
    BaseAssets::GameManager::runnerForward = [] {
        PlayerManager* runner = Instance.get();
        return runner ? runner->transform().position().z : 0.0f;
    };
}

void PlayerManager::OnDestroy() {
    // When another runner has taken over Instance, the reference and the callback belong to it and
    // must stay.
    if (Instance.get() != this) return;
    Instance = nullptr;
    BaseAssets::GameManager::runnerForward = nullptr;
}
