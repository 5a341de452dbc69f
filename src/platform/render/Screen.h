#pragma once
#include "platform/render/Geometry.h"

namespace engine {

// The size of the game's picture in pixels and the part of it clear of notches and rounded corners.
// The front end sets the size (720 x 1280 until then); the safe area is the whole screen unless set. The
// picture may fill only part of the drawing surface (bars beside a portrait game in a wide window): `originX`
// and `originY` place its lower-left corner there.
class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static int originX() { return originX_; }
    static int originY() { return originY_; }
    static float aspect() { return height_ > 0 ? static_cast<float>(width_) / static_cast<float>(height_) : 1.0f; }
    static Rect safeArea();
    static float dpi() { return dpi_; }

    static void SetSize(int width, int height);
    static void SetOrigin(int x, int y) { originX_ = x, originY_ = y; }
    // The largest rectangle, centred in a surface of `width` x `height`, whose width / height lies between
    // `minAspect` and `maxAspect`; the whole surface when it already does (or when the bounds are 0).
    static Rect FitAspect(int width, int height, float minAspect, float maxAspect);
    static void SetSafeArea(const Rect& area);
    static void ClearSafeArea() { hasSafeArea_ = false; }
    static void SetDpi(float dpi) { dpi_ = dpi; }

private:
    static inline int width_ = 720, height_ = 1280;
    static inline int originX_ = 0, originY_ = 0;
    static inline float dpi_ = 160;
    static inline bool hasSafeArea_ = false;
    static inline Rect safeArea_{};
};

}  // namespace engine
