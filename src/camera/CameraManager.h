#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace engine {
class Camera;
}

// A self-contained follow camera: it eases toward its target plus the offset of the current view, within
// optional per-axis limits, looking at the target or holding a fixed rotation.
class CameraManager : public engine::Component {
public:
    enum class UpdateMethod : int32_t { EachFrame = 0, EachPhysicsStep = 1, AfterFrame = 2 };
    enum class CameraViewTypes : int32_t { StartCamera = 0, UpdateCamera = 1 };

    struct CameraValues {
        CameraViewTypes cameraViewType = CameraViewTypes::StartCamera;
        glm::vec3 offset{0};
        glm::vec3 rotation{0};  // Euler degrees, used when not looking at the target
        float speed = 0;        // share of the way per second
        bool lookAtTarget = false;
        bool limitX = false;
        glm::vec2 xLimit{0};
        bool limitY = false;
        glm::vec2 yLimit{0};
        bool limitZ = false;
        glm::vec2 zLimit{0};
        bool changeCulling = false;
        uint32_t cullingMask = 0xFFFFFFFFu;
    };

    static inline engine::Ref<CameraManager> scr;

    std::vector<CameraValues> cameraValues;
    UpdateMethod updateMethod = UpdateMethod::EachFrame;
    CameraViewTypes startView = CameraViewTypes::StartCamera;
    CameraViewTypes currentView = CameraViewTypes::StartCamera;
    engine::Ref<engine::Transform> target;

    void ChangeCamera(CameraViewTypes cameraViewType);
    void ChangeCamera(engine::Transform* newTarget, CameraViewTypes cameraViewType);
    // The first entry for the view, else the first entry; null when there are none.
    const CameraValues* GetCameraValue(CameraViewTypes cameraViewType) const;

    void OnCreate() override;
    void OnDestroy() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnLateUpdate() override;

private:
    void Follow(float dt);

    engine::Transform* tr = nullptr;
    engine::Ref<engine::Camera> cam;
    CameraValues currentValue;
    glm::vec3 targetPos{0};
};
