#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "weapons/Item.h"

namespace engine {
class BoxCollider;
class Transform;
}  // namespace engine
class Gun;

// The guns in the runner's hands: the current model, and the second gun of the same model once the
// guns are doubled; the number of bullets per shot.
class GunManager : public engine::Component {
public:
    static inline engine::Ref<GunManager> Instance;
    static inline engine::Event<> OnDoublegunActivate;

    float fireOrder = 0;
    engine::Ref<engine::Transform> doubleGunParent1, doubleGunParent2;
    glm::vec3 doubleGunPosition1{0}, doubleGunRotation1{0};
    glm::vec3 doubleGunPosition2{0}, doubleGunRotation2{0};
    engine::Ref<engine::BoxCollider> playerCollider;
    glm::vec3 doubleGunColliderSize{1};
    std::vector<engine::Ref<Item>> items;  // the second-gun models, in the order of the weapon models

    Gun* Gun1() const { return gun1_.get(); }
    Gun* Gun2() const { return gun2_.get(); }
    bool GunsDoubled() const { return gunsDoubled_; }
    int ShootCount() const { return shootCount_; }
    void SetShootCount(int count) { shootCount_ = count; }

    void DoubleGun();
    void MultiShoot(int multiplier);
    void UpdateGuns();
    // The manual placement phase shows its own hand: the guns' hands are hidden meanwhile.
    void MidGameStart();
    void MidGameEnd();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void Subscribe();

    engine::Ref<Gun> gun1_, gun2_;
    bool gunsDoubled_ = false;
    int shootCount_ = 1;
    bool subscribed_ = false;
};
