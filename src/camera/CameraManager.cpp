/*
 * Moves and turns the object it sits on after a target, using one settings entry at a time.
 * OnStart and later ChangeCamera calls copy the chosen entry into currentValue, and Follow reads
 * that copy together with target. All three update callbacks lead to Follow, but updateMethod lets
 * just one of them through. OnCreate has to come first, since Follow does nothing until tr is set.
 */
#include "camera/CameraManager.h"

#include <algorithm>

#include "platform/content/Registry.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "util/Utils.h"

using CameraValues = CameraManager::CameraValues;
using UpdateMethod = CameraManager::UpdateMethod;
using CameraViewTypes = CameraManager::CameraViewTypes;

ENGINE_ENUM(UpdateMethod, {{"EachFrame", UpdateMethod::EachFrame},
                           {"EachPhysicsStep", UpdateMethod::EachPhysicsStep},
                           {"AfterFrame", UpdateMethod::AfterFrame}});
ENGINE_ENUM(CameraViewTypes,
            {{"StartCamera", CameraViewTypes::StartCamera}, {"UpdateCamera", CameraViewTypes::UpdateCamera}});
ENGINE_RECORD(CameraValues, "CameraValues") {
    t.Field("cameraViewType", &CameraValues::cameraViewType)
        .Field("offset", &CameraValues::offset)
        .Field("rotation", &CameraValues::rotation)
        .Field("speed", &CameraValues::speed)
        .Field("lookAtTarget", &CameraValues::lookAtTarget)
        .Field("limitX", &CameraValues::limitX)
        .Field("xLimit", &CameraValues::xLimit)
        .Field("limitY", &CameraValues::limitY)
        .Field("yLimit", &CameraValues::yLimit)
        .Field("limitZ", &CameraValues::limitZ)
        .Field("zLimit", &CameraValues::zLimit)
        .Field("changeCulling", &CameraValues::changeCulling)
        .Field("cullingMask", &CameraValues::cullingMask);
}
ENGINE_COMPONENT(CameraManager, "CameraManager") {
    t.Field("cameraValues", &CameraManager::cameraValues)
        .Field("updateMethod", &CameraManager::updateMethod)
        .Field("startView", &CameraManager::startView)
        .Field("target", &CameraManager::target);
}

void CameraManager::OnCreate() {
    scr = this;
    tr = &transform();
    cam = GetComponent<engine::Camera>();
}

void CameraManager::OnDestroy() {
    // A later instance may have taken over scr by now, and its reference must survive this one's
    // end.
    if (scr.get() == this) scr = nullptr;
}

void CameraManager::OnStart() { ChangeCamera(startView); }

const CameraValues* CameraManager::GetCameraValue(CameraViewTypes cameraViewType) const {
    for (const CameraValues& values : cameraValues)
        if (values.cameraViewType == cameraViewType) return &values;
    return cameraValues.empty() ? nullptr : &cameraValues.front();
}

void CameraManager::ChangeCamera(CameraViewTypes cameraViewType) {
    currentView = cameraViewType;
    const CameraValues* values = GetCameraValue(cameraViewType);
    if (!values) return;
    // The entry is copied, so later edits to cameraValues take effect at the next ChangeCamera.
    // With an empty list the previous copy stays in force, although currentView has already
    // changed.
    currentValue = *values;
    // A view without changeCulling leaves the mask as it was before the switch.
    if (currentValue.changeCulling && cam) cam->cullingMask = currentValue.cullingMask;
}

void CameraManager::ChangeCamera(engine::Transform* newTarget, CameraViewTypes cameraViewType) {
    target = newTarget;
    ChangeCamera(cameraViewType);
}

void CameraManager::OnUpdate() {
    if (updateMethod == UpdateMethod::EachFrame) Follow(engine::Time::deltaTime());
}
void CameraManager::OnFixedUpdate() {
    if (updateMethod == UpdateMethod::EachPhysicsStep) Follow(engine::Time::deltaTime());
}
void CameraManager::OnLateUpdate() {
    if (updateMethod == UpdateMethod::AfterFrame) Follow(engine::Time::deltaTime());
}

namespace {
// std::clamp is undefined when the low bound exceeds the high one, so the upper bound is raised to
// at least range.x: a range of (5, 2) pins the value to 5.
float Limit(float v, bool on, const glm::vec2& range) {
    return on ? std::clamp(v, range.x, std::max(range.x, range.y)) : v;
}
}  // namespace

void CameraManager::Follow(float dt) {
    engine::Transform* followed = target.get();
    if (!followed || !tr) return;
    const CameraValues& v = currentValue;
    // The offset is added along world axes; it doesn't turn with the target.
    targetPos = followed->position() + v.offset;
    targetPos = {Limit(targetPos.x, v.limitX, v.xLimit), Limit(targetPos.y, v.limitY, v.yLimit),
                 Limit(targetPos.z, v.limitZ, v.zLimit)};
    // Speed 2 at a dt of 0.02 covers 0.04 of the remaining distance in this step. The clamp keeps
    // a long frame from overshooting, and a speed of 0 holds the camera still.
    const float share = engine::Clamp01(v.speed * dt);
    const glm::vec3 position = glm::mix(tr->position(), targetPos, share);
    // Aiming from the new position, not the old one, matches the view direction to where the
    // camera ends up this step.
    const glm::quat aim =
        v.lookAtTarget ? Utils::LookAt(position, followed->position(), false, false) : engine::EulerToQuat(v.rotation);
    tr->SetPositionAndRotation(position, engine::SlerpClamped(tr->rotation(), aim, v.speed * dt));
}
