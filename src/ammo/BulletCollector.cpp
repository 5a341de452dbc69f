/*
 * Fills a row of slots with bullets in the order they enter the trigger, then turns the row over
 * to the placement phase when Collect is called. The running count links the two: it is the index
 * of the next slot, and at zero Collect does nothing. OnCreate prepares the slots first, because a
 * landing bullet sets a slot's value and that needs the looks gathered by Ammo::Init.
 */
#include "ammo/BulletCollector.h"

#include "ammo/Ammo.h"
#include "ammo/CollectableBullet.h"
#include "ammo/Locating.h"
#include "framework/GameManager.h"
#include "midgame/MidGame.h"
#include "midgame/TutorialManager.h"
#include "platform/content/Registry.h"
#include "platform/core/EventStream.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"

using BaseAssets::GameManager;

ENGINE_COMPONENT(BulletCollector, "BulletCollector") {
    t.Field("holders", &BulletCollector::holders)
        .Field("gun1", &BulletCollector::gun1)
        .Field("gun2", &BulletCollector::gun2)
        .Field("mag1", &BulletCollector::mag1)
        .Field("mag2", &BulletCollector::mag2)
        .Field("ammos", &BulletCollector::ammos)
        .Field("manualPlacement", &BulletCollector::manualPlacement)
        .Method("Collect", &BulletCollector::Collect);
}

namespace {
constexpr int kRowLayer = 7;         // the row's looks while running
constexpr int kPlacementLayer = 14;  // and once the placement phase has them

bool AutoLocate() { return GameManager::Instance && GameManager::Instance->AutoLocate; }
}  // namespace

void BulletCollector::OnCreate() {
    // This changes the shared GameManager setting, which Collect reads later to decide on the
    // tutorial.
    if (manualPlacement && GameManager::Instance) GameManager::Instance->AutoLocate = false;
    for (const auto& ammo : ammos) {
        if (!ammo) continue;
        ammo->Init();
        ammo->ChangeLayer(kRowLayer);
    }
}

// Bullets beyond the last holder stay on the band but still count as collected.
void BulletCollector::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    auto* bullet = other->gameObject().GetComponent<CollectableBullet>();
    if (!bullet) return;
    const int slot = collectedCount;
    // Both lists must reach the slot: with 5 holders and 4 ammos, the fifth bullet has slot 4,
    // passes the first test, fails the second and is not placed.
    const bool placed = slot < static_cast<int>(holders.size()) && slot < static_cast<int>(ammos.size());
    if (placed) bullet->Locate(holders[static_cast<size_t>(slot)].get(), ammos[static_cast<size_t>(slot)].get());
    ++collectedCount;
    engine::EventStream::Emit("collector_enter", {{"slot", slot}, {"value", bullet->Value()}, {"placed", placed}});
}

void BulletCollector::Collect() {
    if (collectedCount <= 0) return;
    PresentRow();
    if (MidGame::Instance) MidGame::Instance->StartMidGame(this);
    // Without a GameManager AutoLocate() is false too, so the tutorial is started.
    if (!AutoLocate()) StartRoutine(TutorialNextFrame());
}

void BulletCollector::PresentRow() {
    const bool moving = MoveWhileLocating();
    const float duration = moving ? 0.1f : 0.5f;
    for (const auto& ammo : ammos) {
        if (!ammo) continue;
        engine::Transform& slot = ammo->transform();
        engine::Tween::LocalRotate(slot, glm::vec3(0), duration);
        if (engine::Text* text = ammo->TextMesh())
            engine::Tween::LocalRotate(text->transform(), glm::vec3(90, -90, 0), 0.1f);
        engine::Tween::LocalMove(slot, {0, 0.24f, 0.3f}, duration);
        // The goal is relative to the present scale: a slot at 1 shrinks to 0.75, and a second
        // pass from there would give 0.5625.
        if (moving) engine::Tween::Scale(slot, slot.localScale() * 0.75f, duration);
        ammo->ChangeLayer(kPlacementLayer);
    }
}

engine::Routine BulletCollector::TutorialNextFrame() {
    // By the next frame StartMidGame has returned and the row's tweens have been started.
    co_await engine::NextFrame();
    if (TutorialManager::Instance) TutorialManager::Instance->AmmoPlacementTutorial(this);
}
