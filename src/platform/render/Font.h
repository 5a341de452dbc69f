#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/content/Asset.h"

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldItalic };

// One glyph's distance image in the interface atlas, measured at Font::kBakeSize pixels per em.
struct Glyph {
    bool inAtlas = false;  // false for blanks and characters the font lacks
    int atlasX = 0, atlasY = 0, width = 0, height = 0;
    float offsetX = 0, offsetY = 0;  // from the pen position to the image's lower-left corner, y up
    float advance = 0;
};

// A TrueType family (regular, bold, italic, bold italic files) drawn from distance-field glyphs.
// Content names the files ({"type": "Font", "file": "/usr/share/fonts/..."}); Font::Default() is the
// system DejaVu Sans, or the files named by the MUZZLE_FONT_DIR environment variable.
class Font : public Asset {
public:
    Font();
    ~Font() override;

    std::string file, boldFile, italicFile, boldItalicFile;

    // A font asset that names no file is the default family.
    void OnLoaded() override;
    static Font* Default();
    static constexpr float kBakeSize = 48;  // pixels per em of the distance images
    static constexpr int kPadding = 6;      // distance range around each glyph
    // Distance-field units (0..1) per pixel of the baked glyphs.
    static constexpr float kDistancePerPixel = 128.0f / kPadding / 255.0f;

    bool valid(FontStyle style = FontStyle::Normal);
    // Metrics in pixels for a font size in pixels (ascent up, descent down as a negative number).
    float Ascent(float size, FontStyle style = FontStyle::Normal);
    float Descent(float size, FontStyle style = FontStyle::Normal);
    float LineHeight(float size, FontStyle style = FontStyle::Normal);
    float Kerning(uint32_t left, uint32_t right, float size, FontStyle style = FontStyle::Normal);
    const Glyph& GetGlyph(uint32_t codepoint, FontStyle style = FontStyle::Normal);

private:
    struct Face;
    Face* FaceFor(FontStyle style);
    std::unique_ptr<Face> faces_[4];
    bool tried_[4] = {false, false, false, false};
};

}  // namespace engine
