#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/VirtualCamera.h"

namespace engine {

class Camera;

enum class BlendStyle { Cut, EaseInOut, EaseIn, EaseOut, Linear };

struct CameraBlend {
    BlendStyle style = BlendStyle::EaseInOut;
    float time = 1;  // seconds
};

// Sits on the main camera and drives it from the live virtual camera, blending over `defaultBlend` when the
// live one changes. It runs after the frame updates.
class CameraBrain : public Component {
public:
    void OnCreate() override;
    void OnLateUpdate() override;

    CameraBlend defaultBlend;
    bool ignoreTimeScale = false;

    VirtualCamera* ActiveVirtualCamera() const { return live_.get(); }
    bool IsBlending() const { return blending_; }
    // The live virtual camera among all enabled ones.
    static VirtualCamera* FindLive();
    // Blend weight of the eased curve at linear progress t.
    static float Ease(BlendStyle style, float t);

    // Steps the brain by `dt` now (the frame loop calls it after the frame updates).
    void ManualUpdate(float dt);

private:
    void Apply(const CameraState& state);
    Ref<VirtualCamera> live_;
    Ref<VirtualCamera> from_;
    CameraState frozen_;  // blends start here when their source is gone or was itself a blend
    CameraState output_;
    bool fromFrozen_ = false;
    bool blending_ = false;
    float blendElapsed_ = 0, blendDuration_ = 0;
    BlendStyle blendStyle_ = BlendStyle::Cut;
    Camera* camera_ = nullptr;
};

}  // namespace engine
