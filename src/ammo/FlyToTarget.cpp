/*
 * Splits a flight between two workers: CurveMover carries the position along the arc, while
 * OnUpdate turns and scales the object each frame as long as `look` is set. Fly starts both and
 * Reach, called at the end of the arc, runs the caller's action. Step keeps no state of its own,
 * so FlyToTargetList can use it with its own clock and rotation.
 */
#include "ammo/FlyToTarget.h"

#include "economy/CurveMover.h"
#include "platform/content/Registry.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "util/Utils.h"

ENGINE_COMPONENT(FlyToTarget, "FlyToTarget") {
    t.Field("target", &FlyToTarget::target)
        .Field("flyHeight", &FlyToTarget::flyHeight)
        .Field("flySpeed", &FlyToTarget::flySpeed)
        .Field("lookSpeed", &FlyToTarget::lookSpeed)
        .Field("offset", &FlyToTarget::offset)
        .Field("scaleCurve", &FlyToTarget::scaleCurve);
}

void FlyToTarget::OnCreate() {
    tr = &transform();
    curveMover = GetComponent<CurveMover>();
}

void FlyToTarget::Fly(engine::Transform* newTarget, Action onReach) {
    target = newTarget;
    Fly(std::move(onReach));
}

void FlyToTarget::Fly(Action onReach) {
    if (auto* body = GetComponent<engine::Rigidbody>()) body->isKinematic = true;
    if (!curveMover) curveMover = GetComponent<CurveMover>();
    if (!tr) tr = &transform();
    // The scale curve multiplies this base: a start scale of 2 and a curve value of 0.5 give 1.
    _startScale = tr->localScale();
    look = true;
    if (!curveMover) return;
    if (curveMover->IsMoving()) return;  // the running arc keeps its own end action
    onReach_ = std::move(onReach);
    curveMover->StartCurve(true, tr.get(), tr->position(), flyHeight, target.get(), offset, flySpeed, false, false,
                           [this](engine::SceneObject* reached) { Reach(reached); });
}

// The action is moved out first: it may start the next flight of this object.
void FlyToTarget::Reach(engine::SceneObject* reached) {
    Action onReach = std::move(onReach_);
    if (onReach) onReach(reached);
    StopLooking(reached);
}

void FlyToTarget::StopLooking(engine::SceneObject*) { look = false; }

void FlyToTarget::OnUpdate() {
    if (!look || !tr) return;
    Step(*tr, target.get(), flySpeed, lookSpeed, scaleCurve, _startScale, t, _targetRotation);
}

void FlyToTarget::Step(engine::Transform& object, const engine::Transform* target, float speed, float lookSpeed,
                       const engine::AnimationCurve& scaleCurve, const glm::vec3& startScale, float& clock,
                       glm::quat& targetRotation) {
    const float dt = engine::Time::deltaTime();
    // At speed 2 and frames of 0.02 s the clock grows by 0.04, going from 0 to 1 in 25 frames, or
    // half a second.
    clock += dt * speed;
    // Without a target the last wanted rotation stays in force.
    if (target) targetRotation = Utils::LookAt(object.position(), target->position(), false, false);
    // With `lookSpeed` 5 and a frame of 0.02 s, the object covers a tenth of the remaining turn,
    // so it eases in.
    object.SetRotation(engine::LerpClamped(object.rotation(), targetRotation, dt * lookSpeed));
    object.SetLocalScale(startScale * scaleCurve.Evaluate(clock));
}
