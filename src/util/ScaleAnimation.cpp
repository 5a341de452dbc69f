/*
 * Plays a curve as a multiplier on the object's scale, one run at a time. Each Run overload checks
 * CanRun before storing its arguments, so a refused call cannot replace the curve or callback of
 * the run in progress.
 */
#include "util/ScaleAnimation.h"

#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

ENGINE_COMPONENT(ScaleAnimation, "ScaleAnimation") {
    t.Field("runOnEnable", &ScaleAnimation::runOnEnable)
        .Field("scaleCurve", &ScaleAnimation::scaleCurve)
        .Field("onFinishEvent", &ScaleAnimation::onFinishEvent)
        .Method("Run", static_cast<void (ScaleAnimation::*)()>(&ScaleAnimation::Run));
}

void ScaleAnimation::OnEnable() {
    if (enabledBefore_) return;
    enabledBefore_ = true;
    tr = &transform();
    if (runOnEnable) Run();
}

// Hiding the object stops the routine; without this the flag would stay set and block every later Run.
void ScaleAnimation::OnDisable() {
    // Disabling this component alone, with its object still active, leaves the flag as it is.
    if (!gameObject().activeInHierarchy()) animating = false;
}

bool ScaleAnimation::CanRun() const { return gameObject().activeInHierarchy() && !animating; }

void ScaleAnimation::Run() {
    if (!CanRun()) return;
    // Drops the callback of an earlier run, which would otherwise be called again.
    onFinish = nullptr;
    Start();
}

void ScaleAnimation::Run(std::function<void()> finish) {
    if (!CanRun()) return;
    onFinish = std::move(finish);
    Start();
}

void ScaleAnimation::Run(const engine::AnimationCurve& curve, std::function<void()> finish) {
    if (!CanRun()) return;
    scaleCurve = curve;
    onFinish = std::move(finish);
    Start();
}

void ScaleAnimation::Start() {
    if (!tr) tr = &transform();  // run before its first enable
    StartRoutine(Animate());
}

engine::Routine ScaleAnimation::Animate() {
    animating = true;
    float t = 0;
    // The curve multiplies the scale found here: a start of 2 and a curve value of 1.2 give 2.4.
    // The next run starts from whatever scale this one leaves.
    const glm::vec3 startScale = tr->localScale();
    while (t < scaleCurve.LastKeyTime()) {
        t += engine::Time::deltaTime();
        tr->SetLocalScale(startScale * scaleCurve.Evaluate(t));
        co_await engine::NextFrame();
    }
    // animating stays set through both notifications, so a Run called from either is refused and
    // cannot replace onFinish while it executes.
    if (onFinish) onFinish();
    onFinishEvent.Invoke();
    animating = false;
}
