#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Text;
}
class ScaleAnimation;

// The "+" counter beside the evolution bar: the sum of the evolution gained since it last hid, hidden again
// `showTime` seconds after the last gain.
class EvolutionBulletCounter : public engine::Component {
public:
    static inline engine::Ref<EvolutionBulletCounter> Instance;

    float showTime = 1;
    engine::Ref<engine::Text> textMesh;
    engine::Ref<ScaleAnimation> scaleUp;
    engine::Ref<ScaleAnimation> scaleDown;
    bool countdown = false;
    float timer = 0;
    float currentValue = 0;

    void AddValue(float value);

    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    void Hide();
};
