/*
 * Declares a reusable shot: speed, layers and delay persist between launches, while the damage,
 * the end callback and the estimated target are replaced by each StartMove that has a muzzle.
 */
#pragma once
#include <cstdint>
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/PhysicsTypes.h"

class DistanceChecker;
class HitableChecker;
class IHitable;
class ObjectMover;

// A shot that flies straight from a muzzle to its range and hurts the first hitable thing it touches.
class Projectile : public engine::Component {
public:
    // Filters the launch ray only, not the contacts that HitableChecker reports.
    uint32_t targetLayers = 0;
    float speed = 0;
    float deactivateDelay = 0;
    int _damage = 0;
    engine::Ref<engine::Transform> tr;
    // Called by Deactivate, whether the shot hit something or ran out of range.
    std::function<void(Projectile*)> onHitOrReach;
    engine::Ref<ObjectMover> objectMover;
    engine::Ref<DistanceChecker> distanceChecker;
    engine::Ref<HitableChecker> hitableChecker;
    std::function<void()> StartAction;
    engine::RaycastHit hit;

    // A forecast from the launch ray, not the object really hit; null when the ray found nothing
    // and again after Deactivate.
    engine::SceneObject* EstimatedTarget() const { return estimatedTarget_.get(); }

    void Init();
    void StartMove(engine::Transform* muzzle, int damage, float range, std::function<void()> onStart,
                   std::function<void(Projectile*)> hitOrReach);
    void ProjectileReached();
    void ProjectileHitted(IHitable* hitable);
    void Deactivate();
    void OverrideMovingDirection(const glm::vec3& newDirection);

private:
    void StopAndDeactivateLater();
    engine::Ref<engine::SceneObject> estimatedTarget_;
};
