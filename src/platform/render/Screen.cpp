#include "platform/render/Screen.h"

#include <algorithm>

namespace engine {

Rect Screen::safeArea() {
    const Rect full(0, 0, static_cast<float>(width_), static_cast<float>(height_));
    if (!hasSafeArea_) return full;
    // A safe area set for another screen size is kept inside this one.
    const float x = std::clamp(safeArea_.x, 0.0f, full.width);
    const float y = std::clamp(safeArea_.y, 0.0f, full.height);
    return Rect(x, y, std::clamp(safeArea_.width, 0.0f, full.width - x), std::clamp(safeArea_.height, 0.0f, full.height - y));
}

void Screen::SetSize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

void Screen::SetSafeArea(const Rect& area) {
    safeArea_ = area;
    hasSafeArea_ = true;
}

}  // namespace engine
