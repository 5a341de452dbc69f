#include "feedback/AnimationPopup.h"

#include "platform/content/Registry.h"
#include "platform/core/Time.h"

ENGINE_COMPONENT(AnimationPopup, "AnimationPopup") {
    t.Field("reverse", &AnimationPopup::reverse)
        .Field("ownCurve", &AnimationPopup::ownCurve)
        .Field("scaleCurve", &AnimationPopup::scaleCurve)
        .Method("StartPopup", &AnimationPopup::StartPopup);
}

engine::AnimationCurve AnimationPopup::DefaultCurve() {
    // Tangents follow the neighbouring slopes at the ends and level out at the peak, so the overshoot
    // tops out at 1.1 exactly at the middle.
    return engine::AnimationCurve({{0, 0, 2.2f, 2.2f}, {0.5f, 1.1f, 0, 0}, {1, 1, -0.2f, -0.2f}});
}

void AnimationPopup::UseDefaultCurve() {
    if (!ownCurve) scaleCurve = DefaultCurve();
}

void AnimationPopup::ApplyScale() { tr->SetLocalScale(currentScale * scaleCurve.Evaluate(t)); }

// The rest scale is taken once: when created, or earlier when content starts the pop-up first.
void AnimationPopup::TakeRestScale() {
    if (tr) return;
    tr = &transform();
    currentScale = tr->localScale();
}

void AnimationPopup::OnCreate() { TakeRestScale(); }

void AnimationPopup::OnEnable() {
    UseDefaultCurve();
    reverse = false;
    t = 0;
    startAnimation = true;
    ApplyScale();
}

void AnimationPopup::StartPopup(bool reversed) {
    TakeRestScale();
    UseDefaultCurve();
    reverse = reversed;
    t = reverse ? scaleCurve.LastKeyTime() : 0;
    startAnimation = true;
    ApplyScale();
}

void AnimationPopup::OnLateUpdate() {
    if (!startAnimation) return;
    t += engine::Time::deltaTime() * 4 * (reverse ? -1.f : 1.f);
    ApplyScale();
    if ((!reverse && t >= scaleCurve.LastKeyTime()) || (reverse && t <= 0)) startAnimation = false;
}
