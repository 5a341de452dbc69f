#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Image;
class Slider;
}  // namespace engine

// The evolution bar's fill: how far the weapon has come from its model's threshold towards the next one.
class EvolutionFill : public engine::Component {
public:
    engine::Ref<engine::Image> _fillImage;
    engine::Ref<engine::Image> fill;
    engine::Ref<engine::Slider> slider;

    // 1 on the last model; not clamped, so evolution past the next threshold reads above 1.
    static float Fraction();
    void UpdateFill();

    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Routine FirstFill();
    void Subscribe();
    bool subscribed_ = false;
};
