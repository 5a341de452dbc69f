#pragma once
#include "platform/core/Component.h"

// Throws what touches it back along the road in one jump, then lets it run on.
class ForceBackOnTouch : public engine::Component {
public:
    float jumpDistance = 0;
    float jumpPower = 0;
    float jumpTime = 0;
    bool workOnce = false;
    bool worked = false;
    bool Enable = true;

    void OnCreate() override { Enable = true; }
    void OnTriggerEnter(engine::Collider* other) override;
};
