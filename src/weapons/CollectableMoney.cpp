/*
 * Takes a coin from its release to its pick-up. Drop shows it and moves it under Junks if that
 * exists; Collect plays the sound, updates the money value and shows the particles, skipping
 * whatever has no manager present.
 */
#include "weapons/CollectableMoney.h"

#include "economy/ValueManager.h"
#include "feedback/ParticleManager.h"
#include "feedback/SoundManager.h"
#include "framework/Junks.h"
#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"
#include "weapons/ItemManager.h"

ENGINE_COMPONENT(CollectableMoney, "CollectableMoney") {
    t.Field("reward", &CollectableMoney::reward)
        .Method("Drop", &CollectableMoney::Drop)
        .Method("Collect", &CollectableMoney::Collect);
}

void CollectableMoney::Drop(int amount) {
    gameObject().SetActive(true);
    if (BaseAssets::Junks::Instance) transform().SetParent(&BaseAssets::Junks::Instance->transform(), true);
    reward = amount;
}

void CollectableMoney::Collect() {
    // Collect can be called more than once, so the flag is set before anything else happens and
    // later calls do nothing. Drop does not clear it.
    if (collected) return;
    collected = true;
    if (SoundManager::scr) SoundManager::scr->PlaySound(SoundManager::SoundEffect::Coin);
    const glm::vec3 position = transform().position();
    // Both managers are needed: one supplies the income figure, the other receives it.
    if (ValueManager::Instance && ItemManager::Instance)
        ValueManager::Instance->UpdateValue(Value::Type::Money, ItemManager::Instance->CalculatedValues().Income,
                                            position, true, 0, "pickup");
    if (ParticleManager::scr)
        ParticleManager::scr->PlayParticle(ParticleManager::ParticleType::DirectionalMoney, position);
}
