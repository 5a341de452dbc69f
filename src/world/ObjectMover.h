#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// Moves a transform in a straight line each physics step, optionally sinking and slowing down.
class ObjectMover : public engine::Component {
public:
    engine::Ref<engine::Transform> _targetTransform;
    glm::vec3 _direction{0};
    float _speed = 0;
    float _slowDownspeed = 0;
    bool fallDown = false;
    float fallDownSpeed = 0;
    float fallDownLimit = 0;
    bool move = false;
    bool slowDown = false;

    // Moves its own transform at the current speed.
    void StartMove(const glm::vec3& direction);
    void StartMove(engine::Transform* targetTransform, const glm::vec3& direction, float speed);
    void Stop();
    void Stop(float slowDownSpeed);

    void OnFixedUpdate() override;
};
