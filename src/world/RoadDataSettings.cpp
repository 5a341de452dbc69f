/*
 * Finds build data by scanning the list for the type; the result points into roadDatas, so
 * resizing that list can invalidate it.
 */
#include "world/RoadDataSettings.h"

#include "platform/content/Registry.h"

ENGINE_ASSET(RoadDataSettings, "RoadDataSettings") { t.Field("roadDatas", &RoadDataSettings::roadDatas); }

const RoadData* RoadDataSettings::GetData(RoadData::Type type) const {
    for (const RoadData& data : roadDatas)
        if (data.type == type) return &data;
    return nullptr;
}
