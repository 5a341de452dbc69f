/*
 * Rotates its object along the line from the main camera to it. OnStart caches the transform and
 * snaps into place once; after that the callback matching updateType calls Look. Look turns the
 * direction into Euler angles, clamps them if asked, and applies the result at once or eased by
 * speed.
 */
#include "camera/LookAtCamera.h"

#include <algorithm>

#include "platform/content/Registry.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

using UpdateTypes = LookAtCamera::UpdateTypes;

ENGINE_ENUM(UpdateTypes, {{"EachFrame", UpdateTypes::EachFrame},
                          {"EachPhysicsStep", UpdateTypes::EachPhysicsStep},
                          {"AfterFrame", UpdateTypes::AfterFrame}});
ENGINE_COMPONENT(LookAtCamera, "LookAtCamera") {
    t.Field("updateType", &LookAtCamera::updateType)
        .Field("x", &LookAtCamera::x)
        .Field("y", &LookAtCamera::y)
        .Field("z", &LookAtCamera::z)
        .Field("limit", &LookAtCamera::limit)
        .Field("limitMin", &LookAtCamera::limitMin)
        .Field("limitMax", &LookAtCamera::limitMax)
        .Field("smooth", &LookAtCamera::smooth)
        .Field("speed", &LookAtCamera::speed);
}

void LookAtCamera::OnStart() {
    tr = &transform();
    if (auto* canvas = GetComponent<engine::Canvas>()) canvas->worldCamera = engine::Camera::main();
    // Snapping ignores smooth, so the label doesn't swing in from its initial rotation.
    Look(0, true);
}

void LookAtCamera::OnUpdate() {
    if (updateType == UpdateTypes::EachFrame) Look(engine::Time::deltaTime(), false);
}
void LookAtCamera::OnFixedUpdate() {
    if (updateType == UpdateTypes::EachPhysicsStep) Look(engine::Time::deltaTime(), false);
}
void LookAtCamera::OnLateUpdate() {
    if (updateType == UpdateTypes::AfterFrame) Look(engine::Time::deltaTime(), false);
}

void LookAtCamera::Look(float dt, bool snap) {
    c = engine::Camera::main();
    if (!c || !tr) return;
    cam = &c->transform();
    const glm::vec3 away = tr->position() - cam->position();
    // Normalizing a near-zero vector would divide by about zero, so a label at the camera's
    // position gets no direction and keeps its rotation.
    dir = glm::length(away) < 0.00001f ? glm::vec3(0) : glm::normalize(away);
    // Dropping y flattens the direction, so the label turns about the vertical axis without
    // tilting. With x, y and z all dropped there is nothing left to face.
    dir = {x ? dir.x : 0, y ? dir.y : 0, z ? dir.z : 0};
    if (dir == glm::vec3(0)) return;
    currentAngle = engine::QuatToEuler(engine::LookRotation(dir));
    // The upper bound is raised to limitMin where the two are reversed, as clamp needs ordered
    // bounds.
    if (limit) currentAngle = glm::clamp(currentAngle, limitMin, glm::max(limitMin, limitMax));
    const glm::quat target = engine::EulerToQuat(currentAngle);
    tr->SetRotation(smooth && !snap ? engine::SlerpClamped(tr->rotation(), target, speed * dt) : target);
}
