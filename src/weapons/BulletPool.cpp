/*
 * Keeps the level's stock of idle bullets. On creation the component publishes itself as Instance,
 * sets the collision rules for bullets and fills the `bullets` list through BA; GetBullet and
 * PutBullet then work on that same list. Both filling and getting need a template whose root
 * carries a Bullet.
 */
#include "weapons/BulletPool.h"

#include "framework/BA.h"
#include "platform/content/Registry.h"
#include "platform/content/Template.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsSystem.h"
#include "weapons/Bullet.h"

using BaseAssets::BA;

ENGINE_COMPONENT(BulletPool, "BulletPool") {
    t.Field("bulletTemplate", &BulletPool::bulletTemplate).Field("poolCount", &BulletPool::poolCount);
}

namespace {
// Bullets fly through one another and through the runner who fires them.
void IgnoreFriendlyLayers() {
    const int bullet = engine::Layers::NameToLayer("Bullet");
    // A negative index means there is no such layer. Without "Player" the bullets still ignore one
    // another.
    if (bullet < 0) return;
    engine::Physics().IgnoreLayerCollision(bullet, bullet);
    if (const int player = engine::Layers::NameToLayer("Player"); player >= 0)
        engine::Physics().IgnoreLayerCollision(bullet, player);
}
}  // namespace

void BulletPool::OnCreate() {
    Instance = this;
    IgnoreFriendlyLayers();
    pool = engine::SceneObject::Create("BULLET_POOL", &transform());
    const Bullet* prototype = Prototype();
    if (!prototype) {
        engine::Log::Error("BulletPool: the bullet template has no Bullet");
        return;
    }
    BA::CreatePool<Bullet>(prototype, poolCount, pool, bullets, [this](Bullet* b) { InitBullet(b); });
}

void BulletPool::OnDestroy() {
    // Another pool may have taken over Instance by now, and its entry must stay.
    if (Instance.get() == this) Instance = nullptr;
}

const Bullet* BulletPool::Prototype() const {
    return bulletTemplate && bulletTemplate->root() ? bulletTemplate->root()->GetComponent<Bullet>() : nullptr;
}

// Null when the template has no Bullet, so callers must check. The set-up callback is the same one
// OnCreate uses for the bullets made in advance.
Bullet* BulletPool::GetBullet() {
    const Bullet* prototype = Prototype();
    if (!prototype) return nullptr;
    return BA::GetPoolObjectSafe<Bullet>(prototype, pool, bullets, [this](Bullet* b) { InitBullet(b); });
}

void BulletPool::PutBullet(Bullet* bullet) { BA::PutPoolObject(bullet, bullets); }

void BulletPool::InitBullet(Bullet* bullet) { bullet->Init(); }
