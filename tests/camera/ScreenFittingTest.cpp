/*
 * Checks the components that fit cameras and interface panels to the screen's shape, and the one
 * that keeps a label readable on a mirrored parent. Screen size and safe area are global state, so
 * a scoped helper sets the size for a test and puts the defaults back afterwards. Objects with
 * several components are built while inactive and then switched on, so that the component under
 * test wakes with its neighbours and parent already in place.
 */
#include <gtest/gtest.h>

#include "ammo/Magazine.h"
#include "camera/CanvasModifier.h"
#include "camera/CanvasRotator.h"
#include "camera/FOVScaler.h"
#include "camera/PanelSafeArea.h"
#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/VirtualCamera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace {
// Bind this to a named variable: a temporary would restore the default size at the end of its own
// statement. The destructor also clears a safe area set during the test, so neither leaks into the
// next one.
struct ScreenSize {
    ScreenSize(int w, int h) { engine::Screen::SetSize(w, h); }
    ~ScreenSize() {
        engine::Screen::SetSize(720, 1280);
        engine::Screen::ClearSafeArea();
    }
};
engine::Camera* MainCamera() {
    auto* o = engine::SceneObject::Create("Main Camera");
    // The tag goes on before the Camera is added, so the object can be looked up as the main
    // camera from the start.
    o->SetTag("MainCamera");
    return o->AddComponent<engine::Camera>();
}
}  // namespace

TEST(FOVScaler, NarrowPhonesGetATallerViewWiderScreensKeepSixtyDegrees) {
    struct Case {
        int width, height;
        float vertical;
    };
    // A narrow screen keeps the 9:16 width of view by growing the vertical angle. For 1080x2340
    // that is 2 x atan(tan(30) x 0.5625 / 0.4615), about 70.3 degrees. At 1536x2048 the aspect is
    // 0.75, wider than 9:16, and the angle stays at 60.
    for (const Case& c :
         {Case{1080, 1920, 60}, Case{1080, 2340, 70.3f}, Case{1080, 2520, 74.31f}, Case{1536, 2048, 60}}) {
        // Each case gets its own engine and screen size, so cameras from one case cannot be found
        // in the next.
        engine::Engine engine;
        ScreenSize screen(c.width, c.height);
        engine::Camera* main = MainCamera();
        auto* rig = engine::SceneObject::Create("Game Camera");
        auto* lens = rig->AddComponent<engine::VirtualCamera>();
        auto* scaler = rig->AddComponent<FOVScaler>();
        scaler->isVirtualCamera = true;
        auto* onMain = main->gameObject().AddComponent<FOVScaler>();
        engine.StepFrames(1);
        EXPECT_NEAR(lens->lens.fieldOfView, c.vertical, 0.05f) << c.width << "x" << c.height;
        EXPECT_NEAR(main->fieldOfView, c.vertical, 0.05f) << "without isVirtualCamera the main camera";
        // The horizontal view is never narrower than the 9:16 one.
        const float horizontal = glm::degrees(2 * std::atan(std::tan(glm::radians(c.vertical) / 2) * main->aspect()));
        // defaultFOV is compared as a horizontal angle: 60 degrees vertical at 9:16 gives 2 x
        // atan(0.577 x 0.5625), about 36 degrees across.
        EXPECT_GE(horizontal, onMain->defaultFOV - 0.05f);
    }
}

