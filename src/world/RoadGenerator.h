#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "world/RoadData.h"
#include "world/RoadObject.h"

class RoadDataSettings;

// The road of a level: its pieces in order and the world z where it begins and ends. The pieces are placed
// when the level is authored; when the road comes up, each piece takes its type, ends and cross-section from
// `roads` and the road data. The game reads roadStart, roadEnd and roadObjects.
class RoadGenerator : public engine::Component {
public:
    float zOffset = 0;
    std::vector<RoadType> roads;
    float roadStart = 0;
    float roadEnd = 0;
    std::vector<engine::Ref<RoadObject>> roadObjects;
    bool makeTerrainsStatic = false;
    RoadDataSettings* roadDataSettings = nullptr;

    // Piece i gets roads[i], starting where the previous one ends (the first at roadStart).
    void InitPieces();

    void OnCreate() override;
};
