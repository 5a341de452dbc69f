/*
 * On creation walks roads and roadObjects side by side and gives each piece its type, ends and
 * cross-section.
 */
#include "world/RoadGenerator.h"

#include <algorithm>

#include "platform/content/Registry.h"
#include "world/RoadDataSettings.h"

ENGINE_COMPONENT(RoadGenerator, "RoadGenerator") {
    t.Field("zOffset", &RoadGenerator::zOffset)
        .Field("roads", &RoadGenerator::roads)
        .Field("roadStart", &RoadGenerator::roadStart)
        .Field("roadEnd", &RoadGenerator::roadEnd)
        .Field("roadObjects", &RoadGenerator::roadObjects)
        .Field("makeTerrainsStatic", &RoadGenerator::makeTerrainsStatic)
        .Field("roadDataSettings", &RoadGenerator::roadDataSettings);
}

void RoadGenerator::OnCreate() { InitPieces(); }

void RoadGenerator::InitPieces() {
    // Used when a type has no data: the piece still gets its type and ends, but zero width and
    // thickness.
    const RoadData none;
    float z = roadStart;
    const size_t count = std::min(roads.size(), roadObjects.size());
    for (size_t i = 0; i < count; ++i) {
        const RoadData* data = roadDataSettings ? roadDataSettings->GetData(roads[i].type) : nullptr;
        if (RoadObject* piece = roadObjects[i].get()) piece->Init(roads[i], data ? *data : none, z);
        // Advances past an empty piece too: from roadStart 5, lengths 10 and 20 put the starts at
        // 5 and 15.
        z += roads[i].length;
    }
}
