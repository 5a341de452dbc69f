/*
 * Tilts its own transform toward a pose worked out from SlideMovement's latest direction. The
 * target is rebuilt from the start rotation at each update, so leans do not add up. OnStart must
 * run first, as it stores that rotation and the transform.
 */
#include "runner/LeanMovementDirection.h"

#include "platform/content/Registry.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "runner/SlideMovement.h"

struct LeanMovementDirectionFields {
    static constexpr auto slideMovement = &LeanMovementDirection::slideMovement;
};

ENGINE_COMPONENT(LeanMovementDirection, "LeanMovementDirection") {
    t.Field("slideMovement", LeanMovementDirectionFields::slideMovement)
        .Field("leanSpeed", &LeanMovementDirection::leanSpeed)
        .Field("leanAngle", &LeanMovementDirection::leanAngle)
        .Field("inverse", &LeanMovementDirection::inverse);
}

void LeanMovementDirection::OnStart() {
    tr = &transform();
    startRotation = tr->localEulerAngles();
}

void LeanMovementDirection::OnUpdate() {
    ::SlideMovement* movement = slideMovement.get();
    movingDirection = movement ? movement->MovingDirection() : glm::vec3(0);
    // Running straight ahead, (0, 0, 1), with leanAngle (10, 15) gives 10 degrees about x and none
    // about z; inverse makes it -10.
    additionalRotation = glm::vec3(movingDirection.z * leanAngle.x, 0, movingDirection.x * leanAngle.y);
    newRotation = startRotation + additionalRotation * (inverse ? -1.0f : 1.0f);
    const float factor = engine::Time::deltaTime() * leanSpeed;
    tr->SetLocalRotation(engine::LerpClamped(tr->localRotation(), engine::EulerToQuat(newRotation), factor));
}
