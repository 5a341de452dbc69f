#include "util/TransformChanger.h"

#include "platform/content/Registry.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

ENGINE_COMPONENT(TransformChanger, "TransformChanger") {
    t.Field("runOnEnable", &TransformChanger::runOnEnable)
        .Field("changePosition", &TransformChanger::changePosition)
        .Field("position", &TransformChanger::position)
        .Field("changeRotation", &TransformChanger::changeRotation)
        .Field("rotation", &TransformChanger::rotation)
        .Field("changeScale", &TransformChanger::changeScale)
        .Field("scale", &TransformChanger::scale)
        .Field("speed", &TransformChanger::speed)
        .Field("useLocal", &TransformChanger::useLocal)
        .Method("Run", &TransformChanger::Run);
}

void TransformChanger::OnEnable() {
    if (enabledBefore_) return;
    enabledBefore_ = true;
    tr = &transform();
    if (runOnEnable) Run();
}

void TransformChanger::Run() {
    if (!gameObject().activeInHierarchy()) return;
    if (!tr) tr = &transform();  // run before its first enable
    StartRoutine(Change());
}

namespace {
// a * (1 - c) + b * c gives exactly b at c = 1, so the last step lands on the pose.
glm::vec3 Mix(const glm::vec3& a, const glm::vec3& b, float c) { return a * (1 - c) + b * c; }
}  // namespace

engine::Routine TransformChanger::Change() {
    // The space is fixed for the whole change, so a start taken in one space is never applied in the other.
    const bool local = useLocal;
    const glm::vec3 startPosition = local ? tr->localPosition() : tr->position();
    const glm::quat startRotation = local ? tr->localRotation() : tr->rotation();
    const glm::vec3 startScale = tr->localScale();
    float t = 0;
    while (t < 1) {
        t += engine::Time::deltaTime() * speed;
        const float c = engine::Clamp01(t);
        if (changePosition) {
            const glm::vec3 p = Mix(startPosition, position, c);
            local ? tr->SetLocalPosition(p) : tr->SetPosition(p);
        }
        if (changeRotation) {
            const glm::quat q = engine::LerpClamped(startRotation, engine::EulerToQuat(rotation), t);
            local ? tr->SetLocalRotation(q) : tr->SetRotation(q);
        }
        if (changeScale) tr->SetLocalScale(Mix(startScale, scale, c));
        co_await engine::NextFrame();
    }
}
