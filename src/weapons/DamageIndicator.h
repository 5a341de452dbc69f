#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Curve.h"
#include "platform/core/Math.h"

namespace engine {
class Template;
}
class DamageTextScript;

// The level's floating numbers: a fixed set of texts made in advance and reused in turn, so a new number
// takes over the oldest text.
class DamageIndicator : public engine::Component {
public:
    enum class ColorType : int32_t { White = 0, Red = 1, Orange = 2, Yellow = 3, Green = 4, Blue = 5, Purple = 6 };
    struct ColorClass {
        std::string n;
        ColorType colorType = ColorType::White;
        engine::Color color = engine::Color::White();
    };

    static inline DamageIndicator* scr = nullptr;
    uint32_t count = 10;
    engine::Template* prefText = nullptr;
    float speed = 1;
    float spread = 0.5f;
    engine::AnimationCurve moveCurve;
    engine::AnimationCurve scaleCurve;
    std::vector<DamageTextScript*> damageTexts;
    int index = 0;
    std::vector<ColorClass> colors;

    void Show(const glm::vec3& position, const std::string& txt, ColorType color);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Color ColorOf(ColorType type) const;
};
