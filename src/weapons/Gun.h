#pragma once
#include <vector>

#include "feedback/SoundManager.h"
#include "platform/core/Ref.h"
#include "weapons/Item.h"

namespace engine {
class Animation;
class ParticleSystem;
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine
class LeftHand;
class Magazine;
class RagdollHandler;
class RightHand;

// A weapon model that fires on its own: its shot timer counts up while the run is played and, each time
// it reaches the fire interval, the magazine fires its next slot through Shoot.
class Gun : public Item {
public:
    bool subGun = false;  // belongs to the second-gun list
    SoundManager::SoundEffect soundEffect = SoundManager::SoundEffect::Uzi;
    engine::Ref<engine::Transform> _muzzle;
    engine::Ref<engine::Transform> _magHolder;
    float _bulletSpeed = 40;
    float _multiShotAngle = 5;                                     // total fan angle in degrees
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> pieces;  // in showing order
    engine::Ref<engine::Animation> shootAnimation;
    engine::Ref<engine::ParticleSystem> muzzleFlash;
    engine::Ref<::RagdollHandler> _ragdollHandler;  // breaks the gun apart when the run is lost
    engine::Ref<::LeftHand> _leftHand;              // the hands under the model, if any
    engine::Ref<::RightHand> _rightHand;
    bool leftHandTemp = false, rightHandTemp = false;  // the hands' visibility saved by HideHands
    float shootTimer = 0;                           // seconds since the last shot
    bool allActivated = false;

    ::Magazine* Magazine() const;
    engine::Transform* MagHolder() const { return _magHolder.get(); }
    engine::Transform* Muzzle() const { return _muzzle.get(); }
    ::RagdollHandler* RagdollHandler() const { return _ragdollHandler.get(); }
    ::LeftHand* LeftHand() const { return _leftHand.get(); }
    ::RightHand* RightHand() const { return _rightHand.get(); }

    // The run is being played and no placement phase holds the fire.
    static bool CanShoot();

    void Init() override;
    void Activate(float shootTimer1) override;
    void Deactivate() override;
    void ActivatePiece() override;
    void ActivateAllPieces();

    void Shoot(float bulletValue);
    void LoadGun();
    void DoubleGun(float fireOrder);
    void HideHands();
    void ShowHands();

    void OnUpdate() override;

    // The fan angle of bullet `index` of `count` for a total fan of `angle` degrees.
    static float FanAngle(int index, int count, float angle);

private:
    void FireBullet(float angle, float bulletValue);
    void PopIn(engine::SkinnedMeshRenderer& piece);

    engine::Ref<::Magazine> magazine_;
};
