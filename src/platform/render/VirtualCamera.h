#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace engine {

// Where a camera is and how it sees.
struct CameraState {
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
};

struct LensSettings {
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
};

// Perlin noise on top of a virtual camera's pose: the base amplitudes are scaled by amplitudeGain and the
// base frequency by frequencyGain (a shake turns the gains up, then back to zero).
struct CameraNoise {
    glm::vec3 positionAmplitude{0.1f, 0.1f, 0};  // units, camera space
    glm::vec3 rotationAmplitude{1, 1, 0.5f};     // degrees: pitch, yaw, roll
    float frequency = 1;                         // cycles per second
    float amplitudeGain = 0;
    float frequencyGain = 1;
};

enum class FollowBinding { World, Target };  // the follow offset in world axes or the target's own axes

// A camera pose that the main camera's brain blends to while this is the live one: the enabled virtual
// camera with the highest priority (the most recently enabled wins a tie). It follows a target at an
// offset, looks at a target, both with damping, and may add noise.
class VirtualCamera : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    int priority = 10;
    Ref<Transform> follow;
    glm::vec3 followOffset{0, 5, -8};
    FollowBinding binding = FollowBinding::World;
    glm::vec3 damping{0.5f, 0.5f, 0.5f};  // seconds to close most of the gap on each axis; 0 snaps
    Ref<Transform> lookAt;
    glm::vec3 lookAtOffset{0};
    float lookAtDamping = 0.2f;
    LensSettings lens;
    CameraNoise noise;

    CameraNoise* Noise() { return &noise; }
    uint64_t activationOrder() const { return activation_; }

    // Advances the pose by `dt`; `reset` places it at once (no damping), as when it becomes live.
    const CameraState& UpdateState(float dt, bool reset);
    const CameraState& state() const { return state_; }

private:
    CameraState base_;   // the pose before noise: what damping works on
    CameraState state_;  // base_ with noise
    uint64_t activation_ = 0;
    bool hasState_ = false;
    float noiseTime_ = 0;
};

}  // namespace engine
