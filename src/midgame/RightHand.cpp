#include "midgame/RightHand.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

ENGINE_COMPONENT(RightHand, "RightHand") {
    t.Field("animator", &RightHand::animator).Field("midGameHand", &RightHand::midGameHand);
}

namespace {
constexpr float kReachRate = 50;  // per second, towards the target
constexpr float kBackRate = 3;    // per second, back to the start
}  // namespace

void RightHand::OnCreate() {
    startPosition = transform().position();
    restLocal_ = transform().localPosition();
}

// The phase's hand hangs from the runner, which may still be sliding to the middle of the road when the hand
// is first shown: it rests beside the runner where the runner stops, not where the runner was.
glm::vec3 RightHand::RestPosition() const {
    const engine::Transform* parent = transform().parent();
    return parent ? parent->TransformPoint(restLocal_) : startPosition;
}

void RightHand::SetTarget(engine::Transform* newTarget) {
    Grab(true);
    target = newTarget;
    follow = true;
}

void RightHand::BackToStartPosition() {
    follow = false;
    Grab(false);
}

void RightHand::Grab(bool grab) {
    if (animator) animator->SetBool("Grab", grab);
}

void RightHand::OnUpdate() {
    if (!midGameHand) return;
    const float dt = engine::Time::deltaTime();
    engine::Transform& tr = transform();
    if (follow && target) {
        tr.SetPosition(glm::mix(tr.position(), target->position(), std::clamp(dt * kReachRate, 0.0f, 1.0f)));
        return;
    }
    tr.SetPosition(glm::mix(tr.position(), RestPosition(), std::clamp(dt * kBackRate, 0.0f, 1.0f)));
}
