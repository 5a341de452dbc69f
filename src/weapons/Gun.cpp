/*
 * Runs a gun's firing clock, sends out its bullets and shows its hands and add-on pieces. OnUpdate
 * counts up to the fire interval and then calls LoadGun, which only tells the magazine to load.
 * Shoot is a separate step whose caller supplies the bullet value; it plays the effects and fires
 * one bullet or a fan from the pool. Activate has to link a magazine first, otherwise the clock
 * runs but nothing is loaded.
 */
#include "weapons/Gun.h"

#include <algorithm>

#include "ammo/Magazine.h"
#include "ammo/MagazineManager.h"
#include "framework/BA.h"
#include "framework/GameManager.h"
#include "midgame/LeftHand.h"
#include "midgame/MidGame.h"
#include "midgame/RightHand.h"
#include "platform/anim/Animation.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/content/Registry.h"
#include "platform/core/EventStream.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/tween/Tween.h"
#include "weapons/Bullet.h"
#include "weapons/BulletPool.h"
#include "weapons/GunManager.h"
#include "world/RagdollHandler.h"

using BaseAssets::BA;

ENGINE_COMPONENT(Gun, "Gun") {
    t.Base<Item>()
        .Field("subGun", &Gun::subGun)
        .Field("soundEffect", &Gun::soundEffect)
        .Field("_muzzle", &Gun::_muzzle)
        .Field("_magHolder", &Gun::_magHolder)
        .Field("_bulletSpeed", &Gun::_bulletSpeed)
        .Field("_multiShotAngle", &Gun::_multiShotAngle)
        .Field("pieces", &Gun::pieces)
        .Method("LoadGun", &Gun::LoadGun);
}

namespace {
constexpr float kPopScale = 1.25f;
constexpr float kPopDuration = 0.75f;
constexpr float kPopBlendStart = 40;
constexpr int kLastPieceShownOneByOne = 2;
}  // namespace

::Magazine* Gun::Magazine() const { return magazine_.get(); }

bool Gun::CanShoot() {
    // While the mid-game is active the gun is held back even though the status is Playing.
    const bool placing = MidGame::Instance && MidGame::Instance->IsActive;
    return BA::gameStatus == BA::GameStatus::Playing && !placing;
}

void Gun::Init() {
    _ragdollHandler = GetComponent<::RagdollHandler>();
    if (_ragdollHandler) _ragdollHandler->Init();
    _leftHand = GetComponentInChildren<::LeftHand>(true);
    _rightHand = GetComponentInChildren<::RightHand>(true);
    shootAnimation = GetComponent<engine::Animation>();
    muzzleFlash = GetComponentInChildren<engine::ParticleSystem>(true);
}

void Gun::Activate(float shootTimer1) {
    Item::Activate(shootTimer1);
    // Time already on the clock shortens the wait: with an interval of 0.5 and a start of 0.2, the
    // first load comes after 0.3 seconds.
    shootTimer = shootTimer1;
    MagazineManager* magazines = MagazineManager::Instance.get();
    if (!magazines) return;
    magazine_ = subGun ? magazines->Magazine2() : magazines->Magazine1();
    if (magazine_) magazines->ActivateMagazine(magazine_.get(), this);
}

void Gun::Deactivate() { Item::Deactivate(); }

void Gun::OnUpdate() {
    // The clock stands still while shooting is not allowed, so no shots pile up during a pause.
    if (!CanShoot()) return;
    shootTimer += engine::Time::deltaTime();
    // FireRate is the interval between shots in seconds, so a smaller number fires faster.
    if (shootTimer < CalculatedValues().FireRate) return;
    // Any excess over the interval is dropped, which limits the gun to one load per frame.
    shootTimer = 0;
    LoadGun();
}

void Gun::LoadGun() {
    if (magazine_) magazine_->LoadAmmo();
}

float Gun::FanAngle(int index, int count, float angle) {
    const float half = angle / 2;
    // Spreads the bullets evenly from -angle/2 to +angle/2. Three bullets over 30 degrees get t =
    // 0, 0.5 and 1, so -15, 0 and 15. A single bullet takes the middle, which also avoids dividing
    // by 0.
    const float t =
        count > 1 ? std::clamp(static_cast<float>(index) / static_cast<float>(count - 1), 0.0f, 1.0f) : 0.5f;
    return -half + (half - -half) * t;
}

void Gun::Shoot(float bulletValue) {
    const ItemValues& c = CalculatedValues();
    if (shootAnimation) {
        if (engine::AnimationState* state = shootAnimation->State("Shoot"))
            state->speed = std::clamp(0.75f / c.FireRate, 1.0f, 3.0f);
        shootAnimation->Play();
    }
    if (muzzleFlash) muzzleFlash->Play();
    const int n = GunManager::Instance ? GunManager::Instance->ShootCount() : 1;
    // The event reports at least one bullet, in line with the branch below, which fires one
    // straight ahead for any count under 2.
    const int bullets = std::max(n, 1);
    engine::EventStream::Emit("shot", {{"gun", subGun ? 2 : 1},
                                       {"slot", magazine_ ? magazine_->BulletIndex() : 0},
                                       {"value", bulletValue},
                                       {"bullets", bullets}});
    if (n < 2) {
        FireBullet(0, bulletValue);
        return;
    }
    for (int i = 0; i < n; ++i) FireBullet(FanAngle(i, n, _multiShotAngle), bulletValue);
}

