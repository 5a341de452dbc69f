/*
 * Each frame finds the road piece that contains the target's z and raises onRoadChange when its
 * type differs from the last one. Without an assigned road it looks for one in the current level.
 */
#include "world/RoadChecker.h"

#include "framework/LevelManager.h"
#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "world/RoadGenerator.h"

ENGINE_COMPONENT(RoadChecker, "RoadChecker") {
    t.Field("currentRoad", &RoadChecker::currentRoad)
        .Field("roadGenerator", &RoadChecker::roadGenerator)
        .Field("target", &RoadChecker::target)
        .Field("offset", &RoadChecker::offset);
}

// Exactly on a seam, before the road or past it, the piece is unknown and the type stays as it was.
void RoadChecker::OnUpdate() {
    // Repeated while no road is known, so a level spawned later is still picked up.
    if (!roadGenerator) FindLevelRoad();
    if (!roadGenerator || !target) return;
    const float z = target->position().z + offset.z;
    for (const auto& piece : roadGenerator->roadObjects) {
        // Both bounds are strict: with pieces 0 to 10 and 10 to 30, z = 10 matches neither.
        if (!piece || !(piece->zStart < z && z < piece->zEnd)) continue;
        const RoadData::Type previous = currentRoad;
        currentRoad = piece->type;
        if (currentRoad != previous) onRoadChange.Invoke(currentRoad);
        return;
    }
}

void RoadChecker::FindLevelRoad() {
    engine::SceneObject* level = BaseAssets::LevelManager::currentLevel.get();
    // Remembering the level spares a search of its hierarchy every frame when it holds no road.
    if (!level || searchedLevel_.get() == level) return;
    searchedLevel_ = level;
    roadGenerator = level->GetComponentInChildren<RoadGenerator>();
}
