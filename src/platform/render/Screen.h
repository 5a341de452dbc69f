#pragma once
#include "platform/render/Geometry.h"

namespace engine {

// The size of the drawing surface in pixels and the part of it clear of notches and rounded corners.
// The front end sets the size (720 x 1280 until then); the safe area is the whole screen unless set.
class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static float aspect() { return height_ > 0 ? static_cast<float>(width_) / static_cast<float>(height_) : 1.0f; }
    static Rect safeArea();
    static float dpi() { return dpi_; }

    static void SetSize(int width, int height);
    static void SetSafeArea(const Rect& area);
    static void ClearSafeArea() { hasSafeArea_ = false; }
    static void SetDpi(float dpi) { dpi_ = dpi; }

private:
    static inline int width_ = 720, height_ = 1280;
    static inline float dpi_ = 160;
    static inline bool hasSafeArea_ = false;
    static inline Rect safeArea_{};
};

}  // namespace engine
