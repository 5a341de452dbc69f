/*
 * Decides whether the free-bullet button object is visible, from the player's sample, the level
 * and whether this is the menu's copy. OnCreate makes the first decision; a run start, heard while
 * the component is enabled, makes the next.
 */
#include "offers/RvFreeBulletUpgradeButtonController.h"

#include "framework/BA.h"
#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"
#include "services/QVManager.h"

using BaseAssets::BA;
using Quorvex::GameUtils::QVManager;

ENGINE_COMPONENT(RvFreeBulletUpgradeButtonController, "RvFreeBulletUpgradeButtonController") {
    t.Field("rvButton", &RvFreeBulletUpgradeButtonController::rvButton)
        .Field("activeLevelIndex", &RvFreeBulletUpgradeButtonController::activeLevelIndex)
        .Field("isMenuButton", &RvFreeBulletUpgradeButtonController::isMenuButton);
}

namespace {
bool InSample() { return QVManager::IsPlayerSample("Limit"); }
}  // namespace

// BA::Level() counts from 0: with the default of 14, level 13 gives 14 and passes, level 12 gives
// 13 and does not.
bool RvFreeBulletUpgradeButtonController::LevelReached() const { return BA::Level() + 1 >= activeLevelIndex; }

void RvFreeBulletUpgradeButtonController::Show(bool shown) {
    if (engine::SceneObject* button = rvButton.get()) button->SetActive(shown);
}

void RvFreeBulletUpgradeButtonController::OnCreate() { Show(InSample() && isMenuButton && LevelReached()); }

void RvFreeBulletUpgradeButtonController::OnEnable() {
    BA::onPlay.Add(this, &RvFreeBulletUpgradeButtonController::OnRunStarted);
}

void RvFreeBulletUpgradeButtonController::OnDisable() {
    BA::onPlay.Remove(this, &RvFreeBulletUpgradeButtonController::OnRunStarted);
}

void RvFreeBulletUpgradeButtonController::OnRunStarted() {
    // In the sample but below the level neither branch runs, so the button keeps the state it had.
    if (!InSample()) Show(false);
    else if (LevelReached()) Show(true);
}
