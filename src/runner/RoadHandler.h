#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "world/RoadData.h"

class RoadChecker;

// Sets the runner's forward speed and the camera view for the kind of road the runner is on.
class RoadHandler : public engine::Component {
public:
    engine::Ref<RoadChecker> roadChecker;

    void OnStart() override;
    void OnDestroy() override;
    void CheckRoad(RoadData::Type type);
};
