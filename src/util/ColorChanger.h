#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/Renderer.h"

// Fades the colour of its renderers' own material instances from _startColor to _targetColor, completing
// in 1 / speed seconds, through the scene's LerpHandler (which stops just before reaching the target).
class ColorChanger : public engine::Component {
public:
    bool changeAtStart = false;
    bool getChildren = false;  // take the renderers of the active children when first enabled
    float speed = 1;
    std::vector<engine::Ref<engine::Renderer>> renderers;
    engine::Color _startColor = engine::Color::White();
    engine::Color _targetColor = engine::Color::White();

    void StartChanging() { StartChanging(speed); }
    void StartChanging(float changeSpeed);
    void StartChanging(const engine::Color& startColor, const engine::Color& targetColor, float changeSpeed);
    void OnValueChange(float v);

    void OnEnable() override;

private:
    bool enabledBefore_ = false;
};
