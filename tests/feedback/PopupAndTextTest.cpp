/*
 * Checks the feedback drawn on screen: a scale pop-up driven by a curve, labels that share a
 * style, the level caption and the frame-rate display. Each test creates an engine before any
 * object, sets up the components, steps chosen frame lengths and reads the resulting scale or
 * text. Frame lengths are picked so that curve keys and measuring intervals fall on known frames.
 * Saved data and the time scale are static state that the tests using them put back at the end.
 */
#include <gtest/gtest.h>

#include "feedback/AnimationPopup.h"
#include "feedback/FPSDisplay.h"
#include "feedback/LevelText.h"
#include "feedback/TextScript.h"
#include "framework/BA.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectTransform.h"

using namespace engine;

namespace {

// Curve time runs at four times real time, so a frame adds 4 / 64 = 1 / 16, which binary floating
// point holds without rounding error.
constexpr double kFrame = 1.0 / 64;  // t grows by 1/16 a frame: keys are hit exactly

float ScaleX(const AnimationPopup& p) { return p.transform().localScale().x; }

TEST(AnimationPopup, PopsInOverAQuarterSecondOvershootingAtTheMiddle) {
    Engine engine;
    SceneObject* o = SceneObject::Create("Panel");
    o->transform().SetLocalScale({2, 2, 2});
    auto* popup = o->AddComponent<AnimationPopup>();
    // The scale found on the object is kept as the rest scale and the curve multiplies it: the
    // peak of 1.1 at t = 0.5 gives 2.2, and the end value 1 gives back 2.
    EXPECT_EQ(popup->currentScale, glm::vec3(2));
    EXPECT_EQ(ScaleX(*popup), 0);  // enabled: starts from nothing at once
    EXPECT_TRUE(popup->startAnimation);
    engine.StepFrames(8, kFrame);  // t = 0.5
    EXPECT_NEAR(ScaleX(*popup), 2.2f, 1e-5);
    EXPECT_TRUE(popup->startAnimation);
    engine.StepFrames(8, kFrame);  // t = 1 after 0.25 s
    EXPECT_NEAR(ScaleX(*popup), 2, 1e-5);
    EXPECT_FALSE(popup->startAnimation);
    // The curve never goes above its peak on the way.
    EXPECT_LE(AnimationPopup::DefaultCurve().Evaluate(0.45f), 1.1f);
    EXPECT_LE(AnimationPopup::DefaultCurve().Evaluate(0.55f), 1.1f);

    o->SetActive(false);  // enabled again: starts over from scale 0
    o->SetActive(true);
    EXPECT_EQ(ScaleX(*popup), 0);
    // Four frames bring t only to 0.25, so this restart interrupts a running pop-up, while the one
    // before followed a finished one. Both must begin again at 0.
    engine.StepFrames(4, kFrame);
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_EQ(ScaleX(*popup), 0);
    EXPECT_EQ(popup->t, 0);
}

TEST(AnimationPopup, StartedBeforeItWasEverActiveItKeepsItsRestScale) {
    Engine engine;
    SceneObject* o = SceneObject::Create("Hidden badge");
    o->SetActive(false);
    o->transform().SetLocalScale({2, 2, 2});
    auto* popup = o->AddComponent<AnimationPopup>();
    // Starting sets the scale to 0 at once, so the rest scale has to be recorded before that. If
    // activation read it afresh, it would find 0 and the badge would stay invisible.
    popup->StartPopup(false);
    EXPECT_EQ(ScaleX(*popup), 0);
    o->SetActive(true);  // created now: the rest scale is still the one before the pop-up
    engine.StepFrames(16, kFrame);
    EXPECT_NEAR(ScaleX(*popup), 2, 1e-5);
}

TEST(AnimationPopup, AReversedPopupShrinksToTheCurveStartAndContentCurvesNeedOwnCurve) {
    Engine engine;
    SceneObject* o = SceneObject::Create("Badge");
    auto* popup = o->AddComponent<AnimationPopup>();
    engine.StepFrames(20, kFrame);
    // Reversed, t starts at 1 and runs down, so the object begins at full size. Sixteen frames of
    // 1 / 16 bring it to the curve's start value, 0.
    popup->StartPopup(true);
    EXPECT_FLOAT_EQ(popup->t, 1);
    EXPECT_FLOAT_EQ(ScaleX(*popup), 1);
    engine.StepFrames(16, kFrame);
    EXPECT_FALSE(popup->startAnimation);
    EXPECT_FLOAT_EQ(ScaleX(*popup), 0);

    popup->scaleCurve = AnimationCurve::Linear(0, 1, 2, 3);  // replaced unless the content owns its curve
    popup->StartPopup(false);
    EXPECT_EQ(popup->scaleCurve, AnimationPopup::DefaultCurve());
    popup->ownCurve = true;
    popup->scaleCurve = AnimationCurve::Linear(0, 1, 2, 3);
    popup->StartPopup(false);
    // The curve's own last key decides the end: t must reach 2, not 1, which takes 32 frames. The
    // final value 3 on a rest scale of 1 gives 3.
    engine.StepFrames(32, kFrame);  // 2 s of curve at 4x
    EXPECT_FLOAT_EQ(ScaleX(*popup), 3);
    EXPECT_FALSE(popup->startAnimation);
}

struct StyledText {
    SceneObject* object;
    Text* text;
    TextScript* script;
};

// Builds the label inactive so that the style is in place when activation applies it. The script
// keeps only a pointer to the style, so the caller's object must stay alive while the label uses
// it. With withEffects the shadow and outline exist beforehand, to show that they are reused.
StyledText MakeStyled(TextSettings* style, bool withEffects = false) {
    SceneObject* o = SceneObject::Create("Label");
    o->SetActive(false);
    o->AddComponent<RectTransform>();
    auto* text = o->AddComponent<Text>();
    if (withEffects) {
        o->AddComponent<Shadow>();
        o->AddComponent<Outline>();
    }
    auto* script = o->AddComponent<TextScript>();
    script->textData = style;
    o->SetActive(true);
    return {o, text, script};
}

TEST(TextScript, TheStyleSetsTheTextAndEffectsThatGrowWithTheFontSize) {
    Engine engine;
    TextSettings style;
    style.fontSize = 36;
    style.fontStyle = FontStyle::Bold;
    style.alignment = TextAnchor::LowerRight;
    style.color = Color(1, 0.8f, 0, 1);
    style.shadowColor = Color(0.1f, 0, 0.2f, 1);
    style.scale = {1.5f, 1.5f, 1};
    style.shadow = false;
    StyledText s = MakeStyled(&style);
    EXPECT_EQ(s.text->fontSize, 36);
    EXPECT_EQ(s.text->fontStyle, FontStyle::Bold);
    EXPECT_EQ(s.text->alignment, TextAnchor::LowerRight);
    EXPECT_EQ(s.text->color, style.color);
    EXPECT_EQ(s.object->transform().localScale(), glm::vec3(1.5f, 1.5f, 1));
    auto* outline = s.object->GetComponent<Outline>();
    ASSERT_TRUE(outline);
    Shadow* shadow = nullptr;
    // An outline is itself a kind of shadow and turns up in this list, so the plain shadow is the
    // entry that is not the outline.
    for (Shadow* e : s.object->GetComponents<Shadow>())
        if (e != outline) shadow = e;
    ASSERT_TRUE(shadow);
    EXPECT_EQ(s.object->GetComponents<Shadow>().size(), 2u);
    // Distances follow the font size: 36 / 24 = 1.5 sideways and 36 / 12 = 3 downwards for the
    // shadow. At size 72 both double.
    EXPECT_EQ(outline->effectDistance, glm::vec2(1.5f, 1.5f));
    EXPECT_EQ(shadow->effectDistance, glm::vec2(1.5f, -3));
    EXPECT_EQ(outline->effectColor, style.shadowColor);
    EXPECT_TRUE(outline->enabled());
    // A style without a shadow still creates the component but leaves it disabled, so a later
    // restyle only has to enable it.
    EXPECT_FALSE(shadow->enabled());

    // A changed style restyles every styled text; the effects already there are reused.
    style.fontSize = 72;
    style.shadow = true;
    style.Restyle();
    EXPECT_EQ(s.object->GetComponents<Shadow>().size(), 2u);
    EXPECT_EQ(outline->effectDistance, glm::vec2(3, 3));
    EXPECT_EQ(shadow->effectDistance, glm::vec2(3, -6));
    EXPECT_TRUE(shadow->enabled());

    StyledText existing = MakeStyled(&style, true);
    EXPECT_EQ(existing.object->GetComponents<Shadow>().size(), 2u);
    EXPECT_EQ(existing.object->GetComponent<Outline>()->effectDistance, glm::vec2(3, 3));

    s.script->SetText("Level 2");
    EXPECT_EQ(s.text->text, "Level 2");
}

TEST(TextScript, MissingPiecesAreReported) {
    Engine engine;
    LogCapture capture;
    MakeStyled(nullptr);
    EXPECT_TRUE(capture.Contains("No text data!"));
    TextSettings style;
    auto* bare = SceneObject::Create("Bare")->AddComponent<TextScript>();
    bare->textData = &style;
    // The object was active before it had a style, so Init is called by hand once the style is
    // set. Without a text component it must stop before adding effects, which the last check
    // confirms.
    bare->Init();
    EXPECT_TRUE(capture.Contains("No text component!"));
    EXPECT_TRUE(bare->GetComponents<Shadow>().empty());
}

// The two forms count differently. Text in front shows the level being played, passed + 1, so 11
// gives 12. With addToEnd the number comes first and is the passed count itself, so 0 stays 0.
TEST(LevelText, WritesTheLevelBeforeOrAfterItsText) {
    struct Case {
        std::string additional;
        bool addToEnd;
        int passed;
        std::string text;
    };
    const Case cases[] = {
        {"Level ", false, 0, "Level 1"},
        {" passed", true, 0, "0 passed"},
        {"LEVEL ", false, 11, "LEVEL 12"},
        {"", true, 7, "7"},
    };
    for (const Case& c : cases) {
        Engine engine;
        BaseAssets::BA::SaveData.level = c.passed;
        SceneObject* o = SceneObject::Create("Level");
        o->AddComponent<RectTransform>();
        auto* text = o->AddComponent<Text>();
        auto* level = o->AddComponent<LevelText>();
        level->additional = c.additional;
        level->addToEnd = c.addToEnd;
        engine.Step(1.0 / 60);
        EXPECT_EQ(text->text, c.text);
    }
    // There is no fixture here to restore the saved level, so the test does it.
    BaseAssets::BA::ResetAll();
    Engine engine;
    SceneObject::Create("No text")->AddComponent<LevelText>();
    engine.Step(1.0 / 60);  // nowhere to write: nothing happens
}

TEST(FPSDisplay, ASteadySixtyFramesShowSixtyAndSixteenPointSixSevenAfterHalfASecond) {
    Engine engine;
    SceneObject* o = SceneObject::Create("FPS");
    o->AddComponent<RectTransform>();
    auto* text = o->AddComponent<Text>();
    auto* fps = o->AddComponent<FPSDisplay>();
    fps->textMesh = text;
    // The display measures over half a second. 29 frames are 0.483 s, so nothing is shown yet. The
    // 30th completes the interval: 30 / 0.5 = 60 frames a second, and 1000 / 60 rounds to 16.67
    // ms.
    engine.StepFrames(29, 1.0 / 60);
    EXPECT_EQ(fps->fps(), 0);
    engine.Step(1.0 / 60);
    EXPECT_FLOAT_EQ(fps->fps(), 60);
    EXPECT_FLOAT_EQ(fps->frameMS(), 16.67f);
    EXPECT_EQ(text->text, "FPS: 60 (16.67 ms)");
    EXPECT_EQ(fps->intervalFrameCount, 0);
    EXPECT_EQ(fps->label(), nullptr);  // the text element shows it: no label
    // The interval counts real time: a stopped game clock does not stop it.
    Time::SetTimeScale(0);
    // Fifteen frames of 1 / 30 s fill the next half second, so the rate becomes 30 although game
    // time stands still.
    engine.StepFrames(15, 1.0 / 30);
    EXPECT_FLOAT_EQ(fps->fps(), 30);
    EXPECT_FLOAT_EQ(fps->frameMS(), 33.33f);
    Time::SetTimeScale(1);
}

TEST(FPSDisplay, WithoutATextElementItDrawsABoldLabelFromTheTopCorner) {
    Engine engine;
    Screen::SetSize(720, 1280);
    auto* fps = SceneObject::Create("FPS")->AddComponent<FPSDisplay>();
    fps->size = 20;
    engine.StepFrames(30, 1.0 / 60);
    Text* label = fps->label();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text, "FPS: 60 (16.67 ms)");
    EXPECT_EQ(label->fontSize, 20);
    EXPECT_EQ(label->fontStyle, FontStyle::Bold);
    EXPECT_EQ(label->color, Color(0, 1, 0, 1));
    auto* rt = label->GetComponent<RectTransform>();
    // The position is measured from the top left corner, with y pointing up, so -16 lies below the
    // edge.
    EXPECT_EQ(rt->anchoredPosition(), glm::vec2(16, -16));
    EXPECT_EQ(rt->sizeDelta(), glm::vec2(200, 100));
    ASSERT_TRUE(label->GetComponentInParent<Canvas>());
    EXPECT_EQ(label->GetComponentInParent<Canvas>()->renderMode, RenderMode::ScreenSpaceOverlay);

    fps->alignment = FPSDisplay::Alignment::Right;
    engine.Step(1.0 / 60);
    // On the right side the x still counts from the left edge, so it depends on the text's width:
    // screen width less the margin of 16 less the preferred width. The next check makes sure that
    // this width is a real one and not 0.
    EXPECT_NEAR(rt->anchoredPosition().x, 720 - 16 - label->preferredWidth(), 1e-3);
    EXPECT_GT(label->preferredWidth(), 50);

    SceneObject::Destroy(&fps->gameObject());
    // The label is an object of its own, so destroying the display has to take it along. The
    // search waits for one more step.
    engine.Step(1.0 / 60);
    EXPECT_EQ(Engine::Get().FindObject("FPS Label"), nullptr);
}

}  // namespace
