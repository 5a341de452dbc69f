#pragma once
#include "platform/core/Ref.h"
#include "weapons/ICollectable.h"
#include "weapons/IDamageable.h"
#include "weapons/ObstacleParent.h"

class ScaleAnimation;

// A gate that multiplies the bullets of every shot.
class GateMultiShot : public ObstacleParent, public ICollectable, public IDamageable {
public:
    int multiplier = 2;
    engine::Ref<ScaleAnimation> scaleDown;

    void Collect() override;
    void TakeDamage(float damage) override;
};
