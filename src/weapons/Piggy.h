#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Animation;
class SceneObject;
class SplineFollower;
}  // namespace engine
class CollectableMoney;
class HealthScript;

// A piggy bank that starts rolling along its path at the first hit and breaks into pieces and a coin.
class Piggy : public engine::Component {
public:
    float health = 10;
    float rollSpeed = 1;
    int reward = 0;
    engine::Ref<CollectableMoney> collectableMoney;
    engine::Ref<engine::SceneObject> pieced;
    engine::Ref<engine::SplineFollower> follower;
    engine::Ref<HealthScript> healthScript;
    engine::Animation* anim = nullptr;
    bool rollStarted = false;

    void OnStart() override;
    void OnDestroy() override;
    void Break();

private:
    void StartRolling(float health, float damage, float percent);
    void StopRolling();
};
