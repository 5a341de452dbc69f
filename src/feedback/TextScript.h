#pragma once
#include <string>

#include "feedback/TextSettings.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

// Gives the text on its object the look of a TextSettings style: font, size, colour, an outline and a
// drop shadow that grow with the font size.
class TextScript : public engine::Component {
public:
    TextSettings* textData = nullptr;
    engine::Ref<engine::Text> text;  // the text on this object, found when not set

    void Init();
    void SetText(const std::string& value);

    void OnCreate() override { Init(); }
    void OnEnable() override { Init(); }
};
