#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Animation;
class Rigidbody;
}  // namespace engine

// After a delay, shrinks its object to nothing over the shrink time and hides it.
class DisappearAfter : public engine::Component {
public:
    bool runOnEnable = true;
    float delay = 2;
    bool childsHasRigidbody = false;
    float shrinkTime = 0.25f;
    bool running = false;
    engine::Ref<engine::Transform> tr;
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::Animation> anim;
    float t = 0;
    float e = 0;
    glm::vec3 startScale{1};

    // Ignored while a run is under way.
    void Run(float runDelay);
    void Run(float runDelay, float runShrinkTime);
    void Run(float runDelay, float runShrinkTime, bool childBodies);

    void OnStart() override;

private:
    engine::Routine Disappear(float runDelay, float runShrinkTime, bool childBodies);
    void BeginShrinking(bool childBodies);
    void Hide();
};
