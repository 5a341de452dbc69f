#pragma once
#include <functional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Component.h"
#include "platform/core/Curve.h"
#include "platform/core/Ref.h"

namespace engine {
class Transform;
}
class CurveMover;

// Flies its object along an arc to a target that may be moving, turning it towards the target and scaling
// it along `scaleCurve` on the way. The flight lasts 1 / flySpeed seconds whatever its length.
class FlyToTarget : public engine::Component {
public:
    using Action = std::function<void(engine::SceneObject*)>;

    engine::Ref<engine::Transform> target;
    float flyHeight = 0;
    float flySpeed = 0;
    float lookSpeed = 0;
    glm::vec3 offset{0};
    engine::AnimationCurve scaleCurve;
    engine::Ref<engine::Transform> tr;
    engine::Ref<CurveMover> curveMover;
    glm::vec3 _startScale{1};
    glm::quat _targetRotation{1, 0, 0, 0};
    bool look = false;
    float t = 0;

    void Fly(engine::Transform* target, Action onReach);
    void Fly(Action onReach);

    void OnCreate() override;
    void OnUpdate() override;

    // One frame of a flight: `clock` grows by frame time x speed, the object turns towards `target` and
    // takes `startScale` x `scaleCurve(clock)`.
    static void Step(engine::Transform& object, const engine::Transform* target, float speed, float lookSpeed,
                     const engine::AnimationCurve& scaleCurve, const glm::vec3& startScale, float& clock,
                     glm::quat& targetRotation);

private:
    void Reach(engine::SceneObject* reached);
    void StopLooking(engine::SceneObject* gameObject);
    Action onReach_;
};
