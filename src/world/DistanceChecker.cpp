/*
 * Watches a moving transform and fires an action once it is far enough from a fixed start point.
 * StartChecking arms the check, OnUpdate tests it each frame, and reaching the distance or calling
 * Stop disarms it.
 */
#include "world/DistanceChecker.h"

#include "platform/content/Registry.h"
#include "platform/core/Transform.h"

ENGINE_COMPONENT(DistanceChecker, "DistanceChecker") {}

void DistanceChecker::StartChecking(engine::Transform* movingTransform, const glm::vec3& startPosition,
                                    float triggerDistance, std::function<void()> reachAction) {
    _movingTransform = movingTransform;
    _startPosition = startPosition;
    _triggerDistance = triggerDistance;
    onReach = std::move(reachAction);
    check = true;
}

void DistanceChecker::Stop() { check = false; }

void DistanceChecker::OnUpdate() {
    if (!check || !_movingTransform) return;
    // The exact distance counts as reached: with a trigger of 5, 4.9 waits and 5 fires.
    if (glm::distance(_movingTransform->position(), _startPosition) < _triggerDistance) return;
    check = false;
    if (onReach) onReach();
}
