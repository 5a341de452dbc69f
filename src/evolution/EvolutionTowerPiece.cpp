/*
 * Keeps the health of one tower block and breaks it when none is left, returning the unused damage
 * to the caller. The bullets and pieces gathered in OnCreate are handed to ReleaseTowerPart on
 * breaking.
 */
#include "evolution/EvolutionTowerPiece.h"

#include "evolution/EvolutionBullet.h"
#include "evolution/EvolutionTowerLine.h"
#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"
#include "world/DisappearAfter.h"
#include "world/ForceScript.h"

ENGINE_COMPONENT(EvolutionTowerPiece, "EvolutionTowerPiece") {
    t.Field("_height", &EvolutionTowerPiece::_height).Field("_health", &EvolutionTowerPiece::_health);
}

void EvolutionTowerPiece::OnCreate() {
    for (EvolutionBullet* bullet : GetComponentsInChildren<EvolutionBullet>()) evolutionBullets.emplace_back(bullet);
    forceScript = GetComponent<ForceScript>();
    for (DisappearAfter* piece : GetComponentsInChildren<DisappearAfter>()) disappearAfters.emplace_back(piece);
}

// A hit of 5 on 3 health returns {true, 2}; a hit of exactly 3 also breaks it, with 0 left over.
std::pair<bool, float> EvolutionTowerPiece::TakeDamage(float damage) {
    _health -= damage;
    if (_health > 0) return {false, 0};
    Break();
    return {true, -_health};
}

void EvolutionTowerPiece::Break() {
    // Pushed first, because the release deactivates this object.
    if (forceScript) forceScript->ApplyForce();
    ReleaseTowerPart(gameObject(), evolutionBullets, disappearAfters);
}
