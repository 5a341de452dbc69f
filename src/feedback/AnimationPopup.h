#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Curve.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

// Pops an interface element in (or out, reversed) by scaling it along a curve: by default from nothing
// to 110 % and back to its rest size in a quarter of a second.
class AnimationPopup : public engine::Component {
public:
    engine::Transform* tr = nullptr;
    bool reverse = false;
    glm::vec3 currentScale{1};  // the rest scale, taken when created
    bool startAnimation = false;
    float t = 0;
    bool ownCurve = false;  // keep the curve set in content
    engine::AnimationCurve scaleCurve;

    void StartPopup(bool reverse);
    // The default curve: smooth through (0, 0), (0.5, 1.1) and (1, 1), flat at its peak.
    static engine::AnimationCurve DefaultCurve();

    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;

private:
    void TakeRestScale();
    void UseDefaultCurve();
    void ApplyScale();
};
