#pragma once
#include <functional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Component.h"
#include "platform/core/Curve.h"
#include "platform/core/Ref.h"

namespace engine {
class Transform;
}
class CurveMover;

// Flies its object through an ordered list of targets, one arc after another, with an action at each
// target and a final action after the last.
class FlyToTargetList : public engine::Component {
public:
    using Action = std::function<void(engine::SceneObject*)>;

    // One leg of the flight.
    struct FlyData {
        engine::Ref<engine::Transform> target;
        float flyHeight = 0;
        float flySpeed = 0;
        float lookSpeed = 0;
        glm::vec3 offset{0};
        engine::AnimationCurve scaleCurve;
        Action ReachAction;  // may be empty
    };

    std::vector<FlyData> flyData;
    Action FinishAction;
    engine::Ref<engine::Transform> tr;
    engine::Ref<CurveMover> curveMover;
    glm::vec3 _startScale{1};
    glm::quat _targetRotation{1, 0, 0, 0};
    bool upt = false;
    float t = 0;
    std::vector<FlyData> usingData;  // the legs still to fly; the current one is entry 0

    // Both need at least one leg.
    void Fly(Action onReach);
    void Fly(const std::vector<FlyData>& legs, Action onReach);

    void OnCreate() override;
    void OnUpdate() override;

private:
    void StartLeg();
    void FlyNextTarget(engine::SceneObject* obj);
};
