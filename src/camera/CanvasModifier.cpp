/*
 * Points a canvas at the main camera and sets up its scaler once, at creation, choosing the side
 * to match from the aspect ratio.
 */
#include "camera/CanvasModifier.h"

#include <cmath>

#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"

ENGINE_COMPONENT(CanvasModifier, "CanvasModifier") {}

// Rounding down to tenths makes ratios below about 0.6 match the width: 9:16 is 0.5625, becomes
// 0.5 and gives 0, while 3:4 becomes 0.7 and gives 1.
float CanvasModifier::MatchFor(float aspect) { return std::floor(aspect * 10) / 10 <= 0.5f ? 0.0f : 1.0f; }

void CanvasModifier::OnCreate() {
    engine::Camera* main = engine::Camera::main();
    if (auto* canvas = GetComponent<engine::Canvas>(); canvas && main) canvas->worldCamera = main;
    auto* scaler = GetComponent<engine::CanvasScaler>();
    if (!scaler) return;
    scaler->uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
    scaler->screenMatchMode = engine::ScreenMatchMode::MatchWidthOrHeight;
    scaler->referenceResolution = {720, 1280};
    scaler->matchWidthOrHeight = MatchFor(main ? main->aspect() : engine::Screen::aspect());
}
