#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "world/RoadData.h"

class RoadGenerator;

// Watches which road piece its target is on and reports when the type of piece changes. Without a road of
// its own it watches the road of the spawned level, so a checker in the level scene can follow each level.
class RoadChecker : public engine::Component {
public:
    RoadData::Type currentRoad = RoadData::Type::Game;
    engine::Ref<RoadGenerator> roadGenerator;
    engine::Ref<engine::Transform> target;
    glm::vec3 offset{0};  // only z is used
    engine::Event<RoadData::Type> onRoadChange;

    void OnUpdate() override;

private:
    void FindLevelRoad();
    engine::Ref<engine::SceneObject> searchedLevel_;
};
