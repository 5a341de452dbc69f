#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class CurveMover;

// Carries its object along the conveyor band to the band's far end.
class BandMover : public engine::Component {
public:
    engine::Ref<CurveMover> curveMover;

    void Move(engine::SceneObject* gameObject);

    void OnStart() override;
};
