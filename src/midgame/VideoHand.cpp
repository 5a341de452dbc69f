#include "midgame/VideoHand.h"

#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/input/TouchInput.h"
#include "platform/tween/Tween.h"

ENGINE_COMPONENT(VideoHand, "VideoHand") { t.Field("Root", &VideoHand::Root); }

namespace {
constexpr float kPressedScale = 0.8f;
constexpr float kSqueezeSeconds = 0.15f;
}  // namespace

void VideoHand::OnEnable() {
    downToken_ = engine::TouchInput::OnFingerDown.Add([this](const engine::Finger& f) { FingerDown(f); });
    upToken_ = engine::TouchInput::OnFingerUp.Add([this](const engine::Finger& f) { FingerUp(f); });
}

void VideoHand::OnDisable() {
    engine::TouchInput::OnFingerDown.Remove(downToken_);
    engine::TouchInput::OnFingerUp.Remove(upToken_);
}

void VideoHand::OnUpdate() {
    const glm::vec2 pointer = engine::Input::mousePosition();
    transform().SetPosition({pointer.x, pointer.y, transform().position().z});
}

void VideoHand::FingerDown(const engine::Finger&) { ScaleTo(kPressedScale); }

void VideoHand::FingerUp(const engine::Finger&) { ScaleTo(1); }

void VideoHand::ScaleTo(float scale) {
    scaleTween.Kill();
    if (Root) scaleTween = engine::Tween::Scale(*Root, scale, kSqueezeSeconds);
}
