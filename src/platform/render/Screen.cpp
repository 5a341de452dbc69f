/*
 * Keeps the picture size valid and works out rectangles inside it.
 */
#include "platform/render/Screen.h"

#include <algorithm>
#include <cmath>

namespace engine {

Rect Screen::safeArea() {
    const Rect full(0, 0, static_cast<float>(width_), static_cast<float>(height_));
    if (!hasSafeArea_) return full;
    // A safe area set for another screen size is kept inside this one.
    const float x = std::clamp(safeArea_.x, 0.0f, full.width);
    const float y = std::clamp(safeArea_.y, 0.0f, full.height);
    // The size is limited to what remains beyond the clamped corner, so the rectangle can't reach
    // past the screen.
    return Rect(x, y, std::clamp(safeArea_.width, 0.0f, full.width - x),
                std::clamp(safeArea_.height, 0.0f, full.height - y));
}

void Screen::SetSize(int width, int height) {
    // At least one pixel, so dividing by the size is possible.
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

Rect Screen::FitAspect(int width, int height, float minAspect, float maxAspect) {
    float w = static_cast<float>(std::max(1, width)), h = static_cast<float>(std::max(1, height));
    const float aspect = w / h;
    // Too wide trims the width, too narrow the height: 1920 x 1080 with a maximum of 0.75 gives
    // 810 x 1080 at x = 555.
    if (maxAspect > 0 && aspect > maxAspect) w = std::round(h * maxAspect);
    else if (minAspect > 0 && aspect < minAspect) h = std::round(w / minAspect);
    return Rect(std::floor((static_cast<float>(std::max(1, width)) - w) / 2),
                std::floor((static_cast<float>(std::max(1, height)) - h) / 2), w, h);
}

void Screen::SetSafeArea(const Rect& area) {
    safeArea_ = area;
    hasSafeArea_ = true;
}

}  // namespace engine
