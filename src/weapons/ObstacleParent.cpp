/*
 * Links a gate to the plank set among its children and hands the gate's settings down to it.
 * Blocked reads the plank list at each call, so the gate opens as soon as the last plank is
 * erased.
 */
#include "weapons/ObstacleParent.h"

#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"
#include "weapons/PlankManager.h"

ENGINE_COMPONENT(ObstacleParent, "ObstacleParent") {
    t.Field("obstacle", &ObstacleParent::obstacle).Field("obstacleHealth", &ObstacleParent::obstacleHealth);
}

void ObstacleParent::FindPlankManager() { plankManager = GetComponentInChildren<PlankManager>(true); }

void ObstacleParent::Validate() {
    FindPlankManager();
    if (!plankManager || !plankManager->HavePlanks()) return;
    plankManager->gameObject().SetActive(obstacle);
    plankManager->SetHealth(obstacleHealth);
}

bool ObstacleParent::Blocked() const { return obstacle && plankManager && plankManager->HavePlanks(); }
