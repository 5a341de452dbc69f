/*
 * Passes calls from the rest of the game on to the magazines and skips a magazine whose reference
 * is empty. Value resets, offers and raises go to the first magazine alone, while the ragdoll and
 * mid-game calls reach both. A menu upgrade arrives through the item manager's MenuUpgrade event
 * and leads to ResetAfterUpgrade.
 */
#include "ammo/MagazineManager.h"

#include "ammo/Magazine.h"
#include "feedback/ParticleManager.h"
#include "platform/content/Registry.h"
#include "platform/input/Input.h"
#include "weapons/ItemManager.h"

ENGINE_COMPONENT(MagazineManager, "MagazineManager") {
    t.Field("_replaceDistance", &MagazineManager::_replaceDistance)
        .Field("_magazine1", &MagazineManager::_magazine1)
        .Field("_magazine2", &MagazineManager::_magazine2);
}

void MagazineManager::OnCreate() {
    Instance = this;
    if (_magazine1) _magazine1->Init(false);
    if (_magazine2) _magazine2->Init(true);
}

void MagazineManager::OnDestroy() {
    if (ItemManager::Instance) ItemManager::Instance->MenuUpgrade.Remove(this, &MagazineManager::ResetAfterUpgrade);
    // Another manager may have taken Instance since, so it is cleared only while it still points
    // here.
    if (Instance.get() == this) Instance = nullptr;
}

// The item manager may come later in the scene than this; then the first start subscribes.
void MagazineManager::OnEnable() { SubscribeToUpgrades(); }
void MagazineManager::OnStart() { SubscribeToUpgrades(); }

void MagazineManager::SubscribeToUpgrades() {
    // The flag keeps OnEnable and OnStart from both adding the handler. Without an item manager it
    // stays false, so a later call can try again.
    if (subscribed_ || !ItemManager::Instance) return;
    ItemManager::Instance->MenuUpgrade.Add(this, &MagazineManager::ResetAfterUpgrade);
    subscribed_ = true;
}

void MagazineManager::ResetAfterUpgrade() {
    if (ParticleManager::scr)
        ParticleManager::scr->PlayParticle(ParticleManager::ParticleType::BulletEvolve, glm::vec3(1.35f, 0, 0.3f));
    // Each live slot of the first magazine goes back to the base bullet damage, which overwrites
    // values gained by swaps or raises.
    UpdateAmmoValues();
}

void MagazineManager::OnUpdate() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Keypad0) && _magazine1) _magazine1->ChangeAmmoRv(10);
}

// A magazine that is not active is adapted to the same gun as well, while an active one that was
// not passed in keeps its own.
void MagazineManager::ActivateMagazine(Magazine* magazine, Gun* gun) {
    if (!magazine) return;
    magazine->Activate();
    magazine->AdaptToNewGun(gun);
    if (_magazine1 && !_magazine1->Active()) _magazine1->AdaptToNewGun(gun);
    if (_magazine2 && !_magazine2->Active()) _magazine2->AdaptToNewGun(gun);
}

void MagazineManager::UpdateAmmoValues() {
    if (_magazine1) _magazine1->UpdateAmmoValues();
}

// False both when there is no first magazine and when the offer does not beat its weakest live
// slot.
bool MagazineManager::ChangeAmmo(float ammoValue) { return _magazine1 && _magazine1->ChangeAmmo(ammoValue); }

bool MagazineManager::ChangeAmmo(Ammo* ammo, float value) {
    if (_magazine1) _magazine1->ChangeAmmo(ammo, value);
    return true;
}

void MagazineManager::ChangeAmmoRv(float ammoValue) {
    if (_magazine1) _magazine1->ChangeAmmoRv(ammoValue);
}

void MagazineManager::EnableRagdoll() {
    if (_magazine1) _magazine1->EnableRagdoll();
    if (_magazine2) _magazine2->EnableRagdoll();
}

void MagazineManager::MidGameStart() {
    if (_magazine1) _magazine1->MidGameStart();
    if (_magazine2) _magazine2->MidGameStart();
}

void MagazineManager::MidGameEnd() {
    if (_magazine1) _magazine1->MidGameEnd();
    if (_magazine2) _magazine2->MidGameEnd();
}
