/*
 * Hides the double-gun button at creation on early levels, and later when the gun manager
 * announces a doubling. It only ever hides the button.
 */
#include "offers/RvDoublegunButtonController.h"

#include "framework/BA.h"
#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"
#include "weapons/GunManager.h"

ENGINE_COMPONENT(RvDoublegunButtonController, "RvDoublegunButtonController") {
    t.Field("rvDoublegunButton", &RvDoublegunButtonController::rvDoublegunButton)
        .Method("DeActivate", &RvDoublegunButtonController::DeActivate);
}

void RvDoublegunButtonController::OnCreate() {
    // Level() values 0 to 3 are numbers 1 to 4 and hide it; 4 is number 5 and leaves it.
    if (BaseAssets::BA::Level() + 1 <= kFirstLevelsWithout) DeActivate();
}

void RvDoublegunButtonController::OnEnable() {
    GunManager::OnDoublegunActivate.Add(this, &RvDoublegunButtonController::DeActivate);
}

void RvDoublegunButtonController::OnDisable() {
    // Pairs with OnEnable, so a disabled controller is not called.
    GunManager::OnDoublegunActivate.Remove(this, &RvDoublegunButtonController::DeActivate);
}

void RvDoublegunButtonController::DeActivate() {
    if (engine::SceneObject* button = rvDoublegunButton.get()) button->SetActive(false);
}
