#pragma once
#include <functional>

#include "platform/content/EventList.h"
#include "platform/core/Component.h"
#include "platform/core/Curve.h"
#include "platform/core/Transform.h"

// Scales its object along `scaleCurve` (seconds -> factor), relative to the local scale it had when the
// animation started, until the time of the curve's last key. One animation at a time.
class ScaleAnimation : public engine::Component {
public:
    bool runOnEnable = false;
    engine::AnimationCurve scaleCurve;
    engine::Transform* tr = nullptr;
    std::function<void()> onFinish;
    engine::EventList onFinishEvent;
    bool animating = false;

    // Each does nothing unless the object is active and no animation is running.
    void Run();
    void Run(std::function<void()> onFinish);
    void Run(const engine::AnimationCurve& curve, std::function<void()> onFinish);

    void OnEnable() override;
    void OnDisable() override;

private:
    bool CanRun() const;
    void Start();
    engine::Routine Animate();
    bool enabledBefore_ = false;
};
