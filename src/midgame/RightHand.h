#pragma once
#include <glm/vec3.hpp>

#include "offers/Hand.h"
#include "platform/core/Ref.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

// A right hand. The placement phase's own hand (midGameHand) reaches for the ammo being dragged and the slot
// it lands in, and drifts back to where it was first shown beside its parent; the guns' hands only carry the
// glove.
class RightHand : public Hand {
public:
    engine::Ref<engine::Animator> animator;  // bool "Grab"
    bool midGameHand = false;
    glm::vec3 startPosition{0};
    engine::Ref<engine::Transform> target;
    bool follow = false;

    void SetTarget(engine::Transform* newTarget);
    void BackToStartPosition();

    void OnCreate() override;
    void OnUpdate() override;

private:
    void Grab(bool grab);
    glm::vec3 RestPosition() const;

    glm::vec3 restLocal_{0};
};
