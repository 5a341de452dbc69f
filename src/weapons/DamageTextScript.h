#pragma once
#include <string>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Curve.h"
#include "platform/core/Math.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

// One floating number: rises and scales along its curves, facing the camera, then hides until reused.
class DamageTextScript : public engine::Component {
public:
    engine::Transform* tr = nullptr;
    engine::Transform* trMove = nullptr;
    engine::Text* txt = nullptr;
    bool active = false;
    float t = 0;
    const engine::AnimationCurve* moveCurve = nullptr;  // the indicator's curves, shared by all its texts
    const engine::AnimationCurve* scaleCurve = nullptr;
    float moveCurveLength = 0;
    float scaleCurveLength = 0;
    float speed = 1;
    bool isWorld = false;
    engine::Transform* trCamera = nullptr;

    void Init();
    void StartShow(const glm::vec3& position, const std::string& text, const engine::Color& color,
                   const engine::AnimationCurve& moveCurve, const engine::AnimationCurve& scaleCurve, float speed,
                   float spread);
    void OnUpdate() override;

private:
    void FaceCamera();
    void Apply();
};
