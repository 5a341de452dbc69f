#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "weapons/ICollectable.h"
#include "weapons/IDamageable.h"

namespace engine {
class Rigidbody;
class SceneObject;
class Text;
class Transform;
}  // namespace engine
class Ammo;
class BandLocator;
class BulletShell;
class CurveMover;
class FlyToTarget;

// A bullet standing on the road with a value. Shots raise the value up to the level's cap; the runner's
// touch collects it onto the band. A negative bullet stands on a tower until shots lift it to 0.
class CollectableBullet : public engine::Component, public IDamageable, public ICollectable {
public:
    float _value = 0;
    float _startValue = 0;
    engine::Ref<engine::Text> _textMesh;
    engine::Ref<engine::Rigidbody> pivotRb;
    engine::Ref<engine::SceneObject> solidTower;
    engine::Ref<engine::SceneObject> piecedTower;  // inactive until the tower breaks
    float towerHeight = 0;
    bool collected = false;
    bool located = false;

    float Value() const { return _value; }
    const std::vector<engine::Ref<BulletShell>>& Shells() const { return _shells; }

    void Collect() override;
    void TakeDamage(float damage) override;
    void SetValue(float value);
    void Locate(engine::Transform* target, Ammo* ammo);
    void StartFlying(float delay);
    BulletShell* ChooseRightVisual(float value, bool activateRightOne);
    void TowerCheck(bool manuelChange);
    // A change of the template's values: looks up the shells again and shows value and tower.
    void Refresh();

    void OnCreate() override;

private:
    void FindParts();
    void AddToMagazine(engine::SceneObject* gameObject);
    engine::Routine FlyAfter(float delay);

    std::vector<engine::Ref<BulletShell>> _shells;
    engine::Ref<BandLocator> _bandLocator;
    engine::Ref<CurveMover> _curveMover;
    engine::Ref<FlyToTarget> _flyToTarget;
};
