/*
 * Moves the target to a point on the road chosen by placeType, once at start and again whenever
 * Place is called.
 */
#include "world/RoadPlacer.h"

#include <algorithm>

#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"
#include "world/RoadGenerator.h"

ENGINE_ENUM(RoadPlacer::PlaceType, {{"Start", RoadPlacer::PlaceType::Start},
                                    {"End", RoadPlacer::PlaceType::End},
                                    {"Clip", RoadPlacer::PlaceType::Clip}});

ENGINE_COMPONENT(RoadPlacer, "RoadPlacer") {
    t.Field("placeType", &RoadPlacer::placeType)
        .Field("percent", &RoadPlacer::percent)
        .Field("roadGenerator", &RoadPlacer::roadGenerator)
        .Field("target", &RoadPlacer::target)
        .Method("Place", &RoadPlacer::Place);
}

void RoadPlacer::OnStart() { Place(); }

void RoadPlacer::Place() {
    if (!roadGenerator || !target) return;
    // Both ends are content fields that InitPieces only reads, so it need not have run first.
    const float start = roadGenerator->roadStart, end = roadGenerator->roadEnd;
    float z = 0;
    switch (placeType) {
        case PlaceType::Start: z = start; break;
        case PlaceType::End: z = end; break;
        // Clamping keeps the target on the road: between 10 and 110, 0.25 gives 35 and 1.5 gives
        // 110.
        case PlaceType::Clip: z = start + (end - start) * std::clamp(percent, 0.0f, 1.0f); break;
        default: return;
    }
    // Sets x and y to 0 as well, whatever they were.
    target->transform().SetPosition({0, 0, z});
}
