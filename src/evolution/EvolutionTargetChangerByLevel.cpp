/*
 * Activates one child of its object and deactivates the others, choosing by the saved target level
 * and the player's sample. The choice is made at start and again on each target-change event from
 * ItemManager, which is heard only between OnEnable and OnDisable.
 */
#include "evolution/EvolutionTargetChangerByLevel.h"

#include "framework/BA.h"
#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"
#include "services/QVManager.h"
#include "weapons/ItemManager.h"

ENGINE_COMPONENT(EvolutionTargetChangerByLevel, "EvolutionTargetChangerByLevel") {}

// With 4 children the result outside the sample is 3; inside it, level 2 gives 2, while level 4
// gives -1. Without children it is -1 either way.
int EvolutionTargetChangerByLevel::ChosenChild(bool limitSample, int evoTargetLevel, int childCount) {
    if (!limitSample) return childCount - 1;
    return evoTargetLevel >= 0 && evoTargetLevel < childCount ? evoTargetLevel : -1;
}

void EvolutionTargetChangerByLevel::OnStart() { ShowLevel(); }

void EvolutionTargetChangerByLevel::OnEnable() {
    ItemManager::OnEvolutionTargetChange.Add(this, &EvolutionTargetChangerByLevel::ShowLevel);
}

void EvolutionTargetChangerByLevel::OnDisable() {
    ItemManager::OnEvolutionTargetChange.Remove(this, &EvolutionTargetChangerByLevel::ShowLevel);
}

void EvolutionTargetChangerByLevel::ShowLevel() {
    const int chosen = ChosenChild(Quorvex::GameUtils::QVManager::IsPlayerSample("Limit"),
                                   BaseAssets::BA::SaveData.evoTargetLevel, transform().childCount());
    int i = 0;
    // An index of -1 matches no child, so all are hidden.
    for (engine::Transform* child : transform().children()) child->gameObject().SetActive(i++ == chosen);
}
