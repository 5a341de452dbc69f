#pragma once
#include "platform/core/Component.h"

// Fits an interface canvas to the screen: scaled against 720 x 1280, matching the width on phones as
// narrow as 9:16 or narrower and the height on wider screens, so nothing is cut at either side.
class CanvasModifier : public engine::Component {
public:
    // 0 (match width) or 1 (match height) for a screen of this width-to-height ratio.
    static float MatchFor(float aspect);

    void OnCreate() override;
};
