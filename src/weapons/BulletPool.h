#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class SceneObject;
class Template;
}  // namespace engine
class Bullet;

// The level's idle bullets, made in advance and on demand when all are flying.
class BulletPool : public engine::Component {
public:
    static inline engine::Ref<BulletPool> Instance;

    engine::Template* bulletTemplate = nullptr;
    int poolCount = 0;
    std::vector<Bullet*> bullets;  // idle
    engine::SceneObject* pool = nullptr;

    Bullet* GetBullet();
    void PutBullet(Bullet* bullet);
    void InitBullet(Bullet* bullet);

    void OnCreate() override;
    void OnDestroy() override;

private:
    const Bullet* Prototype() const;
};
