#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class RoadGenerator;

// Puts its target on the road axis at the road's start, its end or a fraction of its length.
class RoadPlacer : public engine::Component {
public:
    enum class PlaceType { Start = 0, End = 1, Clip = 2 };

    PlaceType placeType = PlaceType::Start;
    float percent = 0;  // fraction of the road for Clip
    engine::Ref<RoadGenerator> roadGenerator;
    engine::Ref<engine::SceneObject> target;

    void Place();

    void OnStart() override;
};
