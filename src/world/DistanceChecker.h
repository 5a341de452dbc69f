#pragma once
#include <functional>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// Raises onReach once a moving transform is at least a given distance from where it started.
class DistanceChecker : public engine::Component {
public:
    engine::Ref<engine::Transform> _movingTransform;
    glm::vec3 _startPosition{0};
    float _triggerDistance = 0;
    bool check = false;
    std::function<void()> onReach = [] {};

    void StartChecking(engine::Transform* movingTransform, const glm::vec3& startPosition, float triggerDistance,
                       std::function<void()> reachAction);
    void Stop();

    void OnUpdate() override;
};
