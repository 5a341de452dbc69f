/*
 * Turns damage into a lower health value, redraws the optional text and bars, and announces hits
 * and death through events. Every change goes through Refresh, which sets the text and the front
 * bar at once, while OnUpdate lets the back bar trail behind. Death is final here: once `_isDead`
 * is set, further damage is ignored.
 */
#include "weapons/HealthScript.h"

#include "platform/content/Registry.h"
#include "platform/core/EventStream.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "util/Utils.h"
#include "weapons/HitFeedback.h"

ENGINE_COMPONENT(HealthScript, "HealthScript") {
    t.Field("_health", &HealthScript::_health)
        .Field("digitLimit", &HealthScript::digitLimit)
        .Field("_useText", &HealthScript::_useText)
        .Field("_colorizeText", &HealthScript::_colorizeText)
        .Field("textDigitLimit", &HealthScript::textDigitLimit)
        .Field("textMesh", &HealthScript::textMesh)
        .Field("_neutralColor", &HealthScript::_neutralColor)
        .Field("_positiveColor", &HealthScript::_positiveColor)
        .Field("_negativeColor", &HealthScript::_negativeColor)
        .Field("_useFill", &HealthScript::_useFill)
        .Field("_frontFill", &HealthScript::_frontFill)
        .Field("_backFill", &HealthScript::_backFill)
        .Field("_fillSpeed", &HealthScript::_fillSpeed)
        .Field("_popupOnDamage", &HealthScript::_popupOnDamage)
        .Field("_popupCurve", &HealthScript::_popupCurve)
        .Field("_startHealth", &HealthScript::_startHealth)
        .Method("Die", &HealthScript::Die);
}

void HealthScript::OnStart() {
    tr = &transform();
    // The full health comes from `_health`, so a `_startHealth` loaded from content is replaced
    // here.
    _startHealth = _health;
}

void HealthScript::SetHealth(float health) {
    _health = health;
    _startHealth = health;
    UpdatePercent();
    Refresh();
}

void HealthScript::SetStartHealth(float startHealth) {
    _startHealth = startHealth;
    UpdatePercent();
    Refresh();
}

// A template with no health at all counts as empty rather than dividing by zero.
void HealthScript::UpdatePercent() { _percent = _startHealth > 0 ? _health / _startHealth : 0; }

void HealthScript::TakeDamage(float damage) {
    if (_isDead) return;
    engine::EventStream::Emit("obstacle_hit", {{"name", gameObject().name()}, {"damage", damage}});
    _health = _health - damage <= 0 ? 0 : _health - damage;
    // Digits are limited before the percentage and the death test, so both work on the value that
    // is shown and stored. With 10 health, a hit of 3 leaves 7 and a percentage of 0.7.
    _health = Utils::LimitDigits(_health, digitLimit);
    UpdatePercent();
    if (_popupOnDamage && !_animating) StartRoutine(Pop());
    PlayLightHitFeedback();
    Refresh();
    // Listeners hear of the hit before the death: a killing blow sends OnDamaged with health 0,
    // then OnDead.
    OnDamaged.Invoke(_health, damage, _percent);
    if (_health <= 0) Die();
}

void HealthScript::Die() {
    if (_isDead) return;
    // Set before OnDead fires, so a listener that calls Die or TakeDamage again gets no second
    // death.
    _isDead = true;
    _health = 0;
    Refresh();
    OnDead.Invoke();
}

void HealthScript::Refresh() {
    if (_useText && textMesh) {
        textMesh->SetText(Utils::LimitedFloatWithDot(_health, textDigitLimit, true));
        if (_colorizeText)
            textMesh->color = _health == 0 ? _neutralColor : (_health < 0 ? _negativeColor : _positiveColor);
    }
    if (_useFill && _frontFill) _frontFill->fillAmount = _percent;
}

void HealthScript::OnUpdate() {
    if (!_useFill || !_backFill) return;
    // Closes a share of the remaining gap each frame: at speed 5 and a 0.02 s frame that is a
    // tenth, so from 1 toward 0.5 the bar goes to 0.95. The clamp keeps a long frame from
    // overshooting.
    _backFill->fillAmount +=
        (_percent - _backFill->fillAmount) * engine::Clamp01(engine::Time::deltaTime() * _fillSpeed);
}

engine::Routine HealthScript::Pop() {
    _animating = true;
    if (!tr) tr = &transform();
    // TakeDamage starts no new pop while `_animating` is set; otherwise this could capture a scale
    // already enlarged by a running pop, and the size would drift.
    const glm::vec3 startScale = tr->localScale();
    float t = 0;
    while (t < _popupCurve.LastKeyTime()) {
        t += engine::Time::deltaTime();
        // The last pass evaluates at or past the final key, so a curve ending at 1 brings back the
        // starting scale.
        tr->SetLocalScale(startScale * _popupCurve.Evaluate(t));
        co_await engine::NextFrame();
    }
    _animating = false;
}
