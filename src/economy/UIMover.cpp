/*
 * Flies one icon along a randomly bent path. StartMove sets the path, shows the object and marks
 * it active; its owner must then call Move regularly, as nothing here updates by itself. At the
 * end the icon hides and its callback runs once. Init must come first, since it records the scale
 * and image used in flight.
 */
#include "economy/UIMover.h"

#include "economy/CurveManager.h"
#include "platform/content/Registry.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"

ENGINE_COMPONENT(UIMover, "UIMover") {
    t.Field("speedCurve", &UIMover::speedCurve)
        .Field("scaleCurve", &UIMover::scaleCurve)
        .Field("colorOverTime", &UIMover::colorOverTime)
        .Field("r", &UIMover::r);
}

void UIMover::Init() {
    defaultScale = transform().localScale();
    img = GetComponent<engine::Image>();
}

void UIMover::StartMove(const glm::vec3& from, const glm::vec3& to, float seconds, engine::Sprite* icon,
                        std::function<void()> reached) {
    if (active && onReached) {
        // Reusing an icon in flight: land its coin now instead of dropping what it carries.
        auto pending = std::move(onReached);
        // Cleared before the call so that the same landing cannot run twice if the callback comes
        // back to this mover.
        onReached = nullptr;
        pending();
    }
    if (engine::Image* image = img.get()) {
        if (icon) image->sprite = icon;
        image->color = colorOverTime.Evaluate(0);
    }
    transform().SetPosition(from);
    t = 0;
    start = from;
    end = to;
    duration = seconds;
    onReached = std::move(reached);
    const glm::vec3 line = to - from;
    const float length = glm::length(line);
    // A path of no length has no direction; zero avoids a division by zero.
    const glm::vec3 d = length < 0.00001f ? glm::vec3(0) : line / length;
    const float u = engine::Random::Range(0.0f, 0.5f);
    const float s = engine::Random::Range(-r, r);
    // The bend point lies in the first half of the line, pushed sideways by up to r. From (0,0) to
    // (100,0) with u 0.25 and s 40 it is (25,-40).
    mid = from + line * u + glm::vec3(d.y, -d.x, 0) * s;
    active = true;
    gameObject().SetActive(true);
}

void UIMover::Move() {
    if (!active) return;
    // Unscaled time keeps icons flying while game time is slowed or stopped. A duration of zero or
    // less finishes in this step.
    t += duration > 0 ? engine::Time::unscaledDeltaTime() / duration : 1.0f;
    const float k = speedCurve.Evaluate(t);
    transform().SetPosition(CurveManager::Curve(start, mid, end, k));
    transform().SetLocalScale(defaultScale * speedCurve.Evaluate(t));
    if (engine::Image* image = img.get()) image->color = colorOverTime.Evaluate(t);
    if (t >= 1) {
        active = false;
        gameObject().SetActive(false);
        // The mover is already idle and its callback taken out, so a landing that starts a new
        // flight here is not overwritten afterwards.
        auto reached = std::move(onReached);
        onReached = nullptr;
        if (reached) reached();
    }
}
