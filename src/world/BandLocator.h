#pragma once
#include <functional>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class BandMover;
class CurveMover;

// Sends a collected bullet in an arc onto the conveyor band, beside where it stands, then along the band.
class BandLocator : public engine::Component {
public:
    engine::Ref<CurveMover> curveMover;
    engine::Ref<BandMover> bandMover;
    float flyHeight = 0;
    float flySpeed = 1;
    glm::vec3 offset{0};

    void Locate(std::function<void(engine::SceneObject*)> onReach = {});
    void DelayedLocate(float delay, std::function<void(engine::SceneObject*)> onReach = {});

    void OnCreate() override;

private:
    void FindMovers();
    engine::Routine LocateAfter(float delay, std::function<void(engine::SceneObject*)> onReach);
};
