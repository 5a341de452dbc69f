/*
 * Checks how rectangles are placed inside their parents, how a canvas scales to the screen, and
 * when a canvas is laid out again. Some tests call the arithmetic directly with a given parent
 * rectangle or screen size. Others go through UISystem: Layout is enough where positions are read,
 * and PrepareFrame is called before a canvas's graphics or vertices are looked at. Screen size and
 * safe area are static and outlive a test, so the tests that depend on them set them first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "UIFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace engine;

TEST(RectTransform, AnchorsPivotAndOffsetsPlaceTheRectangle) {
    // Parent 400 x 200 centred on its pivot: its rectangle spans (-200, -100) to (200, 100).
    const Rect parent(-200, -100, 400, 200);
    struct Case {
        glm::vec2 anchorMin, anchorMax, pivot, position, size;
        glm::vec2 expectedPivot;  // in the parent's space
        Rect expectedRect;        // in its own space
    };
    // The pivot lies at the anchor point plus the position: in the second row (-200, 100) + (16,
    // -16) = (-184, 84), and the rectangle starts at -pivot * size = (0, -40). Stretched anchors
    // add their span to the size: 400 - 20 = 380. In the last row anchors at 0.25 and 0.75 span
    // 200 of 400, and the pivot (1, 1) sits on the upper right of that span at (100, 100).
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {10, 20}, {-50, -25, 100, 50}},
        {{0, 1}, {0, 1}, {0, 1}, {16, -16}, {80, 40}, {-184, 84}, {0, -40, 80, 40}},           // top-left corner
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {0, 0}, {-190, -95, 380, 190}},     // stretched, inset
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 60}, {0, -70}, {-200, 0, 400, 60}},           // bottom strip
        {{0.25f, 0}, {0.75f, 1}, {1, 1}, {0, 0}, {0, 0}, {100, 100}, {-200, -200, 200, 200}},  // pivot at a corner
    };
    Engine engine;
    // The parent rectangle is passed in, so the objects need no parent, canvas or layout.
    for (const Case& c : cases) {
        auto* rt = SceneObject::Create("e")->AddComponent<RectTransform>();
        rt->SetAnchorMin(c.anchorMin);
        rt->SetAnchorMax(c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetAnchoredPosition(c.position);
        rt->SetSizeDelta(c.size);
        EXPECT_EQ(rt->PivotPositionIn(parent), c.expectedPivot);
        EXPECT_EQ(rt->RectIn(parent), c.expectedRect);
    }
}

TEST(RectTransform, OffsetsAreTheEdgesFromTheAnchors) {
    Engine engine;
    auto* rt = SceneObject::Create("e")->AddComponent<RectTransform>();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    // Read after both were set: moving one edge must not move the other.
    EXPECT_EQ(rt->offsetMin(), glm::vec2(10, 20));
    EXPECT_EQ(rt->offsetMax(), glm::vec2(-30, -40));
    // 200 - 10 - 30 = 160 and 100 - 20 - 40 = 40. The upper offset is negative when its edge lies
    // inside the anchors.
    EXPECT_EQ(rt->RectIn(Rect(0, 0, 200, 100)).size(), glm::vec2(160, 40));
    rt->SetOffsetMin({0, 0});
    rt->SetOffsetMax({0, 0});
    EXPECT_EQ(rt->RectIn(Rect(0, 0, 200, 100)).size(), glm::vec2(200, 100));
}

TEST(CanvasScaler, MatchesWidthHeightOrABlendInLogSpace) {
    Engine engine;
    auto* s = SceneObject::Create("scaler")->AddComponent<CanvasScaler>();
    struct Case {
        float w, h, match;
        ScreenMatchMode mode;
        float expected;
    };
    // The cases count on a default reference of 720 x 1280. For 1440 x 1280 the two scales are 2
    // and 1; halfway between their logarithms is 2^0.5 = 1.414, where a plain mean would give 1.5.
    // Expand takes the smaller scale and Shrink the larger.
    const Case cases[] = {
        {720, 1280, 0, ScreenMatchMode::MatchWidthOrHeight, 1},
        {1080, 1920, 0, ScreenMatchMode::MatchWidthOrHeight, 1.5f},
        {1080, 2340, 0, ScreenMatchMode::MatchWidthOrHeight, 1.5f},  // a tall phone matched by width
        {1080, 2340, 1, ScreenMatchMode::MatchWidthOrHeight, 2340.0f / 1280},
        {1440, 1280, 0.5f, ScreenMatchMode::MatchWidthOrHeight, std::sqrt(2.0f)},  // 2x and 1x meet at sqrt 2
        {1440, 1280, 0, ScreenMatchMode::Expand, 1},
        {1440, 1280, 0, ScreenMatchMode::Shrink, 2},
    };
    for (const Case& c : cases) {
        s->screenMatchMode = c.mode;
        s->matchWidthOrHeight = c.match;
        EXPECT_NEAR(s->ComputeScaleFactor(c.w, c.h), c.expected, 1e-4) << c.w << " x " << c.h;
    }
    s->uiScaleMode = ScaleMode::ConstantPixelSize;
    s->scaleFactor = 2;
    // The screen size plays no part in this mode; Shrink, left over from the last case, would give
    // 100 / 720.
    EXPECT_EQ(s->ComputeScaleFactor(100, 100), 2);
}

TEST(Canvas, OverlaySpaceIsScreenPixelsAndElementsFollowTheScreen) {
    UIFixture ui;
    Screen::SetSize(1080, 2340);  // scale 1.5 by width: the canvas is 720 x 1560 units
    RectTransform* corner = ui.Element("corner", {20, -20}, {100, 50});
    // The position (20, -20) was given relative to the centre; with anchors and pivot in the
    // top-left corner the same numbers become distances from that corner.
    corner->SetAnchors({0, 1}, {0, 1});
    corner->SetPivot({0, 1});
    ui.Layout();
    EXPECT_EQ(ui.canvas->rootRect, Rect(-360, -780, 720, 1560));
    // The checks take corner 1 as the upper left and the x distance from corner 0 to corner 3 as
    // the width: 100 * 1.5 = 150 pixels.
    glm::vec3 c[4];
    corner->GetWorldCorners(c);
    EXPECT_NEAR(c[1].x, 30, 1e-3);         // 20 units from the left edge = 30 pixels
    EXPECT_NEAR(c[1].y, 2340 - 30, 1e-3);  // and from the top
    EXPECT_NEAR(c[3].x - c[0].x, 150, 1e-3);
    // Nothing touches the element here; the scale falls to 1, so 20 units are 20 pixels.
    Screen::SetSize(720, 1280);
    ui.Layout();
    corner->GetWorldCorners(c);
    EXPECT_NEAR(c[1].y, 1280 - 20, 1e-3);
}

TEST(RectTransform, MovingTheTransformFromCodeMovesTheAnchoredPosition) {
    UIFixture ui;
    RectTransform* icon = ui.Element("icon", {0, 0}, {50, 50});
    ui.Layout();
    icon->transform().SetPosition({100, 200, 0});  // screen pixels: 260 left of and 440 below the centre
    ui.Layout();
    EXPECT_EQ(icon->anchoredPosition(), glm::vec2(-260, -440));
    EXPECT_EQ(glm::vec2(icon->transform().position()), glm::vec2(100, 200));
    icon->SetAnchoredPosition({10, 10});  // and the other way round
    ui.Layout();
    EXPECT_EQ(glm::vec2(icon->transform().position()), glm::vec2(370, 650));

    // Made in code, placed before the first layout: the placement stands.
    RectTransform* coin = ui.Element("coin", {0, 0}, {20, 20});
    // If the layout put the anchored position (0, 0) over this, the coin would jump to (360, 640).
    coin->transform().SetPosition({50, 60, 0});
    ui.Layout();
    EXPECT_EQ(glm::vec2(coin->transform().position()), glm::vec2(50, 60));
}

TEST(Screen, SafeAreaIsTheScreenUnlessSetAndStaysInside) {
    Screen::SetSize(1080, 2340);
    Screen::ClearSafeArea();
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1080, 2340));
    Screen::SetSafeArea(Rect(0, 102, 1080, 2136));
    EXPECT_EQ(Screen::safeArea(), Rect(0, 102, 1080, 2136));
    Screen::SetSize(720, 1280);  // a smaller screen clips what was set for a larger one
    // The lower edge stays at 102 and the top is cut at 1280: 1280 - 102 = 1178.
    EXPECT_EQ(Screen::safeArea(), Rect(0, 102, 720, 1178));
    Screen::ClearSafeArea();
}

TEST(Canvas, ACanvasIsARootOnlyWhileNoEnabledCanvasIsAboveIt) {
    UIFixture ui;
    SceneObject* inner = SceneObject::Create("Inner");
    inner->AddComponent<RectTransform>();
    Canvas* canvas = inner->AddComponent<Canvas>();
    Graphic* icon = ui.Element<Image>("icon", {0, 0}, {50, 50}, &inner->transform())->GetComponent<Image>();
    // The canvas that lists the icon: the inner one while it is a root, else the outer one.
    auto lists = [&](const Canvas& c) {
        return std::any_of(c.graphics.begin(), c.graphics.end(), [&](const Canvas::Item& i) { return i.graphic == icon; });
    };
    // The steps build on each other, so their order matters. The inner canvas was made without a
    // parent and begins as a root.
    struct Step {
        const char* what;
        std::function<void()> change;
        bool root;
    } steps[] = {
        {"alone", [] {}, true},
        {"under the outer canvas", [&] { inner->transform().SetParent(&ui.canvas->transform()); }, false},
        {"outer canvas disabled", [&] { ui.canvas->SetEnabled(false); }, true},
        {"outer canvas enabled", [&] { ui.canvas->SetEnabled(true); }, false},
        {"taken out", [&] { inner->transform().SetParent(nullptr); }, true},
        {"put back", [&] { inner->transform().SetParent(&ui.canvas->transform()); }, false},
        {"outer canvas destroyed",
         [&] {
             // Passing the component removes just the canvas; its object and the inner canvas
             // below it stay. The engine step lets the destruction take effect.
             SceneObject::Destroy(ui.canvas);
             ui.engine.Step(1.0 / 60);
         },
         true},
    };
    for (const Step& s : steps) {
        s.change();
        // Asked before PrepareFrame, since the answer must follow the change at once; the lists
        // are checked after the frame is prepared.
        EXPECT_EQ(canvas->isRootCanvas(), s.root) << s.what;
        UISystem::Get().PrepareFrame();
        EXPECT_EQ(lists(*canvas), s.root) << s.what;
        // The outer canvas is gone after the last step, where root is true, so it must not be read
        // then.
        if (!s.root) {
            EXPECT_TRUE(lists(*ui.canvas)) << s.what;
        }
    }
}

namespace {
// The pointer leads into the canvas's own list and is null if the graphic is not in it. Look it up
// again after a PrepareFrame instead of keeping it, as the list may have been rebuilt.
const Canvas::Item* Listed(const Canvas& canvas, const Graphic* g) {
    for (const Canvas::Item& item : canvas.graphics)
        if (item.graphic == g) return &item;
    return nullptr;
}
}  // namespace

TEST(Canvas, IsLaidOutAgainOnlyWhenSomethingInItChanged) {
    UIFixture ui;
    RectTransform* panel = ui.Element("panel", {0, 0}, {400, 300});
    RectTransform* icon = ui.Element<Image>("icon", {0, 0}, {0, 0}, &panel->transform());
    icon->SetAnchors({0, 0}, {1, 1});  // stretched over the panel
    auto* image = icon->GetComponent<Image>();
    auto* label = ui.Element<Text>("label", {0, 0}, {300, 100}, &panel->transform())->GetComponent<Text>();
    ASSERT_TRUE(label->ActiveFont().valid()) << "DejaVu Sans is needed (fonts-dejavu-core)";
    label->text = "Go";
    RectTransform* box = ui.Element("box", {0, 400}, {100, 100});

    SceneObject* otherRoot = SceneObject::Create("Other");
    otherRoot->AddComponent<RectTransform>();
    Canvas* other = otherRoot->AddComponent<Canvas>();
    otherRoot->AddComponent<CanvasScaler>();
    RectTransform* otherItem = ui.Element<Image>("other item", {0, 0}, {50, 50}, &otherRoot->transform());

    UISystem& system = UISystem::Get();
    // Two frames let the setup settle; the third must then add no layout.
    system.PrepareFrame();
    system.PrepareFrame();
    const uint64_t settled = ui.canvas->layouts;
    system.PrepareFrame();
    EXPECT_EQ(ui.canvas->layouts, settled) << "nothing changed";

    // laidOut says whether the main canvas's layout count should move, and shows whether the
    // change took effect. Both are needed: new text, or a change on the other canvas, must show
    // without a layout here. The rows build on each other: the icon takes the left half of the 200
    // wide panel, so 100, keeps those anchors under the box and becomes 50 wide there.
    struct Change {
        const char* what;
        std::function<void()> apply;
        bool laidOut;
        std::function<bool()> shows;
    } changes[] = {
        {"panel size", [&] { panel->SetSizeDelta({200, 100}); }, true,
         [&] { return Listed(*ui.canvas, image)->rect == Rect(-100, -50, 200, 100); }},
        {"the same size again", [&] { panel->SetSizeDelta({200, 100}); }, false, [] { return true; }},
        {"icon anchors", [&] { icon->SetAnchors({0, 0}, {0.5f, 1}); }, true,
         [&] { return Listed(*ui.canvas, image)->rect.width == 100; }},
        {"moved by code", [&] { panel->transform().SetLocalPosition({30, 40, 0}); }, true,
         [&] { return panel->anchoredPosition() == glm::vec2(30, 40); }},
        {"text", [&] { label->text = "Gone"; }, false,
         [&] { return ui.canvas->vertices.size() == 4 * (1 + 4); }},  // the icon and four glyphs
        {"new parent", [&] { icon->transform().SetParent(&box->transform(), false); }, true,
         [&] { return Listed(*ui.canvas, image)->rect == Rect(-25, -50, 50, 100); }},  // half of the box
        {"hidden", [&] { icon->gameObject().SetActive(false); }, true,
         [&] { return !Listed(*ui.canvas, image); }},
        {"shown", [&] { icon->gameObject().SetActive(true); }, true, [&] { return Listed(*ui.canvas, image); }},
        {"drawn first", [&] { box->transform().SetAsFirstSibling(); }, true,
         [&] { return ui.canvas->graphics.front().graphic == image; }},
        {"first again", [&] { box->transform().SetAsFirstSibling(); }, false, [] { return true; }},
        {"image switched off", [&] { image->SetEnabled(false); }, true, [&] { return !Listed(*ui.canvas, image); }},
        {"screen size", [&] { Screen::SetSize(720, 1560); }, true,
         [&] { return ui.canvas->rootRect == Rect(-360, -780, 720, 1560); }},
        {"another canvas", [&] { otherItem->SetSizeDelta({60, 60}); }, false,
         [&] { return other->graphics.size() == 1 && other->graphics[0].rect.width == 60; }},
        {"another canvas switched off", [&] { other->SetEnabled(false); }, false,
         [&] { return other->graphics.empty(); }},
        {"another canvas switched on", [&] { other->SetEnabled(true); }, false,
         [&] { return other->graphics.size() == 1 && other->graphics[0].rect.width == 60; }},
        {"destroyed", [&] { ui.engine.DestroyNow(&label->gameObject()); }, true,
         [&] { return ui.canvas->graphics.empty(); }},
    };
    for (const Change& c : changes) {
        // Read before the change, so a layout made while it is applied counts too.
        const uint64_t before = ui.canvas->layouts;
        c.apply();
        system.PrepareFrame();
        // Compared with != because the number of layouts a change takes is left open.
        EXPECT_EQ(ui.canvas->layouts != before, c.laidOut) << c.what;
        EXPECT_TRUE(c.shows()) << c.what;
    }
}
