#pragma once
#include "platform/core/Component.h"
#include "weapons/IDamageable.h"

// A wall that only stops bullets.
class BulletBlock : public engine::Component, public IDamageable {
public:
    void TakeDamage(float) override {}
};
