#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine
class BulletShell;
class IDamageable;

// A pooled bullet: flies straight in the physics step until it touches something damageable or has
// travelled its range, then retires and goes back to the pool a moment later.
class Bullet : public engine::Component {
public:
    static constexpr float kReturnDelay = 0.25f;

    void Init();
    void Fly(const glm::vec3& shootPosition, float shootAngle, float gunDamage, float bulletValue, float speed,
             float range);

    bool Flying() const { return _fly; }
    float Damage() const { return _damage; }
    float FlightRange() const { return _range; }
    BulletShell* Shell() const { return _shell; }

    void OnFixedUpdate() override;
    void OnUpdate() override;
    void OnTriggerEnter(engine::Collider* other) override;

private:
    BulletShell* ChooseRightVisual(float value) const;
    void Deactivate(const char* reason);
    void Delay();

    engine::Transform* tr = nullptr;
    std::vector<BulletShell*> _shells;
    BulletShell* _shell = nullptr;
    float _damage = 0;
    float _speed = 0;
    float _range = 0;
    bool _fly = false;
    glm::vec3 _shootPosition{0};
    float _distance = 0;
    float _returnIn = -1;  // seconds until the bullet goes back to the pool; negative: not scheduled
    std::vector<IDamageable*> hits_;
};
