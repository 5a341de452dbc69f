#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Text;
class Animator;
class SceneObject;
}  // namespace engine
class CollectableMoney;
class HealthScript;

// A crate on the road: shows its health, dents as it is shot and breaks into pieces and a coin.
class Case : public engine::Component {
public:
    int reward = 0;
    engine::Ref<engine::Text> textMesh;
    engine::Ref<CollectableMoney> money;
    engine::Ref<engine::SceneObject> breaked;
    engine::Ref<HealthScript> healthScript;
    engine::Animator* animator = nullptr;

    void OnStart() override;
    void OnDestroy() override;
    void Break();

private:
    void OnDamaged(float health, float damage, float percent);
};
