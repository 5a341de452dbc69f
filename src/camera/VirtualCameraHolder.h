#pragma once
#include "camera/VirtualCameraManager.h"
#include "platform/core/Component.h"

// Marks a virtual camera's object with the view it serves.
class VirtualCameraHolder : public engine::Component {
public:
    VirtualCameraManager::CameraType cameraType = VirtualCameraManager::CameraType::Start;
};
