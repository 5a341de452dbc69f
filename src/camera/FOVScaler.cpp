/*
 * Computes a vertical field of view from the main camera's aspect ratio at start and writes it to
 * either that camera or the virtual camera on this object.
 */
#include "camera/FOVScaler.h"

#include <cmath>

#include <glm/glm.hpp>

#include "platform/content/Registry.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/VirtualCamera.h"

ENGINE_COMPONENT(FOVScaler, "FOVScaler") {
    t.Field("isVirtualCamera", &FOVScaler::isVirtualCamera)
        .Field("updateInEditor", &FOVScaler::updateInEditor)
        .Field("defaultFOV", &FOVScaler::defaultFOV)
        .Field("defaultAspect", &FOVScaler::defaultAspect);
}

// Solves tan(vertical / 2) = tan(horizontal / 2) / ratio. With the defaults, 0.5625 gives about 60
// degrees and a narrower 0.45 about 71.6; a wider 0.75 is capped to 0.5625 and stays at 60.
float FOVScaler::VerticalFieldOfView(float aspect) const {
    const float ratio = aspect <= defaultAspect ? aspect : defaultAspect;
    const float halfHorizontal = glm::radians(defaultFOV) / 2;
    return glm::degrees(2 * std::atan(std::tan(halfHorizontal) / ratio));
}

void FOVScaler::OnStart() {
    cam = engine::Camera::main();
    if (!cam) {
        engine::Log::Warning("FOVScaler: no main camera to fit");
        return;
    }
    const float fieldOfView = VerticalFieldOfView(cam->aspect());
    if (!isVirtualCamera) {
        cam->fieldOfView = fieldOfView;
        return;
    }
    virtualCamera = GetComponent<engine::VirtualCamera>();
    if (virtualCamera) virtualCamera->lens.fieldOfView = fieldOfView;
    else engine::Log::Warning("FOVScaler: no virtual camera on " + gameObject().name());
}
