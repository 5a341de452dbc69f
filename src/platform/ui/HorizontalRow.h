#pragma once
#include "platform/core/Component.h"
#include "platform/ui/Graphic.h"

namespace engine {

// Lays its active children out side by side, centred on the row, `spacing` apart.
class HorizontalRow : public Component, public ILayoutController {
public:
    float spacing = 10;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateLayout() override;
};

}  // namespace engine
