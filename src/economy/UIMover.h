#pragma once
#include <functional>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Curve.h"
#include "platform/core/Ref.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

// One flying coin icon.
class UIMover : public engine::Component {
public:
    engine::AnimationCurve speedCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve scaleCurve;
    engine::Gradient colorOverTime;
    engine::Ref<engine::Image> img;
    glm::vec3 defaultScale{1};
    bool active = false;
    glm::vec3 start{0}, end{0}, mid{0};
    float duration = 1;
    std::function<void()> onReached;
    float r = 400;
    float t = 0;

    void Init();
    // A mover still flying is restarted; its pending landing runs first so that no credited value is lost.
    void StartMove(const glm::vec3& from, const glm::vec3& to, float seconds, engine::Sprite* icon,
                   std::function<void()> reached);
    void Move();
};
