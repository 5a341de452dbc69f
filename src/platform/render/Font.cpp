/*
 * Turns TrueType files into signed distance field glyphs in the shared interface atlas and
 * supplies the metrics for laying out text. The metric and glyph calls go through FaceFor(), which
 * loads a style's face on first use and falls back to the regular one. Each face caches glyphs and
 * kerning at one bake size; metrics are scaled to the requested size on the way out, while glyphs
 * are returned in bake-size pixels.
 */
#include "platform/render/Font.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <stb/stb_truetype.h>

#include "platform/content/Registry.h"
#include "platform/core/Log.h"
#include "platform/render/UIAtlas.h"

namespace engine {

ENGINE_ENUM(FontStyle, {{"Normal", FontStyle::Normal},
                        {"Bold", FontStyle::Bold},
                        {"Italic", FontStyle::Italic},
                        {"BoldItalic", FontStyle::BoldItalic}});

ENGINE_ASSET(Font, "Font") {
    t.Field("file", &Font::file)
        .Field("boldFile", &Font::boldFile)
        .Field("italicFile", &Font::italicFile)
        .Field("boldItalicFile", &Font::boldItalicFile);
}

// stb_truetype keeps a pointer into the file's bytes, not a copy, so data must live as long as
// info and must not be resized once stbtt_InitFont() has run.
struct Font::Face {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    float bakeScale = 1;
    int ascent = 0, descent = 0, lineGap = 0;
    std::unordered_map<uint32_t, Glyph> glyphs;
    // Kerning of a pair (left code point high, right low) in pixels at the bake size: the font's own look-up
    // finds both glyphs and searches its tables every time.
    std::unordered_map<uint64_t, float> kerning;
};

namespace {
std::vector<unsigned char> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string FindDefaultFontDir() {
    namespace fs = std::filesystem;
    std::vector<std::string> dirs;
    if (const char* env = std::getenv("MUZZLE_FONT_DIR")) dirs.emplace_back(env);
    dirs.insert(dirs.end(), {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu", "/usr/share/fonts/TTF",
                             "/usr/local/share/fonts/dejavu", "/Library/Fonts"});
    std::error_code ec;
    // Only the regular file is looked for. The error_code overload makes a directory that cannot
    // be examined count as a miss instead of throwing.
    for (const std::string& d : dirs)
        if (fs::exists(fs::path(d) / "DejaVuSans.ttf", ec)) return d;
    return {};
}
}  // namespace

Font::Font() = default;
Font::~Font() = default;

void Font::OnLoaded() {
    // Without a regular file all four paths are replaced, even styles that were set, so that the
    // faces come from one family.
    if (!file.empty()) return;
    const Font* d = Default();
    file = d->file;
    boldFile = d->boldFile;
    italicFile = d->italicFile;
    boldItalicFile = d->boldItalicFile;
}

Font* Font::Default() {
    static Font* font = [] {
        static Font f;
        f.SetName("DejaVu Sans");
        const std::string dir = FindDefaultFontDir();
        if (dir.empty()) {
            Log::Err("DejaVu Sans was not found (install fonts-dejavu-core or set MUZZLE_FONT_DIR); texts stay empty");
        } else {
            f.file = dir + "/DejaVuSans.ttf";
            f.boldFile = dir + "/DejaVuSans-Bold.ttf";
            f.italicFile = dir + "/DejaVuSans-Oblique.ttf";
            f.boldItalicFile = dir + "/DejaVuSans-BoldOblique.ttf";
        }
        return &f;
    }();
    return font;
}

Font::Face* Font::FaceFor(FontStyle style) {
    const int i = static_cast<int>(style);
    if (!tried_[i]) {
        // Set before loading, so that a failure is remembered too: the file is not read again, nor
        // the error logged again, at every call.
        tried_[i] = true;
        const std::string* paths[4] = {&file, &boldFile, &italicFile, &boldItalicFile};
        const std::string& path = *paths[i];
        auto face = std::make_unique<Face>();
        face->data = path.empty() ? std::vector<unsigned char>() : ReadFile(path);
        if (!face->data.empty() &&
            stbtt_InitFont(&face->info, face->data.data(), stbtt_GetFontOffsetForIndex(face->data.data(), 0))) {
            face->bakeScale = stbtt_ScaleForMappingEmToPixels(&face->info, kBakeSize);
            stbtt_GetFontVMetrics(&face->info, &face->ascent, &face->descent, &face->lineGap);
            faces_[i] = std::move(face);
        } else if (!path.empty()) {
            Log::Err("Font file '", path, "' cannot be read");
        }
    }
    if (faces_[i]) return faces_[i].get();
    // The recursion ends at Normal, which gives null when it has no face itself.
    return style == FontStyle::Normal ? nullptr : FaceFor(FontStyle::Normal);  // styles fall back to regular
}

bool Font::valid(FontStyle style) { return FaceFor(style) != nullptr; }

float Font::Ascent(float size, FontStyle style) {
    Face* f = FaceFor(style);
    // Font units times bakeScale are pixels at kBakeSize, and size / kBakeSize rescales those.
    // Without a face, layout still gets plausible numbers: 0.8 of the size above the baseline and,
    // in Descent(), 0.2 below.
    return f ? static_cast<float>(f->ascent) * f->bakeScale * size / kBakeSize : size * 0.8f;
}

float Font::Descent(float size, FontStyle style) {
    Face* f = FaceFor(style);
    return f ? static_cast<float>(f->descent) * f->bakeScale * size / kBakeSize : -size * 0.2f;
}

float Font::LineHeight(float size, FontStyle style) {
    Face* f = FaceFor(style);
    if (!f) return size;
    // Descent is negative below the baseline, so subtracting it adds its depth: ascent 800,
    // descent -200 and gap 90 make 1090 font units.
    return static_cast<float>(f->ascent - f->descent + f->lineGap) * f->bakeScale * size / kBakeSize;
}

float Font::Kerning(uint32_t left, uint32_t right, float size, FontStyle style) {
    Face* f = FaceFor(style);
    if (!f) return 0;
    auto [it, added] = f->kerning.try_emplace((static_cast<uint64_t>(left) << 32) | right);
    if (added)
        it->second = static_cast<float>(
                         stbtt_GetCodepointKernAdvance(&f->info, static_cast<int>(left), static_cast<int>(right))) *
                     f->bakeScale;
    return it->second * size / kBakeSize;
}

const Glyph& Font::GetGlyph(uint32_t codepoint, FontStyle style) {
    static const Glyph none;
    Face* f = FaceFor(style);
    if (!f) return none;
    // The entry exists before the glyph is rendered, so a failed attempt is kept as well and not
    // repeated. Rehashing an unordered_map leaves references to its elements valid, so a returned
    // glyph survives later additions.
    auto [it, added] = f->glyphs.try_emplace(codepoint);
    Glyph& g = it->second;
    if (!added) return g;
    int index = stbtt_FindGlyphIndex(&f->info, static_cast<int>(codepoint));
    // Index 0 means the font lacks the character. The question mark drawn instead is cached under
    // the requested code point.
    if (index == 0 && codepoint != ' ') index = stbtt_FindGlyphIndex(&f->info, '?');
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&f->info, index, &advance, &bearing);
    g.advance = static_cast<float>(advance) * f->bakeScale;
    int w = 0, h = 0, xoff = 0, yoff = 0;
    // The outline lies at byte value 128; values rise inwards and fall outwards by distanceScale
    // per pixel.
    constexpr float onEdge = 128, distanceScale = kDistancePerPixel * 255.0f;
    unsigned char* sdf = stbtt_GetGlyphSDF(&f->info, f->bakeScale, index, kPadding, static_cast<unsigned char>(onEdge),
                                           distanceScale, &w, &h, &xoff, &yoff);
    // A glyph without an outline, such as a space, has no bitmap but keeps the advance set above.
    if (!sdf) return g;
    int x = 0, y = 0;
    if (UIAtlas::Get().Allocate(w, h, x, y)) {
        // stb gives rows top first with y growing down; the atlas keeps rows bottom first.
        std::vector<uint8_t> flipped(static_cast<size_t>(w) * static_cast<size_t>(h));
        for (int row = 0; row < h; ++row)
            std::copy_n(sdf + static_cast<size_t>(h - 1 - row) * static_cast<size_t>(w), w,
                        flipped.begin() + static_cast<long>(row) * w);
        UIAtlas::Get().Write(x, y, w, h, flipped.data());
        g.inAtlas = true;
        g.atlasX = x;
        g.atlasY = y;
        g.width = w;
        g.height = h;
        g.offsetX = static_cast<float>(xoff);
        // stb measures yoff from the baseline down to the bitmap's top, whereas this offset runs
        // upwards to its bottom: yoff -20 and height 26 end 6 pixels below the baseline, giving
        // -6.
        g.offsetY = -static_cast<float>(yoff + h);
    }
    stbtt_FreeSDF(sdf, nullptr);
    return g;
}

}  // namespace engine
