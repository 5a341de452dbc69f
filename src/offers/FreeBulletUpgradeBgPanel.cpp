/*
 * Decides at creation whether the panel's button object is shown and reports the offer when it is.
 */
#include "offers/FreeBulletUpgradeBgPanel.h"

#include "framework/BA.h"
#include "platform/content/Registry.h"
#include "platform/core/EventStream.h"
#include "platform/core/SceneObject.h"
#include "services/QVManager.h"

ENGINE_COMPONENT(FreeBulletUpgradeBgPanel, "FreeBulletUpgradeBgPanel") {
    t.Field("rvButton", &FreeBulletUpgradeBgPanel::rvButton)
        .Field("activeLevelIndex", &FreeBulletUpgradeBgPanel::activeLevelIndex);
}

void FreeBulletUpgradeBgPanel::OnCreate() {
    // Level() counts one below activeLevelIndex, so an activeLevelIndex of 14 matches when Level()
    // returns 13.
    const bool shown =
        Quorvex::GameUtils::QVManager::IsPlayerSample("Limit") && BaseAssets::BA::Level() + 1 == activeLevelIndex;
    if (engine::SceneObject* button = rvButton.get()) button->SetActive(shown);
    if (shown) engine::EventStream::Emit("offer", {{"name", "FreeBulletUpgrade"}});
}
