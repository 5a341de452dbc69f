#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/tween/TweenHandle.h"

namespace engine {
struct Finger;
class Transform;
}  // namespace engine

// An on-screen hand cursor for recordings: it follows the pointer and squeezes while a finger is down.
class VideoHand : public engine::Component {
public:
    engine::Ref<engine::Transform> Root;  // the part that is scaled
    engine::TweenHandle scaleTween;

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void FingerDown(const engine::Finger& finger);
    void FingerUp(const engine::Finger& finger);
    void ScaleTo(float scale);

    engine::Event<const engine::Finger&>::Token downToken_ = 0, upToken_ = 0;
};
