/*
 * Steps the engine by hand with fixed frame times and checks what lerps, scale animations,
 * transform changes and drag deltas have done after given frames. A scale or transform run takes
 * its first step inside the starting call with the time of the current frame, which is why several
 * tests step the engine once beforehand. The last test checks the registered field names and reads
 * fields from JSON.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/content/Registry.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/Screen.h"
#include "util/DeltaScript.h"
#include "util/LerpHandler.h"
#include "util/ScaleAnimation.h"
#include "util/TransformChanger.h"

using namespace engine;

namespace {

// Adds a component to an inactive object so its fields can be set before it is first enabled.
template <class T> T* AddInactive(const char* name, SceneObject** object = nullptr) {
    // Switched off before the component is added; the other way round it would be enabled with its
    // default fields.
    SceneObject* o = SceneObject::Create(name);
    o->SetActive(false);
    if (object) *object = o;
    return o->AddComponent<T>();
}

}  // namespace

TEST(LerpHandler, ReportsEachFrameUntilTReachesOneButNeverTheEnd) {
    Engine engine;
    auto* lerp = SceneObject::Create("lerps")->AddComponent<LerpHandler>();
    ASSERT_EQ(LerpHandler::Instance(), lerp);
    engine.Step(0.25);  // the call below then happens after a 0.25 s frame, as from a frame update
    std::vector<float> values;
    int64_t lastValueFrame = 0, endFrame = 0;
    lerp->StartLerp(
        0, 10, 1, [&](float v) { values.push_back(v), lastValueFrame = Time::frameCount(); },
        [&] { endFrame = Time::frameCount(); });
    std::vector<glm::vec3> vectors;
    lerp->StartLerp(glm::vec3(0), glm::vec3(4, 8, -4), 2, [&](const glm::vec3& v) { vectors.push_back(v); });
    ASSERT_EQ(values, std::vector<float>{0});  // the first value comes at once
    // The third argument is a speed: at 1, t grows by 0.25 a frame, so 0, 2.5, 5 and 7.5 arrive
    // and the frame that reaches 1 calls the end instead of reporting 10. At speed 2 the vectors
    // are through on the second frame. The frames beyond that show that no value follows the end.
    engine.StepFrames(6, 0.25);
    EXPECT_EQ(values, (std::vector<float>{0, 2.5f, 5, 7.5f}));
    EXPECT_EQ(endFrame, lastValueFrame + 1);
    EXPECT_EQ(vectors, (std::vector<glm::vec3>{{0, 0, 0}, {2, 4, -2}}));

    values.clear();
    lerp->StartLerp(1, 2, 0, [&](float v) { values.push_back(v); });  // never ends
    Time::SetTimeScale(0);
    engine.Step(0.25);
    lerp->StartLerp(0, 1, 1, [&](float v) { values.push_back(v); });  // frozen with the game clock
    engine.StepFrames(3, 0.25);
    // 1 at the start and 1 after the first step, then 0 from the second lerp at once, then 1 and 0
    // for each of three frames: both keep reporting while t stands still, in the order they were
    // started.
    EXPECT_EQ(values, (std::vector<float>{1, 1, 0, 1, 0, 1, 0, 1, 0}));
    // Put back because the time scale is static state, not part of this test's objects.
    Time::SetTimeScale(1);

    SceneObject::Destroy(&lerp->gameObject());
    engine.Step(0.25);
    EXPECT_EQ(LerpHandler::Instance(), nullptr);
}

TEST(ScaleAnimation, ScalesAlongTheCurveFromTheStartScaleThenFinishes) {
    Engine engine;
    engine.Step(0.25);
    auto* anim = SceneObject::Create("pop")->AddComponent<ScaleAnimation>();
    anim->scaleCurve = AnimationCurve::Linear(0, 1, 1, 2);
    anim->transform().SetLocalScale(glm::vec3(2));
    int finished = 0;
    anim->Run([&] { ++finished; });
    std::vector<float> scales{anim->transform().localScale().x};  // applied at once with t = one frame
    for (int i = 0; i < 4; ++i) {
        engine.Step(0.25);
        scales.push_back(anim->transform().localScale().y);
    }
    // The curve multiplies the start scale of 2: t = 0.25 gives 1.25 * 2 = 2.5, and so on up to 4
    // at t = 1. The last step finishes the run and leaves the scale at 4.
    EXPECT_EQ(scales, (std::vector<float>{2.5f, 3, 3.5f, 4, 4}));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(anim->animating);
}

TEST(ScaleAnimation, RunIsIgnoredWhenHiddenOrAlreadyRunning) {
    Engine engine;
    engine.Step(0.25);
    SceneObject* object = nullptr;
    auto* anim = AddInactive<ScaleAnimation>("pop", &object);
    anim->scaleCurve = AnimationCurve::Linear(0, 1, 1, 2);
    int first = 0, second = 0;
    // Dropped together with its callback: first ends at 1, which the later run accounts for.
    anim->Run([&] { ++first; });
    EXPECT_FALSE(anim->animating);

    object->SetActive(true);
    anim->Run([&] { ++first; });
    anim->Run([&] { ++second; });  // ignored: the first is still running
    engine.StepFrames(5, 0.25);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

TEST(ScaleAnimation, CurveEndingAtZeroFinishesInsideRun) {
    Engine engine;
    auto* anim = SceneObject::Create("pop")->AddComponent<ScaleAnimation>();
    anim->transform().SetLocalScale(glm::vec3(3));
    int finished = 0;
    // One key at time 0 makes a curve of no length, so the finish comes within the call, without
    // an engine step. Its value 5 is not applied: the scale stays 3 instead of becoming 15.
    anim->Run(AnimationCurve({{0, 5, 0, 0}}), [&] { ++finished; });
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(anim->animating);
    EXPECT_EQ(anim->transform().localScale(), glm::vec3(3));  // no step was taken
}

TEST(ScaleAnimation, RunsOnFirstEnableAndCanRunAgainAfterBeingHiddenMidway) {
    Engine engine;
    engine.Step(0.25);
    SceneObject* object = nullptr;
    auto* anim = AddInactive<ScaleAnimation>("pop", &object);
    anim->runOnEnable = true;
    anim->scaleCurve = AnimationCurve::Linear(0, 1, 1, 2);
    SceneObject* other = nullptr;
    auto* chained = AddInactive<ScaleAnimation>("chained", &other);
    chained->scaleCurve = AnimationCurve::Linear(0, 1, 1, 2);
    // Has to be active, since Run does nothing on a hidden object.
    other->SetActive(true);
    anim->onFinishEvent.bindings.push_back({other, "ScaleAnimation", "Run", {}});

    object->SetActive(true);
    EXPECT_TRUE(anim->animating);
    object->SetActive(false);  // hidden half way: its routine stops
    object->SetActive(true);   // not a first enable: no run of its own
    EXPECT_FALSE(anim->animating);
    anim->Run();
    EXPECT_TRUE(anim->animating);
    // Run took t = 0.25 at once; three frames bring it to 0.5, 0.75 and 1, and the fourth finishes
    // and starts the chained animation.
    engine.StepFrames(4, 0.25);
    EXPECT_FALSE(anim->animating);
    EXPECT_TRUE(chained->animating);  // started by the finish event list
}

TEST(TransformChanger, SpeedTwoLandsExactlyOnThePoseAfterHalfASecond) {
    Engine engine;
    engine.Step(1.0 / 60);
    SceneObject* parent = SceneObject::Create("parent");
    parent->transform().SetPosition({5, 0, 0});
    parent->transform().SetEulerAngles({0, 90, 0});
    SceneObject* object = nullptr;
    auto* changer = AddInactive<TransformChanger>("mover", &object);
    object->transform().SetParent(&parent->transform(), false);
    object->transform().SetLocalPosition({0.1f, 0.2f, 0.3f});
    changer->changePosition = changer->changeRotation = changer->changeScale = true;
    changer->SetPosition({0.7f, -1.3f, 2.9f});
    changer->SetRotation({10, 20, 30});
    changer->SetScale({0.3f, 0.6f, 0.9f});
    // At speed 2 a frame adds 2 / 60 to t, so the whole way takes 30 steps: one on enabling, 28 in
    // the next call and a last one.
    changer->SetSpeed(2);
    changer->SetUseLocal(true);
    changer->runOnEnable = true;
    object->SetActive(true);  // the first step is taken at once
    engine.StepFrames(28);
    Transform& tr = object->transform();
    EXPECT_NE(tr.localPosition(), changer->Position());
    engine.Step(1.0 / 60);  // 30 steps of 1/60 s
    // Compared exactly: the end must be the pose itself, not a blend that rounds to somewhere near
    // it.
    EXPECT_EQ(tr.localPosition(), changer->Position());
    EXPECT_EQ(tr.localScale(), changer->Scale());
    EXPECT_LT(AngleBetween(tr.localRotation(), EulerToQuat(changer->Rotation())), 0.01f);
    engine.StepFrames(3);
    EXPECT_EQ(tr.localPosition(), changer->Position());

    // World space under the turned parent.
    changer->SetUseLocal(false);
    changer->SetPosition({-2, 1, 4});
    changer->Run();
    engine.StepFrames(30);
    // A tolerance is needed here, since a world position under the turned and shifted parent picks
    // up rounding.
    EXPECT_NEAR(glm::distance(tr.position(), glm::vec3(-2, 1, 4)), 0, 1e-5f);
    EXPECT_LT(AngleBetween(tr.rotation(), EulerToQuat(changer->Rotation())), 0.01f);

    object->SetActive(false);
    changer->SetPosition({0, 0, 0});
    changer->Run();  // hidden: nothing
    // The refused run is not kept for later, and runOnEnable was used up by the first enable, so
    // the object stays where it was.
    object->SetActive(true);
    engine.StepFrames(30);
    EXPECT_NEAR(glm::distance(tr.position(), glm::vec3(-2, 1, 4)), 0, 1e-5f);
}

namespace {

struct DeltaScriptFixture : ::testing::Test {
    Engine engine;
    // Needs the engine declared above it: members are initialised in the order of their
    // declaration.
    ScriptedInput& script = engine.System<InputSystem>().AddSource<ScriptedInput>();
    void SetUp() override { Screen::SetSize(360, 640); }
    void TearDown() override { Screen::SetSize(720, 1280); }
};

}  // namespace

TEST_F(DeltaScriptFixture, DragDeltaIsMeasuredAgainstTheReferenceScreen) {
    auto* delta = SceneObject::Create("delta")->AddComponent<DeltaScript>();
    auto* second = SceneObject::Create("delta 2")->AddComponent<DeltaScript>();
    // The first one to come up holds scr; the second leaves it alone and ends up disabled.
    EXPECT_EQ(DeltaScript::scr, delta);
    EXPECT_FALSE(second->enabled());

    // The first argument is the frame: step i of the loop below is frame i + 1, so the press falls
    // on deltas[1].
    script.Press(2, {100, 300}).Move(3, {136, 290}).Release(5);
    std::vector<std::pair<float, float>> deltas;
    for (int i = 0; i < 5; ++i) {
        engine.Step(1.0 / 60);
        deltas.emplace_back(delta->deltaX, delta->deltaY);
    }
    EXPECT_EQ(deltas[1], std::make_pair(0.0f, 0.0f));  // the press frame
    // The delta is the distance in reference units divided by 100: 72 becomes 0.72 and -20 becomes
    // -0.2.
    EXPECT_FLOAT_EQ(deltas[2].first, 0.72f);           // 36 px of 360 is 72 of 720
    EXPECT_FLOAT_EQ(deltas[2].second, -0.2f);          // 10 px of 640 is 20 of 1280
    EXPECT_EQ(deltas[3], std::make_pair(0.0f, 0.0f));  // held still
    EXPECT_EQ(deltas[4], std::make_pair(0.0f, 0.0f));  // released

    SceneObject::Destroy(&delta->gameObject());
    engine.Step(1.0 / 60);
    EXPECT_EQ(DeltaScript::scr, nullptr);
}

TEST_F(DeltaScriptFixture, AResizedWindowKeepsTheDragInReferenceUnits) {
    auto* delta = SceneObject::Create("delta")->AddComponent<DeltaScript>();
    engine.Step(1.0 / 60);
    Screen::SetSize(720, 1280);  // the window grew after the drag helper came up
    // Press and move fall on frames 3 and 4, within the four steps that follow the first; the
    // release on frame 6 is not reached. The deltas are summed, so it does not matter which frame
    // carries the move. Measured by the old width of 360 the sum would be 1.44.
    script.Press(3, {100, 300}).Move(4, {172, 300}).Release(6);
    float dragged = 0;
    for (int i = 0; i < 4; ++i) {
        engine.Step(1.0 / 60);
        dragged += delta->deltaX;
    }
    EXPECT_FLOAT_EQ(dragged, 0.72f);  // a tenth of the width, whatever the size was at the start
}

TEST(UtilRegistration, ComponentsReadTheirFieldsFromContent) {
    const std::pair<const char*, std::vector<std::string>> types[] = {
        {"LerpHandler", {}},
        {"DeltaScript", {}},
        {"ScaleAnimation", {"runOnEnable", "scaleCurve", "onFinishEvent"}},
        {"TransformChanger",
         {"runOnEnable", "changePosition", "position", "changeRotation", "rotation", "changeScale", "scale", "speed",
          "useLocal"}},
    };
    for (const auto& [name, fields] : types) {
        const TypeInfo* info = Registry::Find(name);
        ASSERT_NE(info, nullptr) << name;
        std::vector<std::string> names;
        for (const FieldInfo& f : info->fields) names.push_back(f.name);
        // Compares the order of the fields as well as their names.
        EXPECT_EQ(names, fields) << name;
    }
    Engine engine;
    auto* changer = SceneObject::Create("mover")->AddComponent<TransformChanger>();
    ReadContext ctx;
    // Two of the nine fields are given; leaving the others out must not count as an error.
    Registry::Find("TransformChanger")->ReadFields(json::parse(R"({"speed": 4, "position": [1, 2, 3]})"), changer, ctx);
    EXPECT_EQ(ctx.errors, 0);
    EXPECT_EQ(changer->Speed(), 4);
    EXPECT_EQ(changer->Position(), glm::vec3(1, 2, 3));
}
