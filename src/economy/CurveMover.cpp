/*
 * Drives a transform along a bent path, one step per update. StartCurve stores the path and raises
 * the curve flag; OnUpdate then advances timer from 0 to 1, asks CurveManager for the point and
 * writes it to the transform. At 1 the flag drops and the stored callback runs.
 */
#include "economy/CurveMover.h"

#include "economy/CurveManager.h"
#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

ENGINE_COMPONENT(CurveMover, "CurveMover") {}

void CurveMover::StartCurve(engine::Transform* t, const glm::vec3& start, float height, const glm::vec3& end,
                            float speed, bool constantSpeed, bool local,
                            std::function<void(engine::SceneObject*)> done) {
    // A running curve wins: the new request is dropped whole, its callback included.
    if (curve) return;
    tr = t;
    timer = 0;
    curveStart = start;
    curveEnd = end;
    // The path peaks at half of height, since the curve only leans towards its middle point:
    // height 4 lifts it by 2.
    curveMid = (start + end) * 0.5f + engine::kUp * height;
    curveSpeed = speed;
    curveConstant = constantSpeed;
    curveLocal = local;
    onEnd = std::move(done);
    curveFollow = false;
    // Seconds needed at speed 1, measured on the straight line: 20 units give 2.
    distance = glm::length(end - start) / kUnitsPerSpeed;
    curve = isMoving_ = true;
}

void CurveMover::StartCurve(bool follow, engine::Transform* t, const glm::vec3& start, float height,
                            engine::Transform* target, const glm::vec3& offset, float speed, bool constantSpeed,
                            bool local, std::function<void(engine::SceneObject*)> done) {
    if (curve) return;
    timer = 0;
    tr = t;
    curveTarget = target;
    onEnd = std::move(done);
    curveHeight = height;
    curveSpeed = speed;
    curveConstant = constantSpeed;
    curveLocal = local;
    curveStart = start;
    curveOffset = offset;
    curveFollow = follow;
    curve = isMoving_ = true;
}

// Halts in place; onEnd is not called.
void CurveMover::StopCurve() { curve = isMoving_ = false; }

void CurveMover::OnUpdate() {
    if (!curve) return;
    if (curveFollow) {
        // If the target is gone, the last known curveEnd stays in use.
        if (engine::Transform* target = curveTarget.get())
            curveEnd = (curveLocal ? target->localPosition() : target->position()) + curveOffset;
        curveMid = (curveStart + curveEnd) * 0.5f + engine::kUp * curveHeight;
        distance = glm::length(curveStart - curveEnd) / kUnitsPerSpeed;
    }
    // An arc of length zero at constant speed is over at once.
    if (curveConstant && distance <= 0) timer = 1;
    else timer += engine::Time::deltaTime() * curveSpeed / (curveConstant ? distance : 1.0f);
    // Curve clamps timer, so an overshoot such as 1.03 still lands exactly on curveEnd.
    pos = CurveManager::Curve(curveStart, curveMid, curveEnd, timer);
    if (engine::Transform* t = tr.get()) {
        if (curveLocal) t->SetLocalPosition(pos);
        else t->SetPosition(pos);
    }
    if (timer >= 1) {
        isMoving_ = curve = false;
        // The callback gets this component's own object, which need not be the one tr moves.
        if (onEnd) onEnd(&gameObject());
    }
}
