#pragma once
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/TweenHandle.h"

namespace engine {
class Transform;
}
class BulletCollector;

// The tutorial's hand on the overlay: it slides again and again from a collected ammo to the magazine slot of
// the same index, one pair after another, once a second.
class TutorialHand : public engine::Component {
public:
    glm::vec3 offset{0};  // screen pixels, added to every point
    engine::Ref<BulletCollector> collector;
    int32_t ammoIndex = 0;  // the pair being shown

    void Activate(BulletCollector* bulletCollector);
    void Play();

    void OnDisable() override;

private:
    int PairCount() const;
    engine::Transform* CollectedAmmo(int index) const;
    engine::Transform* MagazineSlot(int index) const;
    glm::vec3 ScreenPoint(const engine::Transform* world) const;

    engine::TweenHandle slide_;
};
