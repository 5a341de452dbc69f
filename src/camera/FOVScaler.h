#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Camera;
class VirtualCamera;
}  // namespace engine

// Keeps the horizontal view of a portrait 9:16 screen on narrower phones by widening the vertical field
// of view; wider screens keep the 9:16 vertical angle. Runs once, when it starts.
class FOVScaler : public engine::Component {
public:
    bool isVirtualCamera = false;  // set the lens of the virtual camera on this object, not the main camera
    bool updateInEditor = false;   // authoring only
    float defaultFOV = 35.98339f;  // horizontal, degrees
    float defaultAspect = 0.5625f;

    // The vertical field of view in degrees for a screen of this width-to-height ratio.
    float VerticalFieldOfView(float aspect) const;

    void OnStart() override;

private:
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::VirtualCamera> virtualCamera;
};
