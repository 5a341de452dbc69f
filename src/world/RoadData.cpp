/*
 * Registers the road enum and records for use in content. The registered names are separate
 * strings, so renaming a C++ member does not change them.
 */
#include "world/RoadData.h"

#include "platform/content/Registry.h"

// A new road type needs an entry here as well as in the enum.
ENGINE_ENUM(RoadData::Type, {{"Game", RoadData::Type::Game}, {"EndGame", RoadData::Type::EndGame}});

ENGINE_RECORD(RoadType, "RoadType") { t.Field("type", &RoadType::type).Field("length", &RoadType::length); }

ENGINE_RECORD(RoadAddition, "RoadAddition") {
    t.Field("templateObject", &RoadAddition::templateObject)
        .Field("position", &RoadAddition::position)
        .Field("offset", &RoadAddition::offset)
        .Field("stretch", &RoadAddition::stretch);
}

ENGINE_RECORD(RoadData, "RoadData") {
    t.Field("type", &RoadData::type)
        .Field("width", &RoadData::width)
        .Field("thickness", &RoadData::thickness)
        .Field("material", &RoadData::material)
        .Field("additions", &RoadData::additions);
}
