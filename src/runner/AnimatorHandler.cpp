/*
 * Turns the runner's movement into animator parameters at each update and offers setters for other
 * callers. All of them write through the same animator reference, and the setters do nothing while
 * it is empty. The run pace is a ratio to the forward speed read once at start, so a later change
 * of road speed shows up in the animation.
 */
#include "runner/AnimatorHandler.h"

#include "platform/anim/Animator.h"
#include "platform/content/Registry.h"
#include "runner/PlayerManager.h"
#include "runner/SlideMovement.h"
#include "util/LerpHandler.h"

ENGINE_COMPONENT(AnimatorHandler, "AnimatorHandler") { t.Field("animator", &AnimatorHandler::animator); }

namespace {
const std::string kRun = "Run";
const std::string kRunSpeed = "RunSpeed";
}  // namespace

void AnimatorHandler::OnStart() {
    // With a forwardSpeed of 8 read here, a later 12 gives a pace of 1.5. Without a runner
    // baseSpeed stays 0.
    if (PlayerManager* player = PlayerManager::Instance.get())
        if (SlideMovement* movement = player->SlideMovement()) baseSpeed = movement->forwardSpeed;
}

void AnimatorHandler::OnUpdate() {
    engine::Animator* anim = animator.get();
    PlayerManager* player = PlayerManager::Instance.get();
    SlideMovement* movement = player ? player->SlideMovement() : nullptr;
    if (!anim || !movement) return;
    running = movement->forward && movement->forwardSpeed > 0;
    // A runner that started at standstill has no pace to compare with: the cycle plays as authored.
    const float pace = baseSpeed > 0 ? movement->forwardSpeed / baseSpeed : 1.0f;
    anim->SetBool(kRun, running);
    anim->SetFloat(kRunSpeed, pace);
    anim->SetBool(kRun, running);
}

// Passing "Run" writes the same two parameters as OnUpdate, so the next update that finds a runner
// overwrites them.
void AnimatorHandler::Animate(const std::string& animationName, bool state, float speed) {
    if (engine::Animator* anim = animator.get()) {
        anim->SetBool(animationName, state);
        anim->SetFloat(animationName + "Speed", speed);
    }
}

void AnimatorHandler::Animate(const std::string& animationName, float speed) {
    if (engine::Animator* anim = animator.get()) {
        anim->SetTrigger(animationName);
        anim->SetFloat(animationName + "Speed", speed);
    }
}

void AnimatorHandler::SetValue(const std::string& animationName, float value) {
    if (engine::Animator* anim = animator.get()) anim->SetFloat(animationName, value);
}

void AnimatorHandler::SmoothSet(const std::string& animationName, float value, float speed) {
    engine::Animator* anim = animator.get();
    LerpHandler* lerps = LerpHandler::Instance();
    if (!anim || !lerps) return;
    // The callback holds a Ref and a copy of the name, not this component, and looks the animator
    // up at each step, so a step that finds it gone does nothing.
    engine::Ref<engine::Animator> target = anim;
    lerps->StartLerp(anim->GetFloat(animationName), value, speed, [target, animationName](float v) {
        if (engine::Animator* a = target.get()) a->SetFloat(animationName, v);
    });
}

float AnimatorHandler::GetAnimationTime() const {
    engine::Animator* anim = animator.get();
    // The 0 returned without an animator looks the same as the very start of a state.
    return anim ? anim->GetCurrentAnimatorStateInfo(1).normalizedTime : 0.0f;
}
