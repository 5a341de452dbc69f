/*
 * Builds the meshes of images, texts and their outline and shadow effects and measures what comes
 * out: covered area, extent, vertex counts, positions and packed colours. Each test sets fields on
 * a component and calls Build with a rectangle, so no layout pass or drawing is needed. Build has
 * to fill the mesh it is given from scratch, and the tests lean on that by passing one mesh
 * several times.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "UIFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {
// Area covered by the mesh's triangles.
float Area(const UIMesh& m) {
    // Half the cross product of two edges is a triangle's area, and the absolute value makes the
    // winding irrelevant. Overlapping triangles count twice, so a fill that covers a spot two
    // times comes out too large.
    float a = 0;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const glm::vec2 p0(m.vertices[m.indices[i]].position), p1(m.vertices[m.indices[i + 1]].position),
            p2(m.vertices[m.indices[i + 2]].position);
        a += std::abs((p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y)) * 0.5f;
    }
    return a;
}
glm::vec4 Extent(const UIMesh& m) {  // min x, min y, max x, max y
    // Starts inside out, so the first vertex replaces all four values. An empty mesh keeps them
    // and fails a comparison with a real extent.
    glm::vec4 e(1e9f, 1e9f, -1e9f, -1e9f);
    for (const UIVertex& v : m.vertices)
        e = {std::min(e.x, v.position.x), std::min(e.y, v.position.y), std::max(e.z, v.position.x),
             std::max(e.w, v.position.y)};
    return e;
}
void ExpectExtent(const UIMesh& m, const glm::vec4& expected) {
    const glm::vec4 e = Extent(m);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(e[i], expected[i], 1e-3) << i;
}
}  // namespace

TEST(Image, FilledImagesCoverTheirFillAmount) {
    UIFixture ui;
    auto* image = ui.Element<Image>("bar", {0, 0}, {200, 100})->GetComponent<Image>();
    image->type = ImageType::Filled;
    const Rect r(-100, -50, 200, 100);
    UIMesh mesh;
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        glm::vec4 extent;  // expected for straight fills
        float area;
    };
    // Horizontal origin 0 fills from the left: a quarter of 200 is 50, so x runs from -100 to -50.
    // Origin 1 fills from the right, and vertical origin 1 from the top. The eighth of a turn
    // starts straight down and ends on the lower edge 50 to the left, a triangle with legs of 50
    // and 50: 1250, where an eighth of the area would be 2500.
    const Case cases[] = {
        {FillMethod::Horizontal, 0, 0.25f, {-100, -50, -50, 50}, 5000},
        {FillMethod::Horizontal, 1, 0.25f, {50, -50, 100, 50}, 5000},
        {FillMethod::Vertical, 1, 0.5f, {-100, 0, 100, 50}, 10000},
        {FillMethod::Horizontal, 0, 1.7f, {-100, -50, 100, 50}, 20000},  // clamped
        {FillMethod::Radial360, 0, 0.25f, {}, 5000},
        {FillMethod::Radial360, 2, 0.5f, {}, 10000},
        {FillMethod::Radial360, 0, 0.125f, {}, 1250},  // an eighth of the turn, not of the area
        {FillMethod::Radial360, 0, 1, {-100, -50, 100, 50}, 20000},
    };
    for (const Case& c : cases) {
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillAmount = c.amount;
        // The mesh still holds the case before; quads left in it would add to the area.
        image->Build(mesh, r);
        EXPECT_NEAR(Area(mesh), c.area, 1) << static_cast<int>(c.method) << " " << c.amount;
        // A zero extent marks the partial radial fills, which this loop checks by area alone.
        if (c.extent != glm::vec4(0)) ExpectExtent(mesh, c.extent);
    }
    // Radial from the bottom, clockwise: the first quarter is the lower-left quadrant.
    image->fillMethod = FillMethod::Radial360;
    image->fillOrigin = 0;
    image->fillAmount = 0.25f;
    image->Build(mesh, r);
    ExpectExtent(mesh, {-100, -50, 0, 0});
    image->fillAmount = 0;
    image->Build(mesh, r);
    EXPECT_TRUE(mesh.indices.empty());
}

TEST(Image, SlicedCornersKeepTheirSizeAndSimpleKeepsAspect) {
    UIFixture ui;
    auto* image = ui.Element<Image>("panel", {0, 0}, {300, 100})->GetComponent<Image>();
    // The image keeps a raw pointer to this local. Locals die in reverse order, so the sprite goes
    // before the fixture and its image, hence the reset at the end.
    Sprite sprite;
    sprite.shape = SpriteShape::RoundedRect;
    sprite.resolution = 64;
    sprite.border = glm::vec4(20);
    image->sprite = &sprite;
    image->type = ImageType::Sliced;
    UIMesh mesh;
    image->Build(mesh, Rect(0, 0, 300, 100));
    // The quads share no vertices: 3 x 3 x 4 = 36.
    ASSERT_EQ(mesh.vertices.size(), 36u);                                // nine quads
    EXPECT_EQ(glm::vec2(mesh.vertices[2].position), glm::vec2(20, 20));  // lower-left corner quad: 20 x 20
    image->Build(mesh, Rect(0, 0, 20, 20));  // smaller than both borders: corners shrink to fit
    EXPECT_EQ(Extent(mesh), glm::vec4(0, 0, 20, 20));

    sprite.shape = SpriteShape::Circle;
    image->type = ImageType::Simple;
    image->preserveAspect = true;
    // The height of 100 limits the square, and the 200 units left over are split evenly, so x
    // starts at 100.
    image->Build(mesh, Rect(0, 0, 300, 100));
    EXPECT_EQ(Extent(mesh), glm::vec4(100, 0, 200, 100));  // a square centred in the wide rectangle
    image->sprite = nullptr;                               // not a dangling pointer past this test
}

TEST(Text, WrapsAlignsAndShrinksToFit) {
    UIFixture ui;
    auto* text = ui.Element<Text>("label", {0, 0}, {300, 200})->GetComponent<Text>();
    ASSERT_TRUE(text->ActiveFont().valid()) << "DejaVu Sans is needed (fonts-dejavu-core)";
    text->fontSize = 40;
    text->text = "Shoot the gates to grow them";
    const float oneLine = text->preferredWidth();
    // Makes sure the text really is too wide, or the wrapping below would prove nothing.
    EXPECT_GT(oneLine, 300);
    const auto lines = text->BreakLines(40, 300, true);
    ASSERT_GE(lines.size(), 2u);
    for (const auto& l : lines) EXPECT_LE(l.width, 300);
    EXPECT_EQ(text->BreakLines(40, 300, false).size(), 1u);
    EXPECT_EQ(text->BreakLines(40, 1000, true).size(), 1u);
    EXPECT_EQ(text->BreakLines(40, 0, false).size(), 1u);
    // Three line breaks give four lines: the empty one between B and C counts.
    text->text = "A\nB\n\nC";
    EXPECT_EQ(text->BreakLines(40, 300, true).size(), 4u);

    // Alignment: a short word sits at the left, centre or right of the rectangle.
    text->text = "Go";
    UIMesh mesh;
    const Rect r(-150, -100, 300, 200);
    text->alignment = TextAnchor::UpperLeft;
    text->Build(mesh, r);
    // Glyph quads carry padding, scaled from the bake size to 40, so the mesh begins that far
    // outside the rectangle.
    EXPECT_NEAR(Extent(mesh).x, -150 - Font::kPadding * 40 / Font::kBakeSize, 5);
    EXPECT_GT(Extent(mesh).w, 60);
    text->alignment = TextAnchor::MiddleCenter;
    text->Build(mesh, r);
    const glm::vec4 centred = Extent(mesh);
    EXPECT_NEAR((centred.x + centred.z) * 0.5f, 0, 3);
    EXPECT_NEAR((centred.y + centred.w) * 0.5f, 0, 8);
    text->alignment = TextAnchor::LowerRight;
    text->Build(mesh, r);
    EXPECT_NEAR(Extent(mesh).z, 150, 8);

    // Best fit: the long text shrinks until it fits two hundred units of height.
    text->text = "Shoot the gates to grow them, then run through the green ones";
    text->resizeTextForBestFit = true;
    text->resizeTextMaxSize = 80;
    text->resizeTextMinSize = 10;
    text->Build(mesh, r);
    // Build picks the size, so it is read afterwards; a value below 80 shows that it did shrink.
    EXPECT_LT(text->appliedFontSize(), 80);
    EXPECT_GE(text->appliedFontSize(), 10);
    const float fitted = text->appliedFontSize();
    for (const auto& l : text->BreakLines(fitted, 300, true)) EXPECT_LE(l.width, 300);
}

// The quads of an unchanged text are kept; each thing that shows changes them.
TEST(Text, QuadsAreLaidOutAgainOnlyWhenWhatShowsChanges) {
    UIFixture ui;
    auto* text = ui.Element<Text>("label", {0, 0}, {300, 200})->GetComponent<Text>();
    ASSERT_TRUE(text->ActiveFont().valid()) << "DejaVu Sans is needed (fonts-dejavu-core)";
    text->text = "Go";
    text->fontSize = 40;
    const Rect r(-150, -100, 300, 200);
    UIMesh first, again;
    text->Build(first, r);
    text->Build(again, r);
    ASSERT_EQ(first.vertices.size(), 8u);
    // Compared byte for byte, so the second mesh has to be identical, not just close.
    EXPECT_EQ(0, std::memcmp(first.vertices.data(), again.vertices.data(), sizeof(UIVertex) * 8));
    EXPECT_EQ(first.indices, again.indices);
    struct Change {
        const char* what;
        std::function<void()> apply;
        Rect rect;
    } changes[] = {
        {"text", [&] { text->text = "Gone"; }, r},
        {"size", [&] { text->fontSize = 20; }, r},
        {"colour", [&] { text->color = Color(1, 0, 0, 1); }, r},
        {"tint", [&] { text->SetTint(Color(0.5f, 0.5f, 0.5f, 1)); }, r},
        {"alignment", [&] { text->alignment = TextAnchor::LowerRight; }, r},
        {"rectangle", [] {}, Rect(-100, -100, 200, 200)},
    };
    // The changes pile up: the colour is changed on "Gone" at size 20. The last row leaves the
    // text alone and passes another rectangle instead.
    for (const Change& c : changes) {
        UIMesh before;
        text->Build(before, r);
        c.apply();
        UIMesh after;
        text->Build(after, c.rect);
        // The counts are compared first: "Go" has 8 vertices and "Gone" 16, and memcmp runs only
        // when both are equally long.
        EXPECT_TRUE(
            before.vertices.size() != after.vertices.size() ||
            std::memcmp(before.vertices.data(), after.vertices.data(), sizeof(UIVertex) * before.vertices.size()) != 0)
            << c.what;
    }
}

TEST(Effects, OutlineBandsOnTextCopiesOnImagesAndShadowsUnderneath) {
    UIFixture ui;
    RectTransform* rt = ui.Element<Text>("value", {0, 0}, {300, 100});
    auto* text = rt->GetComponent<Text>();
    text->text = "+5";
    text->fontSize = 36;
    text->color = Color::White();
    UIMesh plain;
    text->Build(plain, rt->rect());
    const size_t n = plain.vertices.size();
    ASSERT_EQ(n, 8u);  // two glyphs

    // As a text style of font size 36 sets them: outline (1.5, 1.5), shadow (1.5, -3).
    auto* outline = rt->gameObject().AddComponent<Outline>();
    outline->effectDistance = {1.5f, 1.5f};
    outline->effectColor = Color(0, 0, 0, 1);
    auto* shadow = rt->gameObject().AddComponent<Shadow>();
    shadow->effectDistance = {1.5f, -3};
    shadow->effectColor = Color(0, 0, 0, 0.5f);
    UIMesh styled;
    text->Build(styled, rt->rect());
    // The outline is a band 1.5 units wide drawn with each glyph; the shadow copies the outlined glyphs.
    ASSERT_EQ(styled.vertices.size(), n * 2);
    // The shadow's n vertices come first and so lie underneath; the glyphs follow. With n = 8,
    // vertices 15 and 7 are the same corner of the same glyph.
    const UIVertex& glyph = styled.vertices.back();
    EXPECT_EQ(glyph.color, PackColor(Color::White()));
    EXPECT_EQ(glyph.outlineColor, PackColor(Color(0, 0, 0, 1)));
    // The width is in distance field units: 1.5 canvas units are 1.5 * kBakeSize / 36 baked
    // pixels, times the distance per pixel.
    EXPECT_NEAR(glyph.outlineWidth, 1.5f * Font::kDistancePerPixel * Font::kBakeSize / 36, 1e-5);
    EXPECT_EQ(glm::vec2(glyph.position), glm::vec2(plain.vertices.back().position));
    const UIVertex& shadowed = styled.vertices[n - 1];
    EXPECT_EQ(glm::vec2(shadowed.position), glm::vec2(plain.vertices.back().position) + glm::vec2(1.5f, -3));
    // Alpha is the top byte: 0.5 * 255 = 127.5, rounded to 128.
    EXPECT_EQ(shadowed.color >> 24, 128u);
    // The copied band takes the shadow's colour too, or an opaque outline would surround the half
    // transparent shadow.
    EXPECT_EQ(shadowed.outlineColor, shadowed.color);

    // Switching the effects off must bring back the plain quads although the text itself has not
    // changed.
    outline->SetEnabled(false);
    shadow->SetEnabled(false);
    text->Build(styled, rt->rect());
    EXPECT_EQ(styled.vertices.size(), n);
    EXPECT_EQ(styled.vertices.back().outlineWidth, 0);

    // A plain rectangle has no distance field to band: the outline is four offset copies underneath.
    RectTransform* box = ui.Element<Image>("box", {0, 0}, {100, 100});
    box->gameObject().AddComponent<Outline>()->effectDistance = {2, -2};
    UIMesh boxMesh;
    box->GetComponent<Image>()->Build(boxMesh, box->rect());
    // Five quads of four: the copies at 0 to 15, then the image from 16. The first copy is moved
    // by (2, -2), from (-50, -50) to (-48, -52).
    ASSERT_EQ(boxMesh.vertices.size(), 20u);
    EXPECT_EQ(glm::vec2(boxMesh.vertices[0].position), glm::vec2(-48, -52));
    EXPECT_EQ(glm::vec2(boxMesh.vertices[16].position), glm::vec2(-50, -50));
}
