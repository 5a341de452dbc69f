/*
 * Describes sprites to the content system and supplies their size and texture coordinates. Sprites
 * that use the atlas are drawn from a formula: the first uvRect call bakes the shape's signed
 * distance into the shared UIAtlas, and later calls reuse the coordinates until the atlas
 * generation changes. Other sprites take their coordinates from their texture and textureRect.
 */
#include "platform/render/Sprite.h"

#include <cmath>
#include <map>
#include <vector>

#include "platform/content/Registry.h"
#include "platform/render/UIAtlas.h"

namespace engine {

ENGINE_ENUM(SpriteShape, {{"None", SpriteShape::None},
                          {"Square", SpriteShape::Square},
                          {"RoundedRect", SpriteShape::RoundedRect},
                          {"Circle", SpriteShape::Circle},
                          {"Ring", SpriteShape::Ring},
                          {"Triangle", SpriteShape::Triangle},
                          {"Diamond", SpriteShape::Diamond},
                          {"Star", SpriteShape::Star},
                          {"Heart", SpriteShape::Heart},
                          {"Plus", SpriteShape::Plus},
                          {"Cross", SpriteShape::Cross},
                          {"Check", SpriteShape::Check},
                          {"Arrow", SpriteShape::Arrow}});

ENGINE_ASSET(Sprite, "Sprite") {
    t.Field("shape", &Sprite::shape)
        .Field("resolution", &Sprite::resolution)
        .Field("cornerRadius", &Sprite::cornerRadius)
        .Field("texture", &Sprite::texture)
        .Field("textureRect", &Sprite::textureRect)
        .Field("border", &Sprite::border)
        .Field("pixelsPerUnit", &Sprite::pixelsPerUnit)
        .Field("color", &Sprite::color);
}

namespace {
using glm::vec2;

// The first term measures outside the box, the second inside, where it is negative; one of them is
// zero. For a half size of 1, the point (0.5, 0) gives -0.5.
float Box(vec2 p, vec2 half) {
    const vec2 d = glm::abs(p) - half;
    return glm::length(glm::max(d, vec2(0))) + std::min(std::max(d.x, d.y), 0.0f);
}
float Segment(vec2 p, vec2 a, vec2 b, float r) {
    const vec2 pa = p - a, ba = b - a;
    // Clamping to the ends gives the stroke round caps. The two end points must differ, as their
    // squared distance is the divisor.
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - r;
}
float Triangle(vec2 p) {  // equilateral, pointing up, centred in the unit box
    const float k = std::sqrt(3.0f), r = 0.95f;
    p.y += 0.27f;
    p.x = std::abs(p.x) - r;
    p.y = p.y + r / k;
    // The mirror in x and this fold bring the point in front of the bottom edge, so only that edge
    // has to be measured.
    if (p.x + k * p.y > 0) p = vec2(p.x - k * p.y, -k * p.x - p.y) / 2.0f;
    p.x -= std::clamp(p.x, -2 * r, 0.0f);
    return -glm::length(p) * (p.y < 0 ? -1.0f : 1.0f);
}
float Star(vec2 p, float r, float rf) {  // five points
    const vec2 k1(0.809016994f, -0.587785252f), k2(-k1.x, k1.y);
    p.x = std::abs(p.x);
    // Mirroring in x and across two more axes folds all five points onto one edge. `rf` sets how
    // deep the notches between the points go, and the cross product below tells inside from
    // outside.
    p -= 2.0f * std::max(glm::dot(k1, p), 0.0f) * k1;
    p -= 2.0f * std::max(glm::dot(k2, p), 0.0f) * k2;
    p.x = std::abs(p.x);
    p.y -= r;
    const vec2 ba = rf * vec2(-k1.y, k1.x) - vec2(0, 1);
    const float h = std::clamp(glm::dot(p, ba) / glm::dot(ba, ba), 0.0f, r);
    return glm::length(p - ba * h) * ((p.y * ba.x - p.x * ba.y) < 0 ? -1.0f : 1.0f);
}
float Heart(vec2 p) {  // point at the bottom
    constexpr float scale = 0.58f;
    vec2 q = (p + vec2(0, 0.95f)) * scale;
    q.x = std::abs(q.x);
    float d;
    // Above this line the outline is the round lobe, a circle about (0.25, 0.75); below it, the
    // nearer of the top notch and the straight side counts.
    if (q.y + q.x > 1.0f) {
        d = glm::length(q - vec2(0.25f, 0.75f)) - std::sqrt(2.0f) / 4.0f;
    } else {
        const vec2 a = q - vec2(0, 1), b = q - 0.5f * std::max(q.x + q.y, 0.0f);
        d = std::sqrt(std::min(glm::dot(a, a), glm::dot(b, b))) * ((q.x - q.y) < 0 ? -1.0f : 1.0f);
    }
    // Undoes the scaling of the point, so the distance is in the caller's units again.
    return d / scale;
}

// Signed distance in unit-box space ([-1, 1] across), negative inside.
float ShapeDistance(SpriteShape shape, vec2 p, float corner) {
    switch (shape) {
        case SpriteShape::None:
        case SpriteShape::Square: return Box(p, vec2(1));
        // The box shrinks by the corner radius and grows back by it, so the sides stay at 1 and
        // only the corners become round.
        case SpriteShape::RoundedRect: return Box(p, vec2(1 - corner)) - corner;
        case SpriteShape::Circle: return glm::length(p) - 1;
        // A band of half width 0.2 around radius 0.8, so it covers 0.6 to 1.
        case SpriteShape::Ring: return std::abs(glm::length(p) - 0.8f) - 0.2f;
        case SpriteShape::Triangle: return Triangle(p);
        case SpriteShape::Diamond: return (std::abs(p.x) + std::abs(p.y) - 1) * 0.7071f;
        case SpriteShape::Star: return Star(p * 1.08f + vec2(0, 0.1f), 1.0f, 0.45f) / 1.08f;
        case SpriteShape::Heart: return Heart(p);
        case SpriteShape::Plus: return std::min(Box(p, vec2(1, 0.28f)), Box(p, vec2(0.28f, 1)));
        case SpriteShape::Cross: {
            // Turns the point by 45 degrees, which makes the cross a plus with longer, thinner
            // arms.
            const vec2 q = vec2(p.x + p.y, p.y - p.x) * 0.7071f;
            return std::min(Box(q, vec2(1.1f, 0.24f)), Box(q, vec2(0.24f, 1.1f)));
        }
        case SpriteShape::Check:
            return std::min(Segment(p, vec2(-0.78f, 0.02f), vec2(-0.25f, -0.55f), 0.18f),
                            Segment(p, vec2(-0.25f, -0.55f), vec2(0.8f, 0.62f), 0.18f));
        case SpriteShape::Arrow:
            return std::min({Segment(p, vec2(-0.8f, 0), vec2(0.72f, 0), 0.17f),
                             Segment(p, vec2(0.78f, 0), vec2(0.15f, 0.62f), 0.17f),
                             Segment(p, vec2(0.78f, 0), vec2(0.15f, -0.62f), 0.17f)});
    }
    return 1;
}
}  // namespace

void Sprite::OnLoaded() {
    // A border given in the content wins. The unit box is two units across, so half the resolution
    // converts the radius to pixels: radius 0.25 at resolution 64 gives 8, plus one pixel of
    // margin, 9.
    if (shape == SpriteShape::RoundedRect && border == glm::vec4(0)) {
        const float b = std::ceil(cornerRadius * static_cast<float>(resolution) * 0.5f) + 1.0f;
        border = glm::vec4(b);
    }
}

glm::vec2 Sprite::size() const {
    // Checked in the same order as uvRect: atlas shape first, then the texture's rectangle, then
    // the whole texture; with none of them the size is zero.
    if (usesAtlas()) return glm::vec2(static_cast<float>(resolution));
    if (textureRect.width > 0 && textureRect.height > 0) return textureRect.size();
    if (texture) return {static_cast<float>(texture->pixelWidth()), static_cast<float>(texture->pixelHeight())};
    return glm::vec2(0);
}

void Sprite::Bake() {
    // Set before the allocation, so a full atlas is asked once and not again on each uvRect call.
    baked_ = true;
    const int res = std::clamp(resolution, 8, 512);
    // A margin of kSpread on every side leaves room for the distance to fall off outside the
    // shape.
    const int full = res + 2 * Sprite::kSpread;
    int x = 0, y = 0;
    if (!UIAtlas::Get().Allocate(full, full, x, y)) return;
    std::vector<uint8_t> values(static_cast<size_t>(full) * static_cast<size_t>(full));
    const float halfRes = static_cast<float>(res) * 0.5f;
    for (int py = 0; py < full; ++py)
        for (int px = 0; px < full; ++px) {
            // Samples at pixel centres and maps the inner square to -1..1; margin pixels fall
            // outside that range.
            const vec2 p((static_cast<float>(px - Sprite::kSpread) + 0.5f - halfRes) / halfRes,
                         (static_cast<float>(py - Sprite::kSpread) + 0.5f - halfRes) / halfRes);
            const float distancePixels = ShapeDistance(shape, p, std::clamp(cornerRadius, 0.0f, 1.0f)) * halfRes;
            // The outline is stored as 0.5 (byte 128), kSpread pixels inside as 1 and kSpread
            // pixels outside as 0.
            const float v = std::clamp(0.5f - distancePixels / (2.0f * Sprite::kSpread), 0.0f, 1.0f);
            values[static_cast<size_t>(py) * static_cast<size_t>(full) + static_cast<size_t>(px)] =
                static_cast<uint8_t>(std::lround(v * 255.0f));
        }
    UIAtlas::Get().Write(x, y, full, full, values.data());
    // Leaves the margin out, so the coordinates span the shape's box alone.
    atlasRect_ = Rect(static_cast<float>(x + Sprite::kSpread), static_cast<float>(y + Sprite::kSpread),
                      static_cast<float>(res), static_cast<float>(res));
}

glm::vec4 Sprite::uvRect() {
    if (usesAtlas()) {
        if (!baked_) Bake();
        UIAtlas& atlas = UIAtlas::Get();
        if (atlasGeneration_ != atlas.generation()) {
            const glm::vec2 lo = atlas.ToUV(atlasRect_.x, atlasRect_.y);
            const glm::vec2 hi = atlas.ToUV(atlasRect_.x + atlasRect_.width, atlasRect_.y + atlasRect_.height);
            uv_ = glm::vec4(lo, hi);
            atlasGeneration_ = atlas.generation();
        }
        return uv_;
    }
    if (!texture || texture->pixelWidth() == 0) return {0, 0, 1, 1};
    if (textureRect.width <= 0 || textureRect.height <= 0) return {0, 0, 1, 1};
    const float w = static_cast<float>(texture->pixelWidth()), h = static_cast<float>(texture->pixelHeight());
    // Lower corner first, then upper, as in the atlas case: the rectangle (64, 32, 64, 64) in a
    // 256 x 128 texture gives (0.25, 0.25, 0.5, 0.75).
    return {textureRect.x / w, textureRect.y / h, (textureRect.x + textureRect.width) / w,
            (textureRect.y + textureRect.height) / h};
}

Sprite* Sprite::Builtin(SpriteShape shape) {
    // One shared sprite per shape, made on first request. The map owns it, so callers must not
    // delete the pointer, and changing the sprite changes it for every user.
    static std::map<SpriteShape, std::unique_ptr<Sprite>> builtins;
    auto& slot = builtins[shape];
    if (!slot) {
        slot = std::make_unique<Sprite>();
        slot->shape = shape;
        slot->SetName("Builtin sprite");
        // These sprites are not read from content, so the border is worked out by calling this
        // directly, after the shape is set.
        slot->OnLoaded();
    }
    return slot.get();
}

}  // namespace engine
