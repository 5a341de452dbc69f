#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Animator;
}

// Drives the runner's animator: the bool "Run" while the runner moves forward, and "RunSpeed" so the run
// cycle keeps pace with the forward speed (speed 1 at the speed the runner had when this started).
class AnimatorHandler : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;

    // Sets the bool `animationName` and the float `animationName` + "Speed".
    void Animate(const std::string& animationName, bool state, float speed);
    // Sets the trigger `animationName` and the float `animationName` + "Speed".
    void Animate(const std::string& animationName, float speed);
    void SetValue(const std::string& animationName, float value);
    // Eases the float from its current value to `value` at `speed` through the shared LerpHandler.
    void SmoothSet(const std::string& animationName, float value, float speed);
    // Normalized time of the current state of the animator's second layer.
    float GetAnimationTime() const;

    void OnStart() override;
    void OnUpdate() override;

private:
    bool running = false;
    float baseSpeed = 0;
};
