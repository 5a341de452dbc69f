#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/content/Asset.h"
#include "platform/core/Math.h"
#include "platform/render/Font.h"
#include "platform/ui/Text.h"

// A shared text style that TextScript applies to plain interface texts.
class TextSettings : public engine::Asset {
public:
    engine::Font* font = nullptr;  // null: the default font
    engine::FontStyle fontStyle = engine::FontStyle::Normal;
    int32_t fontSize = 36;
    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter;
    engine::HorizontalWrapMode horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    engine::VerticalWrapMode verticalOverflow = engine::VerticalWrapMode::Overflow;
    engine::Color color = engine::Color::White();
    bool outline = true;
    bool shadow = true;
    engine::Color shadowColor{0.12f, 0.12f, 0.16f, 1};  // used by both effects
    glm::vec3 scale{1};

    // A style that comes into use or was changed restyles every TextScript in the loaded scenes.
    void OnLoaded() override { Restyle(); }
    void Restyle() const;
};
