#pragma once
#include <vector>

#include "platform/content/Asset.h"
#include "world/RoadData.h"

// The build data of every road type, one entry per type.
class RoadDataSettings : public engine::Asset {
public:
    std::vector<RoadData> roadDatas;

    // The first entry of that type, or null.
    const RoadData* GetData(RoadData::Type type) const;
};
