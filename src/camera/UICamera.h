#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Camera;
}

// An overlay camera drawn over the reference camera with the same field of view (it clears depth only).
class UICamera : public engine::Component {
public:
    static inline engine::Ref<UICamera> scr;

    engine::Ref<engine::Camera> refCamera;

    // Follows `refCam` from now on: becomes its child at its origin and copies its field of view.
    void ChangeReferanceCamera(engine::Camera* refCam);
    void ChangeCulling(uint32_t mask);

    void OnCreate() override;
    void OnDestroy() override;
    void OnStart() override;

private:
    void MatchReference();
    engine::Ref<engine::Camera> cam;
};
