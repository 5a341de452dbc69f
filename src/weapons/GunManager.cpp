/*
 * Tracks which gun models the runner holds and how many bullets a shot has. ItemManager picks the
 * current model, and its ItemChange event leads to UpdateGuns, which pairs that model with the
 * second gun at the same index of `items`. The second gun is tracked from the first update on, but
 * UpdateGuns activates it only after DoubleGun has run; later model changes then carry the
 * doubling over to the new pair.
 */
#include "weapons/GunManager.h"

#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "weapons/Gun.h"
#include "weapons/ItemManager.h"

ENGINE_COMPONENT(GunManager, "GunManager") {
    t.Field("fireOrder", &GunManager::fireOrder)
        .Field("doubleGunParent1", &GunManager::doubleGunParent1)
        .Field("doubleGunParent2", &GunManager::doubleGunParent2)
        .Field("doubleGunPosition1", &GunManager::doubleGunPosition1)
        .Field("doubleGunRotation1", &GunManager::doubleGunRotation1)
        .Field("doubleGunPosition2", &GunManager::doubleGunPosition2)
        .Field("doubleGunRotation2", &GunManager::doubleGunRotation2)
        .Field("playerCollider", &GunManager::playerCollider)
        .Field("doubleGunColliderSize", &GunManager::doubleGunColliderSize)
        .Field("items", &GunManager::items)
        .Method("DoubleGun", &GunManager::DoubleGun);
}

void GunManager::OnCreate() {
    Instance = this;
    shootCount_ = 1;
    for (const engine::Ref<Item>& item : items)
        if (item) item->Init();
    Subscribe();
}

// Subscribed as early as the item manager exists, so the model shown when the level starts is not missed
// whichever of the two starts first.
void GunManager::OnStart() {
    // A second try for when ItemManager had no instance yet in OnCreate; otherwise it returns at
    // once.
    Subscribe();
    // ItemChange may have fired before the subscription, so a model already chosen is picked up
    // here.
    if (ItemManager::Instance && ItemManager::Instance->CurrentItem() && !gun1_) UpdateGuns();
}

void GunManager::Subscribe() {
    if (subscribed_ || !ItemManager::Instance) return;
    ItemManager::Instance->ItemChange.Add(this, &GunManager::UpdateGuns);
    subscribed_ = true;
}

void GunManager::OnDestroy() {
    if (subscribed_ && ItemManager::Instance) ItemManager::Instance->ItemChange.Remove(this, &GunManager::UpdateGuns);
    if (Instance.get() == this) Instance = nullptr;
}

void GunManager::UpdateGuns() {
    const ItemManager* itemManager = ItemManager::Instance.get();
    if (!itemManager) return;
    gun1_ = dynamic_cast<Gun*>(itemManager->CurrentItem());
    Gun* oldGun2 = gun2_.get();
    // A negative index turns into a huge size_t and fails the bound check below, which leaves no
    // second gun.
    const size_t index = static_cast<size_t>(itemManager->CurrentItemIndex());
    gun2_ = index < items.size() ? dynamic_cast<Gun*>(items[index].get()) : nullptr;
    if (!gunsDoubled_) return;
    // Deactivation comes first: when DoubleGun calls this, the old and the new second gun can be
    // the same object, and the reverse order would leave it off.
    if (oldGun2) oldGun2->Deactivate();
    if (gun2_) {
        gun2_->Activate(0);
        gun2_->DoubleGun(fireOrder);
    }
    if (gun1_) gun1_->DoubleGun(fireOrder);
}

void GunManager::DoubleGun() {
    if (gunsDoubled_) return;
    // Must be set before UpdateGuns, which returns early while the flag is false.
    gunsDoubled_ = true;
    OnDoublegunActivate.Invoke();
    UpdateGuns();
    if (playerCollider) playerCollider->size = doubleGunColliderSize;
    if (doubleGunParent1) {
        doubleGunParent1->SetLocalPosition(doubleGunPosition1);
        doubleGunParent1->SetLocalEulerAngles(doubleGunRotation1);
    }
    if (doubleGunParent2) {
        doubleGunParent2->SetLocalPosition(doubleGunPosition2);
        doubleGunParent2->SetLocalEulerAngles(doubleGunRotation2);
    }
}

// Factors multiply: from 1, a 2 and then a 3 give 6.
void GunManager::MultiShoot(int multiplier) { shootCount_ *= multiplier; }

void GunManager::MidGameStart() {
    for (Gun* gun : {gun1_.get(), gun2_.get()})
        if (gun) gun->HideHands();
}

void GunManager::MidGameEnd() {
    for (Gun* gun : {gun1_.get(), gun2_.get()})
        if (gun) gun->ShowHands();
}
