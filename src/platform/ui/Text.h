#pragma once
#include <string>
#include <vector>

#include "platform/render/Font.h"
#include "platform/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// A text in its rectangle: UTF-8, "\n" breaks lines, words wrap at the rectangle's width unless it may
// overflow, lines below the rectangle are left out when truncating (the first line always shows).
// With best fit the size shrinks from resizeTextMaxSize towards resizeTextMinSize until the text fits.
class Text : public Graphic {
public:
    std::string text;
    Font* font = nullptr;  // null: the default font
    FontStyle fontStyle = FontStyle::Normal;
    int fontSize = 14;
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    void SetText(const std::string& value) { text = value; }
    Font& ActiveFont() const;
    // The size used at the last build (differs from fontSize with best fit).
    float appliedFontSize() const { return appliedSize_; }
    // Width and height the text needs on one line per paragraph, at fontSize.
    float preferredWidth();
    float preferredHeight();

    struct Line {
        size_t begin = 0, end = 0;  // code points
        float width = 0;
    };
    // Breaks the text into lines for a width (no limit when `wrap` is false); valid until the next call.
    const std::vector<Line>& BreakLines(float size, float width, bool wrap);

protected:
    void PopulateMesh(UIMesh& mesh, const Rect& rect) override;

private:
    // What the glyph quads were laid out for; the same again reuses them.
    struct MeshKey {
        std::string text;
        const Font* font = nullptr;
        FontStyle fontStyle = FontStyle::Normal;
        int fontSize = 0, resizeTextMinSize = 0, resizeTextMaxSize = 0;
        float lineSpacing = 0;
        TextAnchor alignment = TextAnchor::UpperLeft;
        HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
        VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
        bool resizeTextForBestFit = false;
        Rect rect;
        uint32_t color = 0;
        uint64_t atlasGeneration = 0;
    };
    bool MeshKeyMatches(const Rect& rect, uint32_t color) const;
    void StoreMeshKey(const Rect& rect, uint32_t color);
    void LayOutGlyphs(UIMesh& mesh, const Rect& rect, uint32_t color);
    void Decode();
    float Advance(size_t index, float size);
    float FitSize(const Rect& rect);
    std::vector<uint32_t> codepoints_;
    std::vector<Line> lines_;
    std::string decoded_;
    bool hasDecoded_ = false;
    float appliedSize_ = 0;
    std::string fitText_;
    glm::vec2 fitRect_{-1};
    float fitSize_ = 0;
    MeshKey meshKey_;
    bool hasMesh_ = false;
    UIMesh glyphMesh_;
};

}  // namespace engine
