#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "weapons/ICollectable.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine
class Ammo;

// The station at the end of the band: catches the collected road bullets into its row of ammo slots and,
// when the runner reaches it, presents the row and starts the placement phase.
class BulletCollector : public engine::Component, public ICollectable {
public:
    std::vector<engine::Ref<engine::Transform>> holders;  // in filling order
    engine::Ref<engine::Transform> gun1, gun2;            // gun poses of the placement phase
    engine::Ref<engine::Transform> mag1, mag2;            // magazine poses of the placement phase
    std::vector<engine::Ref<Ammo>> ammos;                 // one slot per holder, hidden until filled
    int collectedCount = 0;
    // A level that teaches placing by hand: its placement phase waits for the player's drags.
    bool manualPlacement = false;

    engine::Transform* Gun1() const { return gun1.get(); }
    engine::Transform* Gun2() const { return gun2.get(); }
    engine::Transform* Mag1() const { return mag1.get(); }
    engine::Transform* Mag2() const { return mag2.get(); }
    const std::vector<engine::Ref<Ammo>>& Ammos() const { return ammos; }
    int CollectedCount() const { return collectedCount; }

    void Collect() override;

    void OnCreate() override;
    void OnTriggerEnter(engine::Collider* other) override;

private:
    void PresentRow();
    engine::Routine TutorialNextFrame();
};
