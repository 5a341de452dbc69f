#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "weapons/IDamageable.h"

class ScaleAnimation;

// Pops its object's scale each time it is shot.
class PopupOnHit : public engine::Component, public IDamageable {
public:
    engine::Ref<ScaleAnimation> scaleAnimation;
    void TakeDamage(float damage) override;
};
