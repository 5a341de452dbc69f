#pragma once
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// A sprite (or a plain rectangle without one) in its rectangle: stretched, sliced at the sprite's borders
// so that corners keep their size, or filled up to `fillAmount`.
// Fill origins: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial 0 bottom, 1 right, 2 top, 3 left.
class Image : public Graphic {
public:
    Sprite* sprite = nullptr;
    ImageType type = ImageType::Simple;  // content field "imageType"
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool preserveAspect = false;
    float pixelsPerUnitMultiplier = 1;  // sliced: larger values give smaller corners

protected:
    void PopulateMesh(UIMesh& mesh, const Rect& rect) override;

private:
    void Simple(UIMesh& mesh, const Rect& r, const glm::vec4& uv, uint32_t color, float mode);
    void Sliced(UIMesh& mesh, const Rect& r, const glm::vec4& uv, uint32_t color, float mode);
    void Filled(UIMesh& mesh, const Rect& r, const glm::vec4& uv, uint32_t color, float mode);
    std::vector<float> angles_;
    std::vector<glm::vec2> points_, uvs_;
};

}  // namespace engine
