#pragma once
#include "platform/core/Ref.h"
#include "weapons/ICollectable.h"
#include "weapons/IDamageable.h"
#include "weapons/ObstacleParent.h"

class ScaleAnimation;

// A gate that gives the runner a second gun.
class GateDoubleGun : public ObstacleParent, public ICollectable, public IDamageable {
public:
    engine::Ref<ScaleAnimation> scaleDown;

    void Collect() override;
    void TakeDamage(float damage) override;
};
