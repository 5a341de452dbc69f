/*
 * Publishes the latest instance and looks up the brain and camera on its object once, at creation;
 * destroying it clears Instance if it is still the current one.
 */
#include "camera/MainCamera.h"

#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraBrain.h"

ENGINE_COMPONENT(MainCamera, "MainCamera") {}

void MainCamera::OnCreate() {
    Instance = this;
    brain_ = GetComponent<engine::CameraBrain>();
    cam_ = GetComponent<engine::Camera>();
}

void MainCamera::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}
