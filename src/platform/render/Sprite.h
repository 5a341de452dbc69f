#pragma once
#include <memory>

#include "platform/content/Asset.h"
#include "platform/core/Math.h"
#include "platform/render/AssetPtr.h"
#include "platform/render/Geometry.h"
#include "platform/render/Texture.h"

namespace engine {

// Shapes drawn as distance fields in the interface atlas: crisp at any size and tintable.
enum class SpriteShape {
    None,
    Square,
    RoundedRect,
    Circle,
    Ring,
    Triangle,
    Diamond,
    Star,
    Heart,
    Plus,
    Cross,
    Check,
    Arrow
};

// A picture for interface images: a procedural shape, or a part of a texture (a PNG).
class Sprite : public Asset {
public:
    SpriteShape shape = SpriteShape::None;
    int resolution = 64;        // pixels across a shape
    float cornerRadius = 0.4f;  // rounded rectangles: radius as a fraction of half the size
    std::shared_ptr<Texture> texture;
    Rect textureRect;     // pixels of `texture`; empty: all of it
    glm::vec4 border{0};  // slicing borders in pixels: left, bottom, right, top
    float pixelsPerUnit = 100;
    Color color = Color::White();  // the picture's own colour, multiplied with the image's (a greyed-out variant)

    void OnLoaded() override;

    bool usesAtlas() const { return shape != SpriteShape::None; }
    // Size in pixels (of the shape or of its texture rectangle).
    glm::vec2 size() const;
    // Texture coordinates of the picture: min (x, y), max (z, w), in the atlas or the texture.
    glm::vec4 uvRect();

    static constexpr int kSpread = 4;  // shapes' distance range in pixels either side of the outline

    // The built-in shapes; a rounded rectangle comes with borders for slicing.
    static Sprite* Builtin(SpriteShape shape);

private:
    void Bake();
    bool baked_ = false;
    uint64_t atlasGeneration_ = 0;
    Rect atlasRect_;
    glm::vec4 uv_{0, 0, 1, 1};
};

}  // namespace engine
