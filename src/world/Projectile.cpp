/*
 * Runs a shot from launch to retirement. Init caches the helper components that StartMove relies
 * on, so it has to come first. StartMove places the object at the muzzle, starts the mover and the
 * distance check, and casts a ray for a likely target. Reaching the range and touching something
 * both stop the mover and schedule Deactivate, which hides the object and passes the projectile to
 * the callback.
 */
#include "world/Projectile.h"

#include "platform/content/Registry.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsSystem.h"
#include "weapons/IHitable.h"
#include "world/DistanceChecker.h"
#include "world/HitableChecker.h"
#include "world/ObjectMover.h"

ENGINE_COMPONENT(Projectile, "Projectile") {
    t.Field("targetLayers", &Projectile::targetLayers)
        .Field("speed", &Projectile::speed)
        .Field("deactivateDelay", &Projectile::deactivateDelay)
        .Field("_damage", &Projectile::_damage)
        .Method("Init", &Projectile::Init)
        .Method("Deactivate", &Projectile::Deactivate);
}

void Projectile::Init() {
    gameObject().SetActive(false);
    tr = &transform();
    objectMover = GetComponent<ObjectMover>();
    distanceChecker = GetComponent<DistanceChecker>();
    hitableChecker = GetComponent<HitableChecker>();
    // Registered here and not in StartMove, so that a reused projectile does not add a listener
    // with every shot.
    if (hitableChecker) hitableChecker->Activate(this, &Projectile::ProjectileHitted);
}

void Projectile::StartMove(engine::Transform* muzzle, int damage, float range, std::function<void()> onStart,
                           std::function<void(Projectile*)> hitOrReach) {
    if (!muzzle) return;
    _damage = damage;
    onHitOrReach = std::move(hitOrReach);
    const glm::vec3 origin = muzzle->position(), forward = muzzle->forward();
    transform().SetPositionAndRotation(origin, muzzle->rotation());
    if (objectMover) objectMover->StartMove(&transform(), forward, speed);
    if (distanceChecker) distanceChecker->StartChecking(&transform(), origin, range, [this] { ProjectileReached(); });
    hit = {};
    estimatedTarget_ = nullptr;
    auto& physics = engine::Engine::Get().System<engine::PhysicsSystem>();
    // The ray goes one unit past the range: a range of 20 is searched up to 21.
    if (physics.Raycast(origin, forward, hit, range + 1, targetLayers)) estimatedTarget_ = hit.gameObject();
    gameObject().SetActive(true);
    // StartAction stays set from shot to shot, while onStart belongs to this launch alone.
    if (StartAction) StartAction();
    if (onStart) onStart();
}

void Projectile::StopAndDeactivateLater() {
    if (objectMover) objectMover->Stop();
    Invoke(&Projectile::Deactivate, deactivateDelay);
}

void Projectile::ProjectileReached() { StopAndDeactivateLater(); }

void Projectile::ProjectileHitted(IHitable* hitable) {
    StopAndDeactivateLater();
    // A null hitable means something without an IHitable was touched: the shot ends but deals no
    // damage.
    if (hitable) hitable->OnHit(static_cast<float>(_damage));
}

void Projectile::Deactivate() {
    estimatedTarget_ = nullptr;
    gameObject().SetActive(false);
    // Comes last, so the callback receives a projectile that is already hidden.
    if (onHitOrReach) onHitOrReach(this);
}

void Projectile::OverrideMovingDirection(const glm::vec3& newDirection) {
    // Redirects only the mover; the distance check and the estimated target stay as StartMove set
    // them.
    if (objectMover) objectMover->StartMove(&transform(), newDirection, speed);
}
