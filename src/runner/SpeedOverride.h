#pragma once
#include "platform/core/Component.h"

// A trigger zone of the road that sets the runner's forward speed while the runner is inside.
class SpeedOverride : public engine::Component {
public:
    float speed = 0;

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
};
