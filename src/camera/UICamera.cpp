/*
 * Sets up an overlay camera from a reference camera. The field of view is copied when
 * MatchReference runs, at start and on a change of reference, so it is a snapshot and not a live
 * link.
 */
#include "camera/UICamera.h"

#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"

ENGINE_COMPONENT(UICamera, "UICamera") { t.Field("refCamera", &UICamera::refCamera); }

namespace {
constexpr float kDrawingOrder = 3;
}

void UICamera::OnCreate() {
    scr = this;
    cam = GetComponent<engine::Camera>();
}

void UICamera::OnDestroy() {
    if (scr.get() == this) scr = nullptr;
}

void UICamera::OnStart() { MatchReference(); }

void UICamera::MatchReference() {
    engine::Camera* own = cam.get();
    if (!own) return;
    if (engine::Camera* ref = refCamera.get()) own->fieldOfView = ref->fieldOfView;
    own->clearFlags = engine::CameraClearFlags::Depth;
    own->depth = kDrawingOrder;
}

void UICamera::ChangeReferanceCamera(engine::Camera* refCam) {
    refCamera = refCam;
    // With null the camera keeps its present parent and field of view.
    if (refCam) {
        transform().SetParent(&refCam->transform(), false);
        transform().SetLocalPositionAndRotation(glm::vec3(0), glm::quat(1, 0, 0, 0));
    }
    MatchReference();
}

void UICamera::ChangeCulling(uint32_t mask) {
    if (engine::Camera* own = cam.get()) own->cullingMask = mask;
}
