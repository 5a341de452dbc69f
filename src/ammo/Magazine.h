#pragma once
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine
class Ammo;
class Gun;
class RagdollHandler;

// A row of ammo slots at a gun's magazine holder. Each shot fires the live slot at BulletIndex and moves
// the index on, back to the first after the last: the gun never runs dry. Entries from ammoRepeat on are
// mirrors of live slots and are never fired or changed themselves.
class Magazine : public engine::Component {
public:
    engine::Event<> onReplace;  // after every manual replacement
    float defaultAnimationSpeed = 1;
    int32_t ammoRepeat = 0;  // the live slots: the first ammoRepeat entries of ammos
    std::vector<engine::Ref<engine::Transform>> ammoHolders;
    std::vector<engine::Ref<Ammo>> ammos;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Transform> tr;
    engine::Ref<RagdollHandler> ragdollHandler;
    engine::Ref<Gun> currentGun;

    bool Relocating() const { return relocating_; }
    bool Active() const { return active_; }
    bool Replacing() const { return replacing_; }
    const std::vector<engine::Ref<Ammo>>& Ammos() const { return ammos; }
    // The live slot that fires next; while the gun's Shoot runs, the slot being fired.
    int32_t BulletIndex() const { return bulletIndex_; }

    void Init(bool secondMagazine);
    void Activate();
    void AdaptToNewGun(Gun* gun);

    // Fires one shot: the gun shoots the value of the slot at BulletIndex.
    void LoadAmmo();
    // Called by the load clip: re-seat the slots so the next one to fire sits in the first holder ...
    void Relocate();
    // ... and the load is over.
    void Loaded();

    void UpdateAmmoValues();
    bool ChangeAmmo(float ammoValue);
    void ChangeAmmo(Ammo* ammo, float value);
    void ChangeAmmoRv(float ammoValue);
    Ammo* LowestAmmo() const;
    int FindLowestAmmoIndex() const;

    // The entry nearest to `target`; true when it is close enough to take a dragged ammo and is live.
    std::pair<bool, Ammo*> GetAmmoClosest(const engine::Transform& target) const;
    void ReplaceAmmo(Ammo* targetAmmo, Ammo* newAmmo);
    void ReplaceAmmoAuto(Ammo* targetAmmo, Ammo* newAmmo);

    void MidGameStart();
    void MidGameEnd();
    void EnableRagdoll();

    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    void UpdateAmmo(Ammo& ammo, int order, float value);
    void Seat(Ammo& ammo, int holder);
    void SetSlotColliders(bool on);
    void SwitchOnSlotColliders();
    engine::Routine RaiseWeakest(float ammoValue);
    void FinishAutoReplacement(Ammo& targetAmmo, Ammo& newAmmo);

    int32_t bulletIndex_ = 0;
    bool relocating_ = false;
    bool active_ = false;
    bool replacing_ = false;
    bool placementPhase_ = false;  // between MidGameStart and MidGameEnd: hold still
};
