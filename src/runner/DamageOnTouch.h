#pragma once
#include "platform/core/Component.h"

// Hurts what touches it (the first damageable component of the toucher), once or at every contact.
class DamageOnTouch : public engine::Component {
public:
    int damage = 0;
    bool workOnce = false;
    bool worked = false;
    bool Enable = true;

    void OnCreate() override { Enable = true; }
    void OnTriggerEnter(engine::Collider* other) override;
};
