/*
 * Turns a UTF-8 string into textured glyph quads inside a rectangle. PopulateMesh compares the
 * current settings with a stored key and, on a difference, has LayOutGlyphs pick a size, break the
 * lines and place the quads. All measuring goes through BreakLines, which decodes the text on
 * demand and fills the shared lines_ buffer, so one result must be used up before the next call.
 * The settings are public fields, so the caches compare values instead of waiting to be told of a
 * change.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/content/Registry.h"
#include "platform/render/UIAtlas.h"

namespace engine {

ENGINE_ENUM(TextAnchor, {{"UpperLeft", TextAnchor::UpperLeft},
                         {"UpperCenter", TextAnchor::UpperCenter},
                         {"UpperRight", TextAnchor::UpperRight},
                         {"MiddleLeft", TextAnchor::MiddleLeft},
                         {"MiddleCenter", TextAnchor::MiddleCenter},
                         {"MiddleRight", TextAnchor::MiddleRight},
                         {"LowerLeft", TextAnchor::LowerLeft},
                         {"LowerCenter", TextAnchor::LowerCenter},
                         {"LowerRight", TextAnchor::LowerRight}});
ENGINE_ENUM(HorizontalWrapMode, {{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}});
ENGINE_ENUM(VerticalWrapMode, {{"Truncate", VerticalWrapMode::Truncate}, {"Overflow", VerticalWrapMode::Overflow}});
ENGINE_COMPONENT(Text, "Text") {
    t.Base<Graphic>()
        .Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("fontStyle", &Text::fontStyle)
        .Field("fontSize", &Text::fontSize)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("alignment", &Text::alignment)
        .Field("horizontalOverflow", &Text::horizontalOverflow)
        .Field("verticalOverflow", &Text::verticalOverflow)
        .Field("resizeTextForBestFit", &Text::resizeTextForBestFit)
        .Field("resizeTextMinSize", &Text::resizeTextMinSize)
        .Field("resizeTextMaxSize", &Text::resizeTextMaxSize);
}

namespace {
// UTF-8 to code points; malformed bytes become U+FFFD.
void DecodeUtf8(const std::string& s, std::vector<uint32_t>& out) {
    out.clear();
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the number of bytes to follow: 0xE2 >> 4 is 14, so two. A
        // stray continuation byte gives -1, and the test below also rejects a sequence that would
        // run past the end.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0 || (extra > 0 && i + static_cast<size_t>(extra) >= s.size())) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload bits: 0x1F, 0x0F or 0x07 for one, two or three
        // following bytes.
        uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((cc & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        out.push_back(ok ? cp : 0xFFFD);
        // After a bad sequence only the lead byte is skipped, so a valid character inside the
        // presumed tail is still decoded.
        i += ok ? static_cast<size_t>(extra) + 1 : 1;
    }
}
bool IsSpace(uint32_t c) { return c == ' ' || c == '\t'; }
}  // namespace

Font& Text::ActiveFont() const { return font ? *font : *Font::Default(); }

void Text::Decode() {
    if (hasDecoded_ && decoded_ == text) return;
    DecodeUtf8(text, codepoints_);
    decoded_ = text;
    hasDecoded_ = true;
}

float Text::Advance(size_t index, float size) {
    Font& f = ActiveFont();
    // A tab is measured as a space; LayOutGlyphs makes the same substitution, and the two must
    // agree or lines would not match their measured width.
    const uint32_t c = codepoints_[index] == '\t' ? ' ' : codepoints_[index];
    float a = f.GetGlyph(c, fontStyle).advance * size / Font::kBakeSize;
    if (index > 0 && codepoints_[index - 1] != '\n') a += f.Kerning(codepoints_[index - 1], c, size, fontStyle);
    return a;
}

// Breaks greedily: with glyphs 10 wide, no kerning and a width of 35, "ab cd" reaches 40 at 'c',
// is cut at the blank into a line of width 20, and goes on with a new line at 'c'.
const std::vector<Text::Line>& Text::BreakLines(float size, float width, bool wrap) {
    Decode();
    std::vector<Line>& lines = lines_;
    lines.clear();
    auto measure = [&](size_t a, size_t b) {
        while (b > a && IsSpace(codepoints_[b - 1])) --b;  // trailing blanks take no room
        float w = 0;
        for (size_t i = a; i < b; ++i) w += Advance(i, size);
        return w;
    };
    size_t start = 0, lastSpace = std::string::npos;
    float current = 0;
    for (size_t i = 0; i < codepoints_.size(); ++i) {
        const uint32_t c = codepoints_[i];
        if (c == '\n') {
            lines.push_back({start, i, measure(start, i)});
            start = i + 1;
            lastSpace = std::string::npos;
            current = 0;
            continue;
        }
        const float add = Advance(i, size);
        // Blanks never trigger a wrap, and i > start keeps at least one character on a line even
        // when the width is smaller than a glyph.
        if (wrap && !IsSpace(c) && current + add > width && i > start) {
            // Without a blank to cut at, a long word is split before the character that did not
            // fit. A blank at the line's very start does not count, since cutting there would give
            // an empty line.
            const size_t cut = lastSpace != std::string::npos && lastSpace > start ? lastSpace : i;
            lines.push_back({start, cut, measure(start, cut)});
            start = cut;
            while (start < codepoints_.size() && IsSpace(codepoints_[start])) ++start;
            lastSpace = std::string::npos;
            current = 0;
            for (size_t k = start; k < i; ++k) current += Advance(k, size);
        }
        if (IsSpace(c)) lastSpace = i;
        current += add;
    }
    // Runs for an empty text too, so there is at least one line and size() - 1 in the callers
    // cannot wrap around.
    lines.push_back({start, codepoints_.size(), measure(start, codepoints_.size())});
    return lines;
}

float Text::preferredWidth() {
    float w = 0;
    for (const Line& l : BreakLines(static_cast<float>(fontSize), 0, false)) w = std::max(w, l.width);
    return w;
}

float Text::preferredHeight() {
    const float size = static_cast<float>(fontSize);
    Font& f = ActiveFont();
    const size_t n = BreakLines(size, 0, false).size();
    // There are n - 1 steps between baselines, plus the ascent above the first and the descent
    // below the last.
    return static_cast<float>(n - 1) * f.LineHeight(size, fontStyle) * lineSpacing + f.Ascent(size, fontStyle) -
           f.Descent(size, fontStyle);
}

float Text::FitSize(const Rect& rect) {
    if (fitText_ == text && fitRect_ == rect.size()) return fitSize_;
    Font& f = ActiveFont();
    const bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    int size = std::max(resizeTextMaxSize, 1);
    // Takes the first size that fits, going down. The lower bound is returned untested: with 40
    // and 10, sizes 40 to 11 are tried, and 10 is the answer if none of them fits.
    for (; size > std::max(resizeTextMinSize, 1); --size) {
        const float s = static_cast<float>(size);
        const auto& lines = BreakLines(s, rect.width, wrap);
        const float height = static_cast<float>(lines.size() - 1) * f.LineHeight(s, fontStyle) * lineSpacing +
                             f.Ascent(s, fontStyle) - f.Descent(s, fontStyle);
        bool fits = height <= rect.height;
        for (const Line& l : lines) fits = fits && l.width <= rect.width;
        if (fits) break;
    }
    fitText_ = text;
    fitRect_ = rect.size();
    fitSize_ = static_cast<float>(size);
    return fitSize_;
}

// A setting that changes the quads must be both here and in StoreMeshKey, or old quads would be
// drawn again. The font is compared after null is resolved, so null and the default font count as
// the same.
bool Text::MeshKeyMatches(const Rect& rect, uint32_t color) const {
    const MeshKey& k = meshKey_;
    return hasMesh_ && k.text == text && k.font == &ActiveFont() && k.fontStyle == fontStyle &&
           k.fontSize == fontSize && k.resizeTextMinSize == resizeTextMinSize &&
           k.resizeTextMaxSize == resizeTextMaxSize && k.lineSpacing == lineSpacing && k.alignment == alignment &&
           k.horizontalOverflow == horizontalOverflow && k.verticalOverflow == verticalOverflow &&
           k.resizeTextForBestFit == resizeTextForBestFit && k.rect == rect && k.color == color &&
           k.atlasGeneration == UIAtlas::Get().generation();
}

void Text::StoreMeshKey(const Rect& rect, uint32_t color) {
    meshKey_.text = text;
    meshKey_.font = &ActiveFont();
    meshKey_.fontStyle = fontStyle;
    meshKey_.fontSize = fontSize;
    meshKey_.resizeTextMinSize = resizeTextMinSize;
    meshKey_.resizeTextMaxSize = resizeTextMaxSize;
    meshKey_.lineSpacing = lineSpacing;
    meshKey_.alignment = alignment;
    meshKey_.horizontalOverflow = horizontalOverflow;
    meshKey_.verticalOverflow = verticalOverflow;
    meshKey_.resizeTextForBestFit = resizeTextForBestFit;
    meshKey_.rect = rect;
    meshKey_.color = color;
    // Read after the layout: glyphs baked on the way may have grown the atlas and moved its coordinates.
    meshKey_.atlasGeneration = UIAtlas::Get().generation();
    hasMesh_ = true;
}

// A text that looks as it did last time copies its quads instead of laying out every glyph again.
void Text::PopulateMesh(UIMesh& mesh, const Rect& rect) {
    const uint32_t color = PackColor(DrawColor());
    if (!MeshKeyMatches(rect, color)) {
        // LayOutGlyphs only adds quads and may return early, so without this the old ones would
        // stay, for example after the text became empty.
        glyphMesh_.Clear();
        LayOutGlyphs(glyphMesh_, rect, color);
        StoreMeshKey(rect, color);
    }
    mesh.vertices.assign(glyphMesh_.vertices.begin(), glyphMesh_.vertices.end());
    mesh.indices.assign(glyphMesh_.indices.begin(), glyphMesh_.indices.end());
    mesh.distanceScale = glyphMesh_.distanceScale;
}

void Text::LayOutGlyphs(UIMesh& mesh, const Rect& rect, uint32_t color) {
    Font& f = ActiveFont();
    if (!f.valid(fontStyle) || text.empty()) return;
    const float size = resizeTextForBestFit ? FitSize(rect) : static_cast<float>(std::max(fontSize, 1));
    appliedSize_ = size;
    // Needed even after FitSize, which may answer from its cache without breaking any lines. It
    // also fetches each glyph through Advance, so glyphs are baked before the first texture
    // coordinate is computed below.
    const auto& lines = BreakLines(size, rect.width, horizontalOverflow == HorizontalWrapMode::Wrap);
    const float ascent = f.Ascent(size, fontStyle), descent = f.Descent(size, fontStyle);
    const float lineHeight = f.LineHeight(size, fontStyle) * lineSpacing;
    size_t count = lines.size();
    if (verticalOverflow == VerticalWrapMode::Truncate && count > 1) {
        const float room = rect.height - (ascent - descent);
        // With a height of 50, ascent minus descent of 16 and a line step of 20, room is 34, which
        // holds one more step, so count is 2. Negative room still leaves the first line.
        count = std::clamp<size_t>(room >= 0 ? static_cast<size_t>(room / lineHeight) + 1 : 1, 1, lines.size());
    }
    const float blockHeight = static_cast<float>(count - 1) * lineHeight + ascent - descent;
    const int anchor = static_cast<int>(alignment);
    // Relies on the order of the enumerators: MiddleRight is 5, which gives column 2 and row 1.
    const int column = anchor % 3, row = anchor / 3;  // row 0 upper, 1 middle, 2 lower
    // y grows upwards, so rect.y is the bottom edge. A centred block taller than the rectangle
    // sticks out equally at both ends.
    float top = rect.y + rect.height;
    if (row == 1) top = rect.y + rect.height * 0.5f + blockHeight * 0.5f;
    if (row == 2) top = rect.y + blockHeight;
    const UIAtlas& atlas = UIAtlas::Get();
    const float k = size / Font::kBakeSize;
    // A drawn unit spans 1 / k baked pixels, so at half the bake size the distance scale doubles.
    mesh.distanceScale = Font::kDistancePerPixel / k;
    for (size_t li = 0; li < count; ++li) {
        const Line& line = lines[li];
        const float baseline = top - ascent - static_cast<float>(li) * lineHeight;
        float pen = rect.x;
        if (column == 1) pen = rect.x + (rect.width - line.width) * 0.5f;
        if (column == 2) pen = rect.x + rect.width - line.width;
        for (size_t i = line.begin; i < line.end; ++i) {
            const uint32_t c = codepoints_[i] == '\t' ? ' ' : codepoints_[i];
            if (i > line.begin) pen += f.Kerning(codepoints_[i - 1], c, size, fontStyle);
            const Glyph& g = f.GetGlyph(c, fontStyle);
            // A glyph without an atlas image draws nothing but still moves the pen.
            if (g.inAtlas) {
                const glm::vec2 lo(pen + g.offsetX * k, baseline + g.offsetY * k);
                const glm::vec2 hi = lo + glm::vec2(static_cast<float>(g.width), static_cast<float>(g.height)) * k;
                const glm::vec2 uvLo = atlas.ToUV(static_cast<float>(g.atlasX), static_cast<float>(g.atlasY));
                const glm::vec2 uvHi =
                    atlas.ToUV(static_cast<float>(g.atlasX + g.width), static_cast<float>(g.atlasY + g.height));
                const glm::vec2 p[4] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
                const glm::vec2 t[4] = {{uvLo.x, uvLo.y}, {uvLo.x, uvHi.y}, {uvHi.x, uvHi.y}, {uvHi.x, uvLo.y}};
                mesh.AddQuad(p, t, color, 1);
            }
            pen += g.advance * k;
        }
    }
}

}  // namespace engine
