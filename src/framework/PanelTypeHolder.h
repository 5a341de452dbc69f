#pragma once
#include "platform/core/Component.h"

namespace BaseAssets {

enum class PanelType { menu = 0, game = 1, win = 2, lose = 3, settings = 4, stats = 5, dev = 6, alwaysOpen = 7 };

// Marks the root object of an interface panel with its type.
class PanelTypeHolder : public engine::Component {
public:
    PanelType panelType = PanelType::menu;
};

}  // namespace BaseAssets
