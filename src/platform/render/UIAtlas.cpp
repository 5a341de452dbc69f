/*
 * Packs images into shelves, left to right and then at growing y, in one byte buffer. Allocate
 * finds a place in pixels, Write fills it, and Grow doubles the height when there is no room left.
 */
#include "platform/render/UIAtlas.h"

#include <algorithm>
#include <cstring>

namespace engine {

UIAtlas& UIAtlas::Get() {
    static UIAtlas atlas;
    return atlas;
}

UIAtlas::UIAtlas() : pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0) {}

bool UIAtlas::Allocate(int w, int h, int& x, int& y) {
    constexpr int gap = 1;
    if (w + 2 * gap > width_) return false;
    for (;;) {
        if (shelfX_ + w + gap > width_) {  // next shelf
            shelfY_ += shelfHeight_ + gap;
            shelfX_ = gap;
            shelfHeight_ = 0;
        }
        if (shelfY_ + h + gap <= height_) break;
        if (height_ >= kMaxSize) return false;
        Grow();
    }
    // The first image, if 4 x 4, lands at (1, 1), and the next one on that shelf at x = 6.
    x = shelfX_;
    y = shelfY_;
    shelfX_ += w + gap;
    shelfHeight_ = std::max(shelfHeight_, h);
    return true;
}

void UIAtlas::Grow() {
    // Only the height changes, so rows keep their offsets and old pixel positions stay valid;
    // texture coordinates do not, hence the new generation.
    height_ *= 2;
    pixels_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0);
    ++generation_;
    ++version_;
}

void UIAtlas::Write(int x, int y, int w, int h, const uint8_t* values) {
    for (int row = 0; row < h; ++row)
        std::memcpy(&pixels_[static_cast<size_t>(y + row) * static_cast<size_t>(width_) + static_cast<size_t>(x)],
                    values + static_cast<size_t>(row) * static_cast<size_t>(w), static_cast<size_t>(w));
    ++version_;
}

glm::vec2 UIAtlas::SolidUV() {
    if (!hasSolid_) {
        int x = 0, y = 0;
        if (Allocate(4, 4, x, y)) {
            const std::vector<uint8_t> full(16, 255);
            Write(x, y, 4, 4, full.data());
            solid_ = {x, y};
            hasSolid_ = true;
        }
    }
    // Worked out anew on each call, as growth moves the coordinate.
    return ToUV(static_cast<float>(solid_.x) + 2.0f, static_cast<float>(solid_.y) + 2.0f);
}

}  // namespace engine
