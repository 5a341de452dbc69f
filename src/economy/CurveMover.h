#pragma once
#include <functional>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Transform;
}

// Moves a world object along an arc raised above the straight line, to a point or to a moving target.
class CurveMover : public engine::Component {
public:
    // At constant speed a speed of 1 covers this many units a second.
    static constexpr float kUnitsPerSpeed = 10;

    bool IsMoving() const { return isMoving_; }

    void StartCurve(engine::Transform* tr, const glm::vec3& start, float height, const glm::vec3& end, float speed,
                    bool constantSpeed, bool local, std::function<void(engine::SceneObject*)> onEnd = {});
    void StartCurve(bool follow, engine::Transform* tr, const glm::vec3& start, float height, engine::Transform* target,
                    const glm::vec3& offset, float speed, bool constantSpeed, bool local,
                    std::function<void(engine::SceneObject*)> onEnd = {});
    void StopCurve();
    void OnUpdate() override;

    float timer = 0;
    engine::Ref<engine::Transform> tr;
    glm::vec3 curveStart{0}, curveMid{0}, curveEnd{0};
    float curveSpeed = 1;
    bool curveConstant = false;
    bool curveLocal = false;
    std::function<void(engine::SceneObject*)> onEnd;
    bool curve = false;
    float distance = 0;
    bool curveFollow = false;
    engine::Ref<engine::Transform> curveTarget;
    glm::vec3 curveOffset{0};
    float curveHeight = 0;
    glm::vec3 pos{0};

private:
    bool isMoving_ = false;
};
