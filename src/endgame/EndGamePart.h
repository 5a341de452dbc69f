#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class BoxFormation;
class RoadObject;

// Added to the end-game road piece: lays the field out as a grid and fills it with blocks.
class EndGamePart : public engine::Component {
public:
    engine::Ref<RoadObject> roadObject;

    void OnStart() override;

    void MakeCalculations();
    void CreateBlocks();
    void InstantiateBlock(const glm::vec3& pos, int index);

    // The grid points, local to the road piece, in creation order (row by row).
    const std::vector<glm::vec3>& Points() const { return _points; }
    const BoxFormation* Formation() const { return _formation.get(); }

private:
    engine::Ref<BoxFormation> _formation;
    std::vector<glm::vec3> _points;
};
