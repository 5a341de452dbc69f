#pragma once
#include "platform/core/Component.h"
#include "world/RoadData.h"

// A built road piece: a static ground from zStart to zEnd along the world z axis.
class RoadObject : public engine::Component {
public:
    RoadData::Type type = RoadData::Type::Game;
    float zStart = 0;
    float zEnd = 0;
    float length = 0;
    float width = 0;
    float thickness = 0;

    void Init(const RoadType& road, const RoadData& data, float startZ);

    void OnCreate() override;
};
