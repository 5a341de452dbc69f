#pragma once
#include "platform/core/Component.h"

// Keeps a small world-space canvas upright whatever its parents do.
class CanvasRotator : public engine::Component {
public:
    void OnLateUpdate() override;
};
