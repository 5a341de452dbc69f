#pragma once

// Something a bullet (or a damaging touch) can hurt. A bullet calls every IDamageable component of
// the collider's object it touches.
class IDamageable {
public:
    virtual ~IDamageable() = default;
    virtual void TakeDamage(float damage) = 0;
};
