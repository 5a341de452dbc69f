/*
 * Handles the runner's trigger contacts in a fixed order: collectables, then the end-game check,
 * then the finish tag. A gate refused for coming too early ends the whole contact. Damage and
 * pushes arrive through their interfaces, and the movement is looked up through PlayerManager at
 * each call, so a missing runner is simply skipped.
 */
#include "runner/PlayerTriggers.h"

#include "camera/CameraShake.h"
#include "endgame/EndGameObject.h"
#include "framework/BA.h"
#include "framework/GameManager.h"
#include "platform/content/Registry.h"
#include "platform/core/EventStream.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "runner/PlayerManager.h"
#include "runner/SlideMovement.h"
#include "weapons/Gate.h"
#include "weapons/ICollectable.h"
#include "weapons/ItemManager.h"

using BaseAssets::BA;
using BaseAssets::GameManager;

ENGINE_COMPONENT(PlayerTriggers, "PlayerTriggers") {}

namespace {

// More collectables than any one object carries.
constexpr size_t kCollectablesPerObject = 8;

SlideMovement* Movement() { return PlayerManager::Instance ? PlayerManager::Instance->SlideMovement() : nullptr; }

}  // namespace

void PlayerTriggers::OnCreate() { spareCollectables_.reserve(kCollectablesPerObject); }

// Damage costs evolution points, whole points only.
void PlayerTriggers::TakeDamage(float damage) {
    // The int cast cuts toward zero: damage 2.7 costs 2 points and damage 0.5 costs none.
    const float evolution = static_cast<float>(static_cast<int>(-damage));
    if (ItemManager* items = ItemManager::Instance.get()) {
        items->UpdateValues(evolution, 0, 0, 0, 0, 0);
        // Emitted after the update, so it pairs the uncut damage with the evolution that is left.
        engine::EventStream::Emit("damage", {{"amount", damage}, {"evolution", items->CurrentEvolution()}});
    }
    BA::PlayHaptic(BA::HapticTypes::MediumImpact);
    if (CameraShake::Instance) CameraShake::Instance->Shake(CameraShake::ShakeTypes::Medium);
}

void PlayerTriggers::OnForce(float, float) {
    // Stops the forward run but keeps sideways control; OnForceEnded turns both on again.
    if (SlideMovement* movement = Movement()) movement->Run(false, true);
}

void PlayerTriggers::OnForceEnded() {
    if (SlideMovement* movement = Movement()) movement->Run();
}

void PlayerTriggers::OnTriggerEnter(engine::Collider* other) {
    engine::SceneObject& object = other->gameObject();
    if (!CollectAll(object)) return;
    if (object.GetComponent<EndGameObject>() && GameManager::Instance) GameManager::Instance->Lose();
    if (object.CompareTag("Finish") && GameManager::Instance) GameManager::Instance->Win();
}

// False when a gate came too soon after the last one: then nothing else of this contact counts.
bool PlayerTriggers::CollectAll(engine::SceneObject& other) {
    std::vector<ICollectable*> collectables;
    collectables.swap(spareCollectables_);
    other.GetComponents(collectables);
    const bool collected = Collect(collectables, other.GetComponent<Gate>() != nullptr);
    // Clearing before the swap keeps the capacity but drops the pointers, so none stays in the
    // member after the contact.
    collectables.clear();
    spareCollectables_.swap(collectables);
    return collected;
}

bool PlayerTriggers::Collect(const std::vector<ICollectable*>& collectables, bool isGate) {
    const float threshold = PlayerManager::Instance ? PlayerManager::Instance->GateCollectThreshold : 0;
    for (ICollectable* collectable : collectables) {
        if (isGate) {
            const float now = engine::Time::time();
            // With a threshold of 1 and the last gate at 10.0, a gate at 10.5 is refused and one
            // at 11.0 counts. A refusal does not move the stored time, so it does not lengthen the
            // wait.
            if (now < lastGateCollectTime + threshold) return false;
            lastGateCollectTime = now;
        }
        collectable->Collect();
    }
    if (!collectables.empty()) BA::PlayHaptic(BA::HapticTypes::LightImpact);
    // An object without collectables also gives true, so the end-game and finish checks still run
    // for it.
    return true;
}
