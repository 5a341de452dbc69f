#include "midgame/TutorialManager.h"

#include "ammo/Magazine.h"
#include "ammo/MagazineManager.h"
#include "framework/BA.h"
#include "midgame/TutorialHand.h"
#include "platform/content/Registry.h"
#include "platform/core/EventStream.h"
#include "platform/core/SceneObject.h"

using BaseAssets::BA;

ENGINE_COMPONENT(TutorialManager, "TutorialManager") {
    t.Field("canvas", &TutorialManager::canvas).Field("hand", &TutorialManager::hand);
}

void TutorialManager::OnCreate() { Instance = this; }

void TutorialManager::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

void TutorialManager::AmmoPlacementTutorial(BulletCollector* bulletCollector) {
    if (BA::SaveData.ammoPlacingLearned) return;
    if (canvas) canvas->SetActive(true);
    if (hand) hand->Activate(bulletCollector);
    if (Magazine* magazine = MagazineManager::Instance ? MagazineManager::Instance->Magazine1() : nullptr)
        magazine->onReplace.Add(this, &TutorialManager::CompleteTutorial);
    engine::EventStream::Emit("tutorial", {{"step", "shown"}});
}

void TutorialManager::CloseTutorial() {
    if (canvas) canvas->SetActive(false);
}

// The record is written with the rest at the next save point.
void TutorialManager::CompleteTutorial() {
    const bool first = !BA::SaveData.ammoPlacingLearned;
    BA::SaveData.ammoPlacingLearned = true;
    if (canvas) canvas->SetActive(false);
    if (first) engine::EventStream::Emit("tutorial", {{"step", "learned"}});
}
