#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "world/RoadData.h"

class RoadGenerator;

// Watches which road piece its target is on and reports when the type of piece changes.
class RoadChecker : public engine::Component {
public:
    RoadData::Type currentRoad = RoadData::Type::Game;
    engine::Ref<RoadGenerator> roadGenerator;
    engine::Ref<engine::Transform> target;
    glm::vec3 offset{0};  // only z is used
    engine::Event<RoadData::Type> onRoadChange;

    void OnUpdate() override;
};
