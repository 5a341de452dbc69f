#pragma once
#include "platform/core/Component.h"

// Keeps a small world-space canvas upright whatever its parents do; on a mirrored magazine it mirrors
// itself back so its texts read the right way round.
class CanvasRotator : public engine::Component {
public:
    void OnCreate() override;
    void OnLateUpdate() override;
};
