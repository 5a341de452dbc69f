#pragma once
#include "platform/core/Component.h"
#include "platform/render/Geometry.h"

namespace engine {
class RectTransform;
}

// Keeps a full-screen panel inside the screen's safe area (clear of notches and rounded corners). It fits
// once when the panel comes up and then switches itself off; a later change of the safe area is not followed.
class PanelSafeArea : public engine::Component {
public:
    engine::RectTransform* Panel = nullptr;
    engine::Rect LastSafeArea{};

    void Init();

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
};
