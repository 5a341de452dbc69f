/*
 * Advances a distance along a spline by speed times frame time and puts the transform at the
 * matching point. OnStart places the object once even while follow is off; OnUpdate then moves and
 * clamps it until it reaches an end.
 */
#include "platform/spline/SplineFollower.h"

#include "platform/content/Registry.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/spline/SplinePath.h"

namespace engine {

ENGINE_COMPONENT(SplineFollower, "SplineFollower") {
    t.Field("spline", &SplineFollower::spline)
        .Field("followSpeed", &SplineFollower::followSpeed)
        .Field("follow", &SplineFollower::follow)
        .Field("applyRotation", &SplineFollower::applyRotation)
        .Field("distance", &SplineFollower::distance)
        .Method("Follow", &SplineFollower::Follow)
        .Method("Stop", &SplineFollower::Stop);
}

void SplineFollower::Follow(float speed) {
    followSpeed = speed;
    follow = true;
}

void SplineFollower::OnStart() {
    if (spline) Place();
}

void SplineFollower::OnUpdate() {
    if (!follow || !spline) return;
    const float length = spline->Length();
    distance += followSpeed * Time::deltaTime();
    // The sign of the speed picks the end: at -2 the follower stops at 0, while a speed of 0
    // counts as forward.
    const bool reachedEnd = followSpeed >= 0 ? distance >= length : distance <= 0;
    if (reachedEnd) distance = followSpeed >= 0 ? length : 0;
    Place();
    if (!reachedEnd) return;
    // Cleared before the event, so that a listener can call Follow and keep the object moving.
    follow = false;
    onEndReached.Invoke();
}

void SplineFollower::Place() {
    transform().SetPosition(spline->PositionAt(distance));
    if (!applyRotation) return;
    transform().SetRotation(LookRotation(spline->DirectionAt(distance)));
}

}  // namespace engine