TEST(CanvasModifier, MatchesWidthOnPhonesAndHeightOnWiderScreens) {
    // 9:16 is exactly 0.5625 and still matches width, while 0.6 matches height, so the changeover
    // lies between those two.
    EXPECT_EQ(CanvasModifier::MatchFor(0.5625f), 0);
    EXPECT_EQ(CanvasModifier::MatchFor(9 / 19.5f), 0);
    EXPECT_EQ(CanvasModifier::MatchFor(9 / 21.0f), 0);
    EXPECT_EQ(CanvasModifier::MatchFor(0.6f), 1);
    EXPECT_EQ(CanvasModifier::MatchFor(0.75f), 1);

    engine::Engine engine;
    ScreenSize screen(1536, 2048);
    engine::Camera* main = MainCamera();
    auto* ui = engine::SceneObject::Create("Canvas");
    ui->SetActive(false);
    auto* canvas = ui->AddComponent<engine::Canvas>();
    auto* scaler = ui->AddComponent<engine::CanvasScaler>();
    // The mode and resolution set here differ from the expected ones, so the checks below pass
    // only if CanvasModifier overwrites them.
    scaler->uiScaleMode = engine::ScaleMode::ConstantPixelSize;
    scaler->referenceResolution = {100, 100};
    ui->AddComponent<CanvasModifier>();
    ui->SetActive(true);
    EXPECT_EQ(canvas->worldCamera.get(), main);
    EXPECT_EQ(scaler->uiScaleMode, engine::ScaleMode::ScaleWithScreenSize);
    EXPECT_EQ(scaler->referenceResolution, glm::vec2(720, 1280));
    EXPECT_EQ(scaler->matchWidthOrHeight, 1);
}

TEST(PanelSafeArea, FitsThePanelToTheSafeAreaOnceAndThenRests) {
    engine::Engine engine;
    ScreenSize screen(1000, 2000);
    auto* panel = engine::SceneObject::Create("Panel");
    panel->SetActive(false);
    auto* rect = panel->AddComponent<engine::RectTransform>();
    // An anchor and size that do not fill the screen show that the fitting resets anchors and
    // offsets instead of relying on defaults.
    rect->SetAnchorMin({0.2f, 0.2f});
    rect->SetSizeDelta({50, 80});
    auto* safe = panel->AddComponent<PanelSafeArea>();
    panel->SetActive(true);
    EXPECT_EQ(panel->name(), "pan_safeArea");
    EXPECT_EQ(rect->anchorMin(), glm::vec2(0, 0)) << "no notch: the whole screen";
    EXPECT_EQ(rect->anchorMax(), glm::vec2(1, 1));
    EXPECT_EQ(rect->offsetMin(), glm::vec2(0, 0));
    EXPECT_EQ(rect->offsetMax(), glm::vec2(0, 0));

    engine::Screen::SetSafeArea({0, 100, 1000, 1800});  // a notch on top and a home bar below
    engine.StepFrames(1);
    // Anchors are fractions of the screen: the bottom edge is 100 / 2000 = 0.05 and the top is
    // (100 + 1800) / 2000 = 0.95.
    EXPECT_EQ(rect->anchorMin(), glm::vec2(0, 0.05f));
    EXPECT_EQ(rect->anchorMax(), glm::vec2(1, 0.95f));
    EXPECT_FALSE(safe->enabled()) << "done after its first frame";

    // If this were followed, the left anchor would become 50 / 1000 = 0.05; the component has
    // disabled itself, so it stays 0.
    engine::Screen::SetSafeArea({50, 0, 900, 2000});
    engine.StepFrames(2);
    EXPECT_EQ(rect->anchorMin(), glm::vec2(0, 0.05f)) << "later changes are not followed";
}

TEST(CanvasRotator, StaysUprightAndUnmirroredOnAMirroredMagazine) {
    engine::Engine engine;
    for (float side : {1.0f, -1.0f}) {
        auto* magazine = engine::SceneObject::Create("Magazine");
        magazine->SetActive(false);
        magazine->AddComponent<Magazine>();
        // A scale of -1 on x mirrors the magazine together with its children.
        magazine->transform().SetLocalScale({side, 1, 1});
        magazine->transform().SetEulerAngles({0, 40, 15});
        auto* label = engine::SceneObject::Create("Canvas", &magazine->transform());
        label->transform().SetLocalScale({0.01f, 0.01f, 0.01f});
        label->AddComponent<CanvasRotator>();
        magazine->SetActive(true);
        engine.StepFrames(1);
        EXPECT_FLOAT_EQ(label->transform().localScale().x, 0.01f * side) << "mirrored back on a mirrored magazine";
        // On the mirrored side -1 x -0.01 is positive again, so text on the label is not reversed.
        EXPECT_GT(label->transform().lossyScale().x, 0);
        // The label's world rotation is the identity although its parent is turned by 40 and 15
        // degrees.
        EXPECT_LT(engine::AngleBetween(label->transform().rotation(), glm::quat(1, 0, 0, 0)), 0.01f);
    }
}