void Gun::FireBullet(float angle, float bulletValue) {
    Bullet* bullet = BulletPool::Instance ? BulletPool::Instance->GetBullet() : nullptr;
    // If there is no pool or it returns nothing, this bullet is left out and the rest of the shot
    // goes on.
    if (!bullet) return;
    const ItemValues& c = CalculatedValues();
    // Without a muzzle the bullet starts at the gun's own position.
    const glm::vec3 from = _muzzle ? _muzzle->position() : transform().position();
    bullet->Fly(from, angle, c.GunDamage, bulletValue, _bulletSpeed, c.Range);
}

// With fireOrder 0 the main gun starts its interval at 0 and the second gun halfway, so the two alternate.
void Gun::DoubleGun(float fireOrder) {
    const float f = subGun ? 1 - fireOrder : fireOrder;
    // With an interval of 0.8 and fireOrder 0, the main gun starts at 0 and the second at 0.4;
    // fireOrder 1 swaps the two.
    shootTimer = CalculatedValues().FireRate * (f * 0.5f);
    if (_leftHand) _leftHand->gameObject().SetActive(false);
}

void Gun::HideHands() {
    if (_leftHand) {
        // The state is remembered because DoubleGun may have switched the left hand off already,
        // and ShowHands must not bring it back. Each HideHands needs its ShowHands before the next
        // one, or the hidden state is what gets remembered.
        leftHandTemp = _leftHand->gameObject().activeSelf();
        _leftHand->gameObject().SetActive(false);
    }
    if (_rightHand) {
        rightHandTemp = _rightHand->gameObject().activeSelf();
        _rightHand->gameObject().SetActive(false);
    }
}

void Gun::ShowHands() {
    if (_leftHand) _leftHand->gameObject().SetActive(leftHandTemp);
    if (_rightHand) _rightHand->gameObject().SetActive(rightHandTemp);
}

void Gun::ActivatePiece() {
    const int p = BaseValues().PieceIndex;
    // An index outside the list or an empty entry means there is nothing to show.
    if (p < 0 || p >= static_cast<int>(pieces.size()) || !pieces[static_cast<size_t>(p)]) return;
    engine::SkinnedMeshRenderer& piece = *pieces[static_cast<size_t>(p)];
    // A piece that is already visible gives no sound or animation, and the index stays where it
    // is.
    if (piece.gameObject().activeSelf()) return;
    if (SoundManager::scr) SoundManager::scr->PlaySound(SoundManager::SoundEffect::GunPiece);
    piece.gameObject().SetActive(true);
    PopIn(piece);
    // The index moves from 0 to 1 to 2 and then stays, so pieces past the third are not reached by
    // this step.
    if (p < kLastPieceShownOneByOne) BaseValues().PieceIndex = p + 1;
}

void Gun::ActivateAllPieces() {
    // The flag makes this a one-time action, so repeated calls don't replay the sound or the
    // swelling.
    if (allActivated) return;
    if (SoundManager::scr) SoundManager::scr->PlaySound(SoundManager::SoundEffect::GunPiece);
    const auto* game = BaseAssets::GameManager::Instance.get();
    // The pieces animate unless a GameManager exists and says otherwise. Without animation the
    // blend shape is set at once to 0, where PopIn would also end.
    const bool animate = !game || game->AnimateWhileAcivatingAll;
    for (const engine::Ref<engine::SkinnedMeshRenderer>& piece : pieces) {
        if (!piece) continue;
        piece->gameObject().SetActive(true);
        if (animate) PopIn(*piece);
        else piece->SetBlendShapeWeight(0, 0);
    }
    allActivated = true;
}

// Swells in from a quarter larger while its blend shape settles, then a small punch.
void Gun::PopIn(engine::SkinnedMeshRenderer& piece) {
    engine::Transform& tr = piece.transform();
    tr.SetLocalScale(tr.localScale() * kPopScale);
    // The target is worked out from the already enlarged scale, which leads back to the original:
    // 2 becomes 2.5, and 2.5 / 1.25 = 2.
    engine::Tween::Scale(tr, tr.localScale() / kPopScale, kPopDuration).SetEase(engine::Ease::InBack);
    // The callbacks run after this method has returned, so they hold a Ref and test it instead of
    // using the reference parameter.
    engine::Ref<engine::SkinnedMeshRenderer> target = &piece;
    engine::Tween::Float(kPopBlendStart, 0, kPopDuration,
                         [target](float w) {
                             if (target) target->SetBlendShapeWeight(0, w);
                         })
        .SetEase(engine::Ease::InBack)
        .SetLink(piece)
        .OnComplete([target] {
            // The punch waits for the blend tween, which lasts as long as the scale tween, so the
            // two don't work on the scale at the same time.
            if (target) engine::Tween::PunchScale(target->transform(), glm::vec3(0.1f), 0.25f, 1, 1);
        });
}
