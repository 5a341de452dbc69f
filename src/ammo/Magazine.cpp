/*
 * Feeds the gun from a ring of slots. LoadAmmo fires the slot at `bulletIndex_`, moves the index
 * on and triggers the load animation; Relocate then seats the slots so that the next to fire is in
 * front. AdaptToNewGun ties the magazine to a gun, whose holder it follows in OnLateUpdate.
 * Between MidGameStart and MidGameEnd both Relocate and that following pause, so the slots keep
 * the plain order the placement phase gives them.
 */
#include "ammo/Magazine.h"

#include <algorithm>

#include "ammo/Ammo.h"
#include "ammo/Locating.h"
#include "ammo/MagazineManager.h"
#include "framework/BA.h"
#include "platform/anim/Animator.h"
#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "weapons/Gun.h"
#include "world/RagdollHandler.h"

ENGINE_COMPONENT(Magazine, "Magazine") {
    t.Field("defaultAnimationSpeed", &Magazine::defaultAnimationSpeed)
        .Field("ammoRepeat", &Magazine::ammoRepeat)
        .Field("ammoHolders", &Magazine::ammoHolders)
        .Field("ammos", &Magazine::ammos)
        .Method("Relocate", &Magazine::Relocate)
        .Method("Loaded", &Magazine::Loaded);
}

void Magazine::Init(bool secondMagazine) {
    tr = &transform();
    ragdollHandler = GetComponent<RagdollHandler>();
    animator = GetComponent<engine::Animator>();
    Magazine* first = MagazineManager::Instance ? MagazineManager::Instance->Magazine1() : nullptr;
    for (size_t i = 0; i < ammos.size(); ++i) {
        Ammo* ammo = ammos[i].get();
        if (!ammo) continue;
        // Slot i of the second magazine mirrors slot i of the first; slots beyond the first one's
        // count keep their own values. This has to come before ammo->Init(), which subscribes
        // according to these fields.
        if (secondMagazine && first && i < first->ammos.size()) {
            ammo->imitate = true;
            ammo->imitationTarget = first->ammos[i];
        }
        ammo->Init();
    }
    SetSlotColliders(false);
    BaseAssets::BA::onPlay.Add(this, &Magazine::SwitchOnSlotColliders);
}

// Pairs with the Add in Init; otherwise the event would go on calling a destroyed magazine.
void Magazine::OnDestroy() { BaseAssets::BA::onPlay.Remove(this, &Magazine::SwitchOnSlotColliders); }

// Nothing touches the slots in the menu, while every breath of the runner's idle pose would place their
// bodies in the physics world again: their colliders wait for the run.
void Magazine::SetSlotColliders(bool on) {
    for (const auto& ammo : ammos)
        if (ammo)
            for (engine::Collider* collider : ammo->gameObject().GetComponents<engine::Collider>())
                collider->SetEnabled(on);
}

void Magazine::SwitchOnSlotColliders() { SetSlotColliders(true); }

void Magazine::Activate() {
    gameObject().SetActive(true);
    active_ = true;
}

void Magazine::AdaptToNewGun(Gun* gun) {
    // The gun already in use changes nothing, so its slots are neither raised nor seated again.
    if (!gun || currentGun.get() == gun) return;
    currentGun = gun;
    if (gun->MagHolder()) transform().SetPosition(gun->MagHolder()->position());
    // Bullet damage is a lower bound: at 5, a slot holding 3 rises to 5 and one holding 8 keeps
    // its 8.
    const float floor = Item::CalculatedValues().BulletDamage;
    const int live = std::min<int>(ammoRepeat, static_cast<int>(ammos.size()));
    for (int i = 0; i < live; ++i)
        if (Ammo* ammo = ammos[i].get()) UpdateAmmo(*ammo, i, std::max(ammo->Value(), floor));
}

void Magazine::LoadAmmo() {
    relocating_ = true;
    // With no gun or no slot here no shot is fired, but the index still moves on.
    if (currentGun && bulletIndex_ < static_cast<int>(ammos.size()) && ammos[bulletIndex_])
        currentGun->Shoot(ammos[bulletIndex_]->Value());
    // With `ammoRepeat` 3 the index runs 0, 1, 2, 0.
    bulletIndex_ = bulletIndex_ + 1 < ammoRepeat ? bulletIndex_ + 1 : 0;
    if (!animator) return;
    // Faster fire plays the load faster, up to three times.
    const float interval = Item::CalculatedValues().FireRate;
    // An interval of 0.25 gives factor 3, 0.5 gives 1.5, and 1 gives 0.75, which is raised to 1.
    animator->speed = std::clamp(0.75f / interval, 1.0f, 3.0f) * defaultAnimationSpeed;
    animator->SetTrigger("Load");
}

// The slot that fires next comes to the first holder; those already fired fill the last holders backwards.
void Magazine::Relocate() {
    if (placementPhase_) return;
    const int holders = static_cast<int>(ammoHolders.size());
    // With 6 slots, 6 holders and index 2, slots 2 to 5 go to holders 0 to 3, slot 1 to holder 4
    // and slot 0 to holder 5.
    for (int i = 0; i < static_cast<int>(ammos.size()); ++i)
        if (Ammo* ammo = ammos[i].get()) Seat(*ammo, i >= bulletIndex_ ? i - bulletIndex_ : holders - 1 - i);
}

void Magazine::Loaded() { relocating_ = false; }

void Magazine::UpdateAmmo(Ammo& ammo, int order, float value) {
    ammo.SetValue(value);
    Seat(ammo, order);
}

void Magazine::Seat(Ammo& ammo, int holder) {
    // A slot without a valid holder stays where it is, which covers more slots than holders.
    if (holder < 0 || holder >= static_cast<int>(ammoHolders.size()) || !ammoHolders[holder]) return;
    engine::Transform& t = ammo.transform();
    t.SetParent(ammoHolders[holder].get());
    // Position and scale are reset after the change of parent, but rotation is not; MidGameStart
    // resets that itself.
    t.SetLocalPosition(glm::vec3(0));
    t.SetLocalScale(glm::vec3(1));
}

// After the runner and the guns have moved this frame.
void Magazine::OnLateUpdate() {
    if (placementPhase_ || !currentGun || !currentGun->MagHolder()) return;
    transform().SetPosition(currentGun->MagHolder()->position());
}

void Magazine::MidGameStart() {
    placementPhase_ = true;
    if (animator && !MoveWhileLocating()) animator->SetBool("MidGame", true);
    for (int i = 0; i < static_cast<int>(ammos.size()); ++i) {
        Ammo* ammo = ammos[i].get();
        if (!ammo) continue;
        // Slot i goes to holder i whatever fires next, which undoes the turning order left by
        // Relocate.
        Seat(*ammo, i);
        ammo->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
        ammo->MidGameStart();
    }
}

// The slots are not seated again here; the firing order returns with the next Relocate, which
// works once the flag is cleared.
void Magazine::MidGameEnd() {
    if (animator) animator->SetBool("MidGame", false);
    for (const auto& ammo : ammos)
        if (ammo) ammo->MidGameEnd();
    placementPhase_ = false;
}

void Magazine::EnableRagdoll() {
    if (ragdollHandler) ragdollHandler->Enable(true, true);
    for (const auto& ammo : ammos)
        if (ammo && ammo->canvas) ammo->canvas->SetActive(false);
}
