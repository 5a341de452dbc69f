#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Ammo;
class Gun;
class Magazine;

// The two magazines: the first feeds the first gun, the second mirrors it slot by slot and feeds the
// second gun once the guns are doubled. Every value change goes to the first.
class MagazineManager : public engine::Component {
public:
    static inline engine::Ref<MagazineManager> Instance;

    float _replaceDistance = 1;  // the farthest a dragged ammo snaps into a slot, in world units
    engine::Ref<Magazine> _magazine1, _magazine2;

    float ReplaceDistance() const { return _replaceDistance; }
    Magazine* Magazine1() const { return _magazine1.get(); }
    Magazine* Magazine2() const { return _magazine2.get(); }

    void ActivateMagazine(Magazine* magazine, Gun* gun);
    void UpdateAmmoValues();
    bool ChangeAmmo(float ammoValue);
    bool ChangeAmmo(Ammo* ammo, float value);
    void ChangeAmmoRv(float ammoValue);
    void EnableRagdoll();
    void MidGameStart();
    void MidGameEnd();

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    void SubscribeToUpgrades();
    void ResetAfterUpgrade();

    bool subscribed_ = false;
};
