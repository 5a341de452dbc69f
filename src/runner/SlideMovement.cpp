/*
 * Moves the transform at each update, sideways by the drag and forward by the speed. Run switches
 * the two motions, informs OnChange listeners and cross-fades the animation. Step records the
 * direction of the move, which the look rotation here and LeanMovementDirection use. OnStart must
 * come before the first step that moves, because it caches the transform.
 */
#include "runner/SlideMovement.h"

#include "platform/anim/Animator.h"
#include "platform/content/Registry.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "util/DeltaScript.h"

// Run is overloaded, so its method pointer needs the cast to pick the version without parameters.
ENGINE_COMPONENT(SlideMovement, "SlideMovement") {
    t.Field("forwardSpeed", &SlideMovement::forwardSpeed)
        .Field("sensitivity", &SlideMovement::sensitivity)
        .Field("acceleration", &SlideMovement::acceleration)
        .Field("sideLimits", &SlideMovement::sideLimits)
        .Field("forward", &SlideMovement::forward)
        .Field("slide", &SlideMovement::slide)
        .Field("hasAnimation", &SlideMovement::hasAnimation)
        .Field("animator", &SlideMovement::animator)
        .Field("movingAnimationName", &SlideMovement::movingAnimationName)
        .Field("stoppingAnimationName", &SlideMovement::stoppingAnimationName)
        .Field("lookRotation", &SlideMovement::lookRotation)
        .Field("lookTransform", &SlideMovement::lookTransform)
        .Field("lookSpeed", &SlideMovement::lookSpeed)
        .Method("Run", static_cast<void (SlideMovement::*)()>(&SlideMovement::Run));
}

namespace {
constexpr float kCrossFadeSeconds = 0.25f;

// The lower limit wins when the two are set the wrong way round.
float ClampToLimits(float x, const glm::vec2& limits) {
    if (x < limits.x) return limits.x;
    return x > limits.y ? limits.y : x;
}
}  // namespace

void SlideMovement::Run() { Run(true, true); }

void SlideMovement::Run(bool forwardOn, bool slideOn) {
    forward = forwardOn;
    slide = slideOn;
    // Both flags are already set, so a listener that reads them sees the new state.
    if (!OnChange.Empty()) OnChange.Invoke(forward, slide);
    if (hasAnimation) CrossFade(forward ? movingAnimationName : stoppingAnimationName);
}

void SlideMovement::CrossFade(const std::string& state) {
    if (engine::Animator* anim = animator.get()) anim->CrossFadeInFixedTime(state, kCrossFadeSeconds);
}

// Holds until ClearOverride. forwardSpeed is not touched, so a value set meanwhile takes effect
// afterwards.
void SlideMovement::OverrideSpeed(float speed) {
    newSpeed = speed;
    overrideSpeed = true;
}

void SlideMovement::ClearOverride() { overrideSpeed = false; }

void SlideMovement::LookRotation(engine::Transform* look, float speed) {
    lookTransform = look;
    lookSpeed = speed;
}

void SlideMovement::OnStart() { tr = &transform(); }

void SlideMovement::OnUpdate() { Step(engine::Time::deltaTime()); }

void SlideMovement::Step(float dt) {
    if (!slide && !forward) return;
    // Ramps up the forward speed: from 0, an acceleration of 2 takes half a second to reach 1. It
    // also grows while only sliding, and Run does not reset it.
    if (a < 1) a += dt * acceleration;
    const glm::vec3 current = tr->position();
    targetPosition = current;
    movementSpeed = overrideSpeed ? newSpeed : forwardSpeed;
    if (slide) {
        const float drag = DeltaScript::scr ? DeltaScript::scr->deltaX : 0.0f;
        // The limits apply to the resulting x, not to the step: from 1.8, a step of 0.5 with
        // limits (-2, 2) ends at 2.
        targetPosition.x = ClampToLimits(current.x + drag * sensitivity, sideLimits);
    }
    if (forward) targetPosition.z += movementSpeed * a * dt;

    // Measured after the clamp, so dragging against a limit adds no sideways share to the
    // direction.
    const glm::vec3 moved = targetPosition - current;
    const float length = glm::length(moved);
    // The threshold also prevents a division by zero when nothing moved.
    movingDirection = length > 0.00001f ? moved / length : glm::vec3(0);
    if (lookRotation) TurnLookTransform(dt);
    tr->SetPosition(targetPosition);
    // Applies to an overriding speed too. Raising the speed later does not restart the forward
    // motion; Run has to be called.
    if (movementSpeed <= 0) Run(false, true);
}

void SlideMovement::TurnLookTransform(float dt) {
    engine::Transform* look = lookTransform.get();
    if (!look) return;
    const bool still = glm::dot(movingDirection, movingDirection) < 1e-10f;
    // A zero direction has no heading to look along, so standing still eases back to the identity
    // rotation.
    const glm::quat target = still ? glm::quat(1, 0, 0, 0) : engine::LookRotation(movingDirection, engine::kUp);
    look->SetRotation(engine::LerpClamped(look->rotation(), target, dt * lookSpeed));
}
