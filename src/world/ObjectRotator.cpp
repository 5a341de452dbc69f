/*
 * Turns the transform a little each frame while rotate is set. The two Run overloads choose
 * between an endless spin and one that ends at an angle, and both restart the count.
 */
#include "world/ObjectRotator.h"

#include "platform/content/Registry.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

ENGINE_COMPONENT(ObjectRotator, "ObjectRotator") {
    // The cast on Run picks the overload without an angle.
    t.Field("runOnEnable", &ObjectRotator::runOnEnable)
        .Field("axis", &ObjectRotator::axis)
        .Field("speed", &ObjectRotator::speed)
        .Field("useAngle", &ObjectRotator::useAngle)
        .Field("angleLimit", &ObjectRotator::angleLimit)
        .Method("Run", static_cast<void (ObjectRotator::*)()>(&ObjectRotator::Run))
        .Method("Stop", &ObjectRotator::Stop);
}

void ObjectRotator::OnStart() { rotate = runOnEnable; }

void ObjectRotator::Run() {
    useAngle = false;
    totalAngle = 0;
    rotate = true;
}

void ObjectRotator::Run(float angle) {
    useAngle = true;
    angleLimit = angle;
    totalAngle = 0;
    rotate = true;
}

void ObjectRotator::Stop() { rotate = false; }

void ObjectRotator::OnUpdate() {
    if (!rotate) return;
    const float step = speed * engine::Time::deltaTime();
    transform().Rotate(axis * step);
    // Counts speed times time without the axis length, so it matches the real turn for a unit
    // axis.
    totalAngle += step;
    // Tested after turning, so the limit can be passed by part of a step: steps of 9 degrees with
    // a limit of 20 end at 27.
    if (useAngle && totalAngle >= angleLimit) rotate = false;
}
