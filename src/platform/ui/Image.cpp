/*
 * Builds the vertices for a sprite or a plain coloured rectangle. PopulateMesh settles the colour,
 * the texture source and the final rectangle, then hands over to Simple, Sliced or Filled. These
 * add quads through Quad, except for a partial radial fill, which adds a triangle fan built in the
 * member vectors, whose storage is reused between builds.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/content/Registry.h"
#include "platform/render/UIAtlas.h"

namespace engine {

ENGINE_ENUM(ImageType, {{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Filled", ImageType::Filled}});
ENGINE_ENUM(FillMethod, {{"Horizontal", FillMethod::Horizontal},
                         {"Vertical", FillMethod::Vertical},
                         {"Radial360", FillMethod::Radial360}});
ENGINE_COMPONENT(Image, "Image") {
    t.Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("imageType", &Image::type)  // "type" names the component in content
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier);
}

namespace {
constexpr float kPi = 3.14159265358979f;

// Texture coordinate of a point of the rectangle, mapped linearly onto the uv rectangle.
glm::vec2 UVAt(const Rect& r, const glm::vec4& uv, const glm::vec2& p) {
    // The lower limit on the size avoids a division by zero for an empty rectangle.
    const glm::vec2 f((p.x - r.x) / std::max(r.width, 1e-6f), (p.y - r.y) / std::max(r.height, 1e-6f));
    return {uv.x + (uv.z - uv.x) * f.x, uv.y + (uv.w - uv.y) * f.y};
}

void Quad(UIMesh& mesh, const glm::vec2& lo, const glm::vec2& hi, const glm::vec2& uvLo, const glm::vec2& uvHi,
          uint32_t color, float mode) {
    // Empty or inverted quads are dropped, so callers need not check for slices that have shrunk
    // to nothing.
    if (hi.x <= lo.x || hi.y <= lo.y) return;
    const glm::vec2 p[4] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
    const glm::vec2 t[4] = {{uvLo.x, uvLo.y}, {uvLo.x, uvHi.y}, {uvHi.x, uvHi.y}, {uvHi.x, uvLo.y}};
    mesh.AddQuad(p, t, color, mode);
}
}  // namespace

void Image::PopulateMesh(UIMesh& mesh, const Rect& rect) {
    Color tinted = DrawColor();
    if (sprite)
        tinted = Color(tinted.r * sprite->color.r, tinted.g * sprite->color.g, tinted.b * sprite->color.b,
                       tinted.a * sprite->color.a);
    const uint32_t color = PackColor(tinted);
    glm::vec4 uv(0, 0, 1, 1);
    float mode = 0;
    if (sprite && sprite->usesAtlas()) {
        uv = sprite->uvRect();
        mode = 1;
        // Sprite pixels per canvas unit: 1:1 (over the multiplier) in slices, the stretch elsewhere.
        const float pixels = type == ImageType::Sliced ? 1.0f / std::max(pixelsPerUnitMultiplier, 1e-4f)
                                                       : static_cast<float>(sprite->resolution) /
                                                             std::max(1e-4f, std::min(rect.width, rect.height));
        // Set before any shape is added, because AddQuad and AddTriangleFan copy it into the
        // vertices.
        mesh.distanceScale = pixels / (2.0f * Sprite::kSpread);
    } else if (sprite) {
        uv = sprite->uvRect();
        mesh.texture = sprite->texture.get();
    }
    if (!sprite) {  // a plain rectangle: the atlas's solid texel
        const glm::vec2 solid = UIAtlas::Get().SolidUV();
        // Both uv corners are the same point, so whatever part of the rectangle is drawn samples
        // that one texel.
        uv = glm::vec4(solid, solid);
        mode = 1;
    }
    Rect r = rect;
    // The longer side is cut and the rest shared equally. A square sprite in a 200 by 100
    // rectangle becomes 100 wide and moves right by 50. Sliced images skip this since their middle
    // is meant to stretch.
    if (preserveAspect && sprite && type != ImageType::Sliced) {
        const glm::vec2 s = sprite->size();
        if (s.x > 0 && s.y > 0 && r.width > 0 && r.height > 0) {
            const float spriteAspect = s.x / s.y;
            if (r.width / r.height > spriteAspect) {
                const float w = r.height * spriteAspect;
                r.x += (r.width - w) * 0.5f;
                r.width = w;
            } else {
                const float h = r.width / spriteAspect;
                r.y += (r.height - h) * 0.5f;
                r.height = h;
            }
        }
    }
    switch (type) {
        case ImageType::Simple: Simple(mesh, r, uv, color, mode); break;
        case ImageType::Sliced:
            if (sprite && sprite->border != glm::vec4(0)) Sliced(mesh, r, uv, color, mode);
            else Simple(mesh, r, uv, color, mode);
            break;
        case ImageType::Filled: Filled(mesh, r, uv, color, mode); break;
    }
}

void Image::Simple(UIMesh& mesh, const Rect& r, const glm::vec4& uv, uint32_t color, float mode) {
    Quad(mesh, r.min(), r.max(), {uv.x, uv.y}, {uv.z, uv.w}, color, mode);
}

void Image::Sliced(UIMesh& mesh, const Rect& r, const glm::vec4& uv, uint32_t color, float mode) {
    const glm::vec2 size = sprite->size();
    const glm::vec4 b = sprite->border;  // left, bottom, right, top in sprite pixels
    const float unit = std::max(pixelsPerUnitMultiplier, 1e-4f);
    // Positions use this scaled border while texture coordinates use b. With a multiplier of 2, a
    // 20 pixel border covers 10 canvas units but still shows all 20 pixels.
    glm::vec4 edge = b / unit;  // in canvas units
    // Corners shrink together when the rectangle is smaller than both borders.
    const float sx = edge.x + edge.z > r.width && edge.x + edge.z > 0 ? r.width / (edge.x + edge.z) : 1.0f;
    const float sy = edge.y + edge.w > r.height && edge.y + edge.w > 0 ? r.height / (edge.y + edge.w) : 1.0f;
    edge.x *= sx;
    edge.z *= sx;
    edge.y *= sy;
    edge.w *= sy;
    const float xs[4] = {r.x, r.x + edge.x, r.x + r.width - edge.z, r.x + r.width};
    const float ys[4] = {r.y, r.y + edge.y, r.y + r.height - edge.w, r.y + r.height};
    // Taken from the unshrunk border, so a corner that was made smaller shows its whole artwork
    // scaled down, not cropped.
    const float us[4] = {uv.x, uv.x + (uv.z - uv.x) * b.x / size.x, uv.z - (uv.z - uv.x) * b.z / size.x, uv.z};
    const float vs[4] = {uv.y, uv.y + (uv.w - uv.y) * b.y / size.y, uv.w - (uv.w - uv.y) * b.w / size.y, uv.w};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            Quad(mesh, {xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]}, color, mode);
}

void Image::Filled(UIMesh& mesh, const Rect& r, const glm::vec4& uv, uint32_t color, float mode) {
    const float amount = Clamp01(fillAmount);
    if (amount <= 0) return;
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        glm::vec2 lo = r.min(), hi = r.max();
        const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
        const float length = hi[axis] - lo[axis];
        // Origin 1 keeps the right or top end fixed; other values keep the left or bottom. At
        // 0.25, a 200 unit length leaves 50.
        if (fillOrigin == 1) lo[axis] = hi[axis] - length * amount;
        else hi[axis] = lo[axis] + length * amount;
        // The uvs are worked out at the cut edges against the full rectangle, so the sprite is
        // cropped, not squeezed.
        Quad(mesh, lo, hi, UVAt(r, uv, lo), UVAt(r, uv, hi), color, mode);
        return;
    }
    if (amount >= 1) {
        Simple(mesh, r, uv, color, mode);
        return;
    }
    // Radial: a fan from the centre over the swept angle, its rim on the rectangle's edge.
    const float startAngles[4] = {-90, 0, 90, 180};
    // Angles run anticlockwise from the right, in degrees, so -90 is the bottom. Origins outside 0
    // to 3 are clamped.
    const float a0 = startAngles[std::clamp(fillOrigin, 0, 3)];
    const float sweep = amount * 360 * (fillClockwise ? -1.0f : 1.0f);
    const glm::vec2 c = r.center();
    const glm::vec2 half = r.size() * 0.5f;
    auto rim = [&](float degrees) {
        const glm::vec2 d(std::cos(degrees * kPi / 180), std::sin(degrees * kPi / 180));
        // Distance along the ray to the vertical sides, and below to the horizontal ones; the
        // nearer one is the rim. The huge value stands for a side the ray runs parallel to.
        const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
        const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
        return c + d * std::min(tx, ty);
    };
    // Steps of at most 45 degrees, plus the corners crossed, keep the rim on the rectangle.
    std::vector<float>& angles = angles_;
    angles.assign(1, a0);
    const float cornerAngle = std::atan2(half.y, half.x) * 180 / kPi;
    const float corners[4] = {cornerAngle, 180 - cornerAngle, 180 + cornerAngle, 360 - cornerAngle};
    const float lo = std::min(a0, a0 + sweep), hi = std::max(a0, a0 + sweep);
    // Corner angles lie between 0 and 360 while the sweep can run from -450 to 540, so whole turns
    // are added to find each crossing. The strict comparison keeps a corner at either end from
    // being added twice.
    for (float base = -720; base <= 720; base += 360)
        for (float corner : corners)
            if (base + corner > lo && base + corner < hi) angles.push_back(base + corner);
    angles.push_back(a0 + sweep);
    // The order must follow the sweep or the fan would fold over itself. For a square filled to
    // 0.5 clockwise from the bottom the angles are -90, -135, -225 and -270, which covers the left
    // half.
    if (sweep < 0) std::sort(angles.begin(), angles.end(), std::greater<float>());
    else std::sort(angles.begin(), angles.end());
    std::vector<glm::vec2>& points = points_;
    std::vector<glm::vec2>& uvs = uvs_;
    points.assign(1, c);
    uvs.assign(1, UVAt(r, uv, c));
    for (float a : angles) {
        points.push_back(rim(a));
        uvs.push_back(UVAt(r, uv, points.back()));
    }
    mesh.AddTriangleFan(points, uvs, color, mode);
}

}  // namespace engine
