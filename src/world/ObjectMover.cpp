/*
 * Moves a target transform along a direction in fixed time steps. StartMove stores the target,
 * direction and speed that OnFixedUpdate works from, until Stop is called or the speed has dropped
 * to zero.
 */
#include "world/ObjectMover.h"

#include "platform/content/Registry.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

ENGINE_COMPONENT(ObjectMover, "ObjectMover") {
    t.Field("_speed", &ObjectMover::_speed)
        .Field("_slowDownspeed", &ObjectMover::_slowDownspeed)
        .Field("fallDown", &ObjectMover::fallDown)
        .Field("fallDownSpeed", &ObjectMover::fallDownSpeed)
        .Field("fallDownLimit", &ObjectMover::fallDownLimit);
}

void ObjectMover::StartMove(const glm::vec3& direction) { StartMove(&transform(), direction, _speed); }

// The direction is not normalised, so its length scales the speed. The speed given here replaces
// the _speed field, which the one-argument overload uses.
void ObjectMover::StartMove(engine::Transform* targetTransform, const glm::vec3& direction, float speed) {
    _targetTransform = targetTransform;
    _direction = direction;
    _speed = speed;
    slowDown = false;
    move = true;
    gameObject().SetActive(true);
}

void ObjectMover::Stop() { move = false; }

// Leaves move set, so the object coasts: speed 10 with a slowdown of 5 ends after about 2 seconds.
void ObjectMover::Stop(float slowDownSpeed) {
    _slowDownspeed = slowDownSpeed;
    slowDown = true;
}

void ObjectMover::OnFixedUpdate() {
    if (!move || !_targetTransform) return;
    const float dt = engine::Time::fixedDeltaTime();
    glm::vec3 position = _targetTransform->position() + _direction * _speed * dt;
    // The height is tested before the drop, so the last step may end slightly under fallDownLimit.
    if (fallDown && position.y > fallDownLimit) position -= engine::kUp * dt * fallDownSpeed;
    _targetTransform->SetPosition(position);
    if (slowDown) _speed -= dt * _slowDownspeed;
    if (_speed <= 0) move = false;
}
