#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Camera;
class CameraBrain;
}  // namespace engine

// The main camera and its brain, for screen and world conversions.
class MainCamera : public engine::Component {
public:
    static inline engine::Ref<MainCamera> Instance;

    engine::CameraBrain* Brain() const { return brain_.get(); }
    engine::Camera* Cam() const { return cam_.get(); }

    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::CameraBrain> brain_;
    engine::Ref<engine::Camera> cam_;
};
