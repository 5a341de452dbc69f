#pragma once
#include <string>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace engine {
class Animator;
}

// Runs the runner forward along +z and steers it along x by the frame's drag, between two side limits.
// The very first run of a level ramps up from standstill; later starts are at full speed at once.
// Other code starts and stops it only through Run and by writing forwardSpeed.
class SlideMovement : public engine::Component {
public:
    float forwardSpeed = 0;
    float sensitivity = 0;    // world units of sideways movement per unit of drag delta
    float acceleration = 0;   // growth per second of the start-up factor
    glm::vec2 sideLimits{0};  // x: lowest, y: highest world x while sliding
    bool forward = false;
    bool slide = false;
    engine::Ref<engine::Animator> animator;

    // Tuning values.
    bool hasAnimation = false;
    std::string movingAnimationName;
    std::string stoppingAnimationName;
    bool lookRotation = false;
    engine::Ref<engine::Transform> lookTransform;
    float lookSpeed = 0;

    engine::Event<bool, bool> OnChange;  // (forward, slide), raised by every Run

    void Run();
    void Run(bool forward, bool slide);
    void OverrideSpeed(float speed);
    void ClearOverride();
    void LookRotation(engine::Transform* lookTransform, float lookSpeed);
    const glm::vec3& MovingDirection() const { return movingDirection; }

    void OnStart() override;
    void OnUpdate() override;

private:
    void CrossFade(const std::string& state);
    void Step(float dt);
    void TurnLookTransform(float dt);

    engine::Transform* tr = nullptr;
    float a = 0;  // start-up factor: 0 at creation, grows past 1 once and is never reset
    glm::vec3 targetPosition{0};
    glm::vec3 movingDirection{0};
    float movementSpeed = 0;
    bool overrideSpeed = false;
    float newSpeed = 0;
};
