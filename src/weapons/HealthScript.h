#pragma once
#include "platform/core/Component.h"
#include "platform/core/Curve.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "weapons/IDamageable.h"

namespace engine {
class Text;
class Image;
class Transform;
}  // namespace engine

// Health that bullets wear down: optional text and fill bars, a scale pop on hits, and notifications
// for every hit and for the death.
class HealthScript : public engine::Component, public IDamageable {
public:
    engine::Event<float, float, float> OnDamaged;  // health, damage, percent
    engine::Event<> OnDead;

    float _health = 10;
    int digitLimit = 2;
    bool _useText = false;
    bool _colorizeText = false;
    int textDigitLimit = 1;
    engine::Ref<engine::Text> textMesh;
    engine::Color _neutralColor = engine::Color::White();
    engine::Color _positiveColor = engine::Color::White();
    engine::Color _negativeColor = engine::Color::White();
    bool _useFill = false;
    engine::Ref<engine::Image> _frontFill;
    engine::Ref<engine::Image> _backFill;
    float _fillSpeed = 1;
    bool _popupOnDamage = false;
    engine::AnimationCurve _popupCurve;
    bool _isDead = false;
    bool _animating = false;
    float _startHealth = 0;
    float _percent = 1;
    engine::Transform* tr = nullptr;

    float Health() const { return _health; }
    void SetHealth(float health);  // also makes it the full health
    float StartHealth() const { return _startHealth; }
    void SetStartHealth(float startHealth);
    float Percent() const { return _percent; }
    bool IsDead() const { return _isDead; }

    void TakeDamage(float damage) override;
    void Die();

    void OnStart() override;
    void OnUpdate() override;

private:
    void Refresh();
    void UpdatePercent();
    engine::Routine Pop();
};
