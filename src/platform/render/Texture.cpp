/*
 * Fills a texture's RGBA bytes and keeps them in memory for others to read. OnLoaded tries the PNG
 * named in `file` and otherwise draws the pattern; LoadPng and Generate both end in SetPixels,
 * which stores the pixels and raises the version, so that a reader can tell its copy is old.
 * NextMipLevel works on plain byte arrays, apart from any texture.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <stb/stb_image.h>

#include "platform/content/Registry.h"
#include "platform/content/Resources.h"
#include "platform/content/SceneJson.h"
#include "platform/core/Log.h"

namespace engine {
namespace fs = std::filesystem;

ENGINE_ENUM(TexturePattern, {{"None", TexturePattern::None},
                             {"Solid", TexturePattern::Solid},
                             {"Checker", TexturePattern::Checker},
                             {"Stripes", TexturePattern::Stripes},
                             {"VerticalGradient", TexturePattern::VerticalGradient},
                             {"RadialGradient", TexturePattern::RadialGradient},
                             {"LaneMarks", TexturePattern::LaneMarks}});
ENGINE_ENUM(FilterMode, {{"Point", FilterMode::Point}, {"Bilinear", FilterMode::Bilinear}});
ENGINE_ENUM(TextureWrapMode, {{"Repeat", TextureWrapMode::Repeat}, {"Clamp", TextureWrapMode::Clamp}});

ENGINE_ASSET(Texture, "Texture") {
    t.Field("file", &Texture::file)
        .Field("pattern", &Texture::pattern)
        .Field("width", &Texture::width)
        .Field("height", &Texture::height)
        .Field("colorA", &Texture::colorA)
        .Field("colorB", &Texture::colorB)
        .Field("cells", &Texture::cells)
        .Field("filterMode", &Texture::filterMode)
        .Field("wrapMode", &Texture::wrapMode)
        .Field("mipmaps", &Texture::mipmaps);
}

namespace {
// Rounds to the nearest step: 0.5 gives 127.5, stored as 128. Values outside 0 to 1 are clamped
// first, so the cast cannot wrap.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f)); }

// Content paths stay inside the content folder.
std::string ResolveContentPath(const std::string& file) {
    // An empty result means the path is refused. The test looks at whole path parts, so "a..b.png"
    // passes while "a/../b.png" does not.
    const fs::path p(file);
    if (p.is_absolute()) return {};
    for (const auto& part : p)
        if (part == "..") return {};
    // With no content root set, the folder that holds the Resources root takes its place.
    const std::string base =
        !ContentRoot().empty() ? ContentRoot() : fs::path(Resources::Root()).parent_path().string();
    return (fs::path(base) / p).string();
}
}  // namespace

Texture::~Texture() {
    if (releaseHook) releaseHook(InstanceId());
}

// A PNG that loads ends the work here; a refused or unreadable one falls through to Generate, so
// pixels exist either way.
void Texture::OnLoaded() {
    if (!file.empty()) {
        const std::string path = ResolveContentPath(file);
        if (path.empty())
            Log::Err("Texture '", resourceName(), "': file '", file, "' must lie inside the content folder");
        else if (LoadPng(path)) return;
        pattern = TexturePattern::Checker;  // a loud stand-in
        colorA = Color(1, 0, 1);
        colorB = Color(0.2f, 0, 0.2f);
    }
    Generate();
}

bool Texture::LoadPng(const std::string& path) {
    int w = 0, h = 0, channels = 0;
    // stb keeps this flag globally. Rows must come bottom first here, and the reset below keeps
    // the flip from reaching images loaded later.
    stbi_set_flip_vertically_on_load(1);
    uint8_t* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    stbi_set_flip_vertically_on_load(0);
    if (!data) {
        Log::Err("Texture '", path, "' cannot be read: ", stbi_failure_reason());
        return false;
    }
    // Copies the image, so stb's buffer can be freed right after. The 4 matches the channel count
    // forced in stbi_load, whatever the file holds.
    SetPixels(w, h, std::vector<uint8_t>(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 4));
    stbi_image_free(data);
    return true;
}

void Texture::Generate() {
    // Sizes and cell counts below 1 count as 1, which keeps the divisions below defined and the
    // image non-empty.
    const int w = std::max(1, width), h = std::max(1, height);
    std::vector<uint8_t> px(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    const int n = std::max(1, cells);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Samples pixel centres, so u and v stay inside 0 to 1: a width of 4 gives 0.125,
            // 0.375, 0.625 and 0.875.
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(w);
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(h);
            float t = 0;  // 0: colorA, 1: colorB
            switch (pattern) {
                case TexturePattern::None:
                case TexturePattern::Solid: t = 0; break;
                case TexturePattern::Checker:
                    // The parity of column plus row picks the colour. With 64 pixels and 8 cells,
                    // x = 7 falls in column 0 (0.94) and x = 8 in column 1 (1.06).
                    t = ((static_cast<int>(u * static_cast<float>(n)) + static_cast<int>(v * static_cast<float>(n))) &
                         1)
                            ? 1.0f
                            : 0.0f;
                    break;
                case TexturePattern::Stripes:
                    t = (static_cast<int>(v * static_cast<float>(n)) & 1) ? 1.0f : 0.0f;
                    break;
                case TexturePattern::VerticalGradient: t = v; break;
                case TexturePattern::RadialGradient: {
                    // Distance from the centre, doubled to reach 1 at the middle of an edge; the
                    // corners, at about 1.41, are capped. The next line smooths it: 0.25 becomes
                    // about 0.16.
                    const float d = std::min(1.0f, 2.0f * std::hypot(u - 0.5f, v - 0.5f));
                    t = d * d * (3 - 2 * d);
                    break;
                }
                case TexturePattern::LaneMarks: {
                    // Dashed marks: colorB dashes on colorA, `cells` dashes along v, centred across u.
                    const float along = std::fmod(v * static_cast<float>(n), 1.0f);
                    t = (std::abs(u - 0.5f) < 0.5f && along < 0.5f) ? 1.0f : 0.0f;
                    break;
                }
            }
            const Color c = Color::LerpUnclamped(colorA, colorB, t);
            uint8_t* p = &px[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
            p[0] = ToByte(c.r);
            p[1] = ToByte(c.g);
            p[2] = ToByte(c.b);
            p[3] = ToByte(c.a);
        }
    SetPixels(w, h, std::move(px));
}

void Texture::SetPixels(int w, int h, std::vector<uint8_t> rgba) {
    pixelWidth_ = w;
    pixelHeight_ = h;
    pixels_ = std::move(rgba);
    // Makes the buffer match the size, as GetPixel indexes by it: missing bytes become 0 and extra
    // ones are dropped.
    pixels_.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    ++version_;
}

Color Texture::GetPixel(int x, int y) const {
    if (pixels_.empty()) return Color::Clear();
    // Coordinates outside the image read the nearest edge pixel, whatever wrapMode says.
    x = std::clamp(x, 0, pixelWidth_ - 1);
    y = std::clamp(y, 0, pixelHeight_ - 1);
    const uint8_t* p =
        &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(pixelWidth_) + static_cast<size_t>(x)) * 4];
    return Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f);
}

std::shared_ptr<Texture> Texture::CreatePattern(TexturePattern pattern, int w, int h, Color a, Color b, int cells) {
    auto tex = std::make_shared<Texture>();
    tex->pattern = pattern;
    tex->width = w;
    tex->height = h;
    tex->colorA = a;
    tex->colorB = b;
    tex->cells = cells;
    tex->Generate();
    return tex;
}

std::vector<uint8_t> NextMipLevel(const std::vector<uint8_t>& rgba, int width, int height) {
    const int w = std::max(width / 2, 1), h = std::max(height / 2, 1);
    std::vector<uint8_t> next(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    const auto at = [&](int x, int y, int channel) {
        return static_cast<int>(rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4 +
                                     static_cast<size_t>(channel)]);
    };
    // Adding 1 before the shift rounds halves up, and the pairing matters: 0, 1 and 0, 0 give 1
    // and 0, then 1, while one mean of all four would round to 0.
    const auto mean = [](int a, int b) { return (a + b + 1) >> 1; };
    for (int y = 0; y < h; ++y) {
        // The clamp matters once a side is down to 1: both samples then read the same row, and
        // their mean leaves it unchanged.
        const int y0 = std::min(2 * y, height - 1), y1 = std::min(2 * y + 1, height - 1);
        for (int x = 0; x < w; ++x) {
            const int x0 = std::min(2 * x, width - 1), x1 = std::min(2 * x + 1, width - 1);
            for (int c = 0; c < 4; ++c)
                next[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4 +
                     static_cast<size_t>(c)] = static_cast<uint8_t>(
                    mean(mean(at(x0, y0, c), at(x1, y0, c)), mean(at(x0, y1, c), at(x1, y1, c))));
        }
    }
    return next;
}

}  // namespace engine
