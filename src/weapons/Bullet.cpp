#include "weapons/Bullet.h"

#include "feedback/ParticleManager.h"
#include "feedback/SoundManager.h"
#include "platform/content/Registry.h"
#include "platform/core/EventStream.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "weapons/BulletPool.h"
#include "weapons/BulletShell.h"
#include "weapons/IDamageable.h"

ENGINE_COMPONENT(Bullet, "Bullet") {}

void Bullet::Init() {
    tr = &transform();
    _shells = GetComponentsInChildren<BulletShell>(true);
    for (BulletShell* shell : _shells) shell->Init();
    hits_.reserve(4);  // made with the pool, so a first hit in the run allocates nothing
    gameObject().SetActive(false);
}

BulletShell* Bullet::ChooseRightVisual(float value) const {
    if (_shells.empty()) return nullptr;
    if (value < 0) return _shells.front();
    for (BulletShell* shell : _shells)
        if (shell->InsideRange(value)) return shell;
    return _shells.back();
}

// The gun damage strengthens the bullet and lengthens its flight as well.
void Bullet::Fly(const glm::vec3& shootPosition, float shootAngle, float gunDamage, float bulletValue, float speed,
                 float range) {
    _shell = ChooseRightVisual(bulletValue);
    tr->SetPosition(shootPosition);
    tr->SetEulerAngles(glm::vec3(0, shootAngle, 0));
    _shootPosition = shootPosition;
    _damage = gunDamage + bulletValue;
    _speed = speed;
    _range = gunDamage + range;
    _distance = 0;
    _fly = true;
    gameObject().SetActive(true);
    if (_shell) _shell->Activate(false);
}

void Bullet::OnFixedUpdate() {
    if (!_fly) return;
    tr->SetPosition(tr->position() + tr->forward() * (_speed * engine::Time::fixedDeltaTime()));
    _distance = glm::distance(_shootPosition, tr->position());
    if (_distance > _range) Deactivate("range");
}

// A retired bullet still shows its trigger until it returns; contacts then are ignored.
void Bullet::OnTriggerEnter(engine::Collider* other) {
    if (!_fly || !other) return;
    hits_.clear();
    other->gameObject().GetComponents<IDamageable>(hits_);
    if (hits_.empty()) return;
    for (IDamageable* damageable : hits_) damageable->TakeDamage(_damage);
    if (ParticleManager::scr)
        ParticleManager::scr->PlayParticle(ParticleManager::ParticleType::BulletHit, tr->position());
    Deactivate("hit");
}

void Bullet::Deactivate(const char* reason) {
    if (SoundManager::scr) SoundManager::scr->PlaySound(SoundManager::SoundEffect::Hit);
    _fly = false;
    if (_shell) _shell->Deactivate(false);
    _returnIn = kReturnDelay;
    engine::EventStream::Emit("bullet_end", {{"reason", reason}});
}

// The return delay counts down here rather than through a delayed call, so a retiring bullet costs no
// allocation.
void Bullet::OnUpdate() {
    if (_returnIn < 0) return;
    _returnIn -= engine::Time::deltaTime();
    if (_returnIn <= 0) Delay();
}

void Bullet::Delay() {
    _returnIn = -1;
    gameObject().SetActive(false);
    if (BulletPool::Instance) BulletPool::Instance->PutBullet(this);
}
