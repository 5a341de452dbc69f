#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Collider;
class Rigidbody;
class SceneObject;
}  // namespace engine
class FlyToTargetList;
class ForceScript;
class ScaleAnimation;

// A pickup of evolution: released from a target or tower, it drops with a push, then flies through the
// evolution bar's two points and adds `evolutionValue` to the weapon on arrival.
class EvolutionBullet : public engine::Component {
public:
    float evolutionValue = 1;
    engine::Ref<engine::Rigidbody> _rb;
    engine::Ref<engine::Collider> _col;
    engine::Ref<ScaleAnimation> _scaleAnimation;
    engine::Ref<FlyToTargetList> _flyToTargetList;
    engine::Ref<ForceScript> _forceScript;
    float extraForce = 0;
    float directionMultiplier = 0;
    bool collected = false;

    // Drops now and flies after `delay` seconds.
    void Collect(float delay);
    // Drops after `dropDelay` with `force` added to its push, sideways by `direction`; flies after `flyDelay`.
    void Collect(float force, float gravity, float dropDelay, float flyDelay, float direction);
    void Pop();

    void OnCreate() override;

private:
    bool Release();
    void Drop();
    void Fly();
    void PrePointReached(engine::SceneObject* obj);
    void OnReach(engine::SceneObject* obj);
};
