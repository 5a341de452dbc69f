#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/Asset.h"
#include "platform/core/Math.h"

namespace engine {

enum class TexturePattern { None, Solid, Checker, Stripes, VerticalGradient, RadialGradient, LaneMarks };
enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Repeat, Clamp };

// An RGBA image: a PNG file from the content folder, a pattern drawn in code, or pixels set by code.
// Rows are stored bottom first, so texture coordinate (0, 0) is the lower-left corner.
class Texture : public Asset {
public:
    ~Texture() override;

    std::string file;  // PNG path relative to the content folder
    TexturePattern pattern = TexturePattern::None;
    int width = 64, height = 64;  // of a pattern
    Color colorA = Color::White(), colorB = Color::Black();
    int cells = 8;  // checker squares or stripes across the pattern
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    bool mipmaps = true;

    void OnLoaded() override;
    bool LoadPng(const std::string& path);
    void Generate();  // draws `pattern`
    void SetPixels(int w, int h, std::vector<uint8_t> rgba);
    Color GetPixel(int x, int y) const;

    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    uint64_t version() const { return version_; }

    static std::shared_ptr<Texture> CreatePattern(TexturePattern pattern, int w, int h, Color a, Color b,
                                                  int cells = 8);
    static inline void (*releaseHook)(uint64_t id) = nullptr;

private:
    std::vector<uint8_t> pixels_;
    int pixelWidth_ = 0, pixelHeight_ = 0;
    uint64_t version_ = 1;
};

// The next mipmap level of an RGBA image: each side halves (down to 1) and a pixel is the mean of its 2 x 2 block,
// the two pairs side by side first and then the two results, each rounded half up, as a GPU's blit with linear
// filtering gives it. Only exact for sides that are powers of two.
std::vector<uint8_t> NextMipLevel(const std::vector<uint8_t>& rgba, int width, int height);

}  // namespace engine
