/*
 * Tests the Animator state machine: transitions, parameters, cross-fades, layers and controllers
 * loaded from JSON. Rig holds a controller whose states show constant x values, so the x position
 * tells which state is shown and how far a blend has gone. A test edits the controller first, then
 * creates the Engine, calls Build and steps frames. AnimatorContent instead writes assets to a
 * temporary content folder and loads them through Resources.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "AnimTestKit.h"
#include "platform/anim/Animator.h"
#include "platform/content/Resources.h"
#include "platform/content/SceneJson.h"
#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr double kDt = 0.0625;

// A duration of 0 makes the change a cut with no blend. Without conditions the caller has to set
// an exit time, or nothing tells the transition when to run.
AnimatorTransition To(const std::string& state, float duration, std::vector<AnimatorCondition> conditions = {}) {
    AnimatorTransition t;
    t.to = state;
    t.duration = duration;
    t.conditions = std::move(conditions);
    return t;
}

AnimatorState StateOf(const std::string& name, AnimationClip* clip, std::vector<AnimatorTransition> transitions = {}) {
    AnimatorState s;
    s.name = name;
    s.clip = clip;
    s.transitions = std::move(transitions);
    return s;
}

// Poses A (x = 0), B (x = 10), C (x = 20), and a 1 s slide from 0 to 10, all on one layer.
struct Rig {
    // States point to these clips without owning them. Tests declare the Rig before the Engine, so
    // the engine is destroyed first, while the clips and controller its animator uses are still
    // alive.
    std::unique_ptr<AnimationClip> a = animtest::PoseClip("A", 0), b = animtest::PoseClip("B", 10),
                                   c = animtest::PoseClip("C", 20),
                                   slide = animtest::SlideClip("Slide", 1, 10, WrapMode::Once);
    AnimatorController controller;
    SceneObject* object = nullptr;
    Animator* animator = nullptr;
    animtest::EventLog* log = nullptr;

    // Sets up plain data and creates no scene object, because tests construct the Rig before there
    // is an Engine.
    Rig() {
        controller.parameters = {{"Load", AnimatorParameterType::Trigger},
                                 {"MidGame", AnimatorParameterType::Bool},
                                 {"RunSpeed", AnimatorParameterType::Float, 1},
                                 {"Level", AnimatorParameterType::Int}};
        AnimatorLayer base;
        base.name = "Base";
        // Tests reach these states by index: A is 0, B is 1, C is 2 and Slide is 3, so keep the
        // order. No default state is named, so the first one, A, is where the layer starts.
        base.states = {StateOf("A", a.get(), {To("B", 0.25f, {{"Load"}})}), StateOf("B", b.get()),
                       StateOf("C", c.get()), StateOf("Slide", slide.get())};
        controller.layers = {base};
    }
    // Call this once the Engine exists and after the last structural edit to the controller, since
    // Prepare processes the layers, states and transitions as they stand.
    void Build() {
        EXPECT_TRUE(controller.Prepare());
        object = SceneObject::Create("Rig");
        log = object->AddComponent<animtest::EventLog>();
        animator = object->AddComponent<Animator>();
        animator->controller = &controller;
    }
    float X() const { return object->transform().localPosition().x; }
};

TEST(Animator, ATriggeredTransitionCrossFadesAndUsesTheTriggerUp) {
    Rig rig;
    AnimatorTransition back = To("A", 0);
    // Leaves B after one full play of its 1 s clip, with no condition to meet.
    back.hasExitTime = true;
    back.exitTime = 1;
    rig.controller.layers[0].states[1].transitions = {back};
    Engine engine;
    rig.Build();
    engine.Step(kDt);
    EXPECT_EQ(rig.animator->GetCurrentAnimatorStateInfo(0).name, "A");

    rig.animator->SetTrigger("Load");
    // The trigger is noticed during this frame, so the fade starts here at weight 0. Each later
    // frame adds 0.0625 / 0.25 = 0.25, which moves x by 2.5 of the 10 between the poses.
    engine.Step(kDt);  // the fade begins: B enters at weight 0
    EXPECT_TRUE(rig.animator->IsInTransition(0));
    EXPECT_EQ(rig.animator->GetNextAnimatorStateInfo(0).name, "B");
    EXPECT_FLOAT_EQ(rig.X(), 0);
    const float expected[] = {2.5f, 5, 7.5f, 10};
    for (float x : expected) {
        engine.Step(kDt);
        EXPECT_FLOAT_EQ(rig.X(), x);
    }
    EXPECT_FALSE(rig.animator->IsInTransition(0));
    EXPECT_EQ(rig.animator->GetCurrentAnimatorStateInfo(0).name, "B");

    // B left at its exit time, without the trigger starting a second fade.
    engine.StepFrames(12, kDt);
    // B's time already ran 0.25 s during the fade; twelve more frames add 0.75 s and bring it
    // exactly to its exit time of 1.
    EXPECT_EQ(rig.animator->GetCurrentAnimatorStateInfo(0).name, "A");
    EXPECT_FLOAT_EQ(rig.X(), 0);
    // A trigger that was still set would start a new fade to B within these frames.
    engine.StepFrames(5, kDt);
    EXPECT_EQ(rig.animator->GetCurrentAnimatorStateInfo(0).name, "A");
}

// Greater is strict, as the case with 0.5 against 0.5 shows. RunSpeed starts at 1, so the case
// that expects Less to pass depends on the value being set.
TEST(Animator, ConditionsTestEachParameterKind) {
    struct Case {
        AnimatorCondition condition;
        std::function<void(Animator&)> set;
        bool moves;
    };
    const Case cases[] = {
        {{"MidGame", AnimatorConditionMode::If}, [](Animator& a) { a.SetBool("MidGame", true); }, true},
        {{"MidGame", AnimatorConditionMode::If}, [](Animator& a) { a.SetBool("MidGame", false); }, false},
        {{"MidGame", AnimatorConditionMode::IfNot}, [](Animator& a) { a.SetBool("MidGame", false); }, true},
        {{"RunSpeed", AnimatorConditionMode::Greater, 0.5f}, [](Animator& a) { a.SetFloat("RunSpeed", 0.6f); }, true},
        {{"RunSpeed", AnimatorConditionMode::Greater, 0.5f}, [](Animator& a) { a.SetFloat("RunSpeed", 0.5f); }, false},
        {{"RunSpeed", AnimatorConditionMode::Less, 0.5f}, [](Animator& a) { a.SetFloat("RunSpeed", 0.4f); }, true},
        {{"Level", AnimatorConditionMode::Equals, 3}, [](Animator& a) { a.SetInteger("Level", 3); }, true},
        {{"Level", AnimatorConditionMode::Equals, 3}, [](Animator& a) { a.SetInteger("Level", 2); }, false},
        {{"Level", AnimatorConditionMode::NotEqual, 3}, [](Animator& a) { a.SetInteger("Level", 2); }, true},
        {{"Load", AnimatorConditionMode::If}, [](Animator& a) { a.SetTrigger("Load"); }, true},
        {{"Load", AnimatorConditionMode::If},
         [](Animator& a) {
             // Withdrawn before a frame could see it, so the transition must not happen.
             a.SetTrigger("Load");
             a.ResetTrigger("Load");
         },
         false},
    };
    int i = 0;
    for (const Case& c : cases) {
        Rig rig;
        // Replaces A's usual transition, so the tested condition alone decides. With duration 0, x
        // is exactly 10 or still 0 and can be compared without a tolerance.
        rig.controller.layers[0].states[0].transitions = {To("B", 0, {c.condition})};
        Engine engine;
        rig.Build();
        c.set(*rig.animator);
        engine.StepFrames(2, kDt);
        EXPECT_EQ(rig.X() == 10, c.moves) << "case " << i;
        ++i;
    }
}

TEST(Animator, CrossFadesBlendByElapsedTimeAndAnInterruptionStartsFromTheShownPose) {
    Rig rig;
    Engine engine;
    rig.Build();
    engine.Step(kDt);
    rig.animator->CrossFadeInFixedTime("B", 0.5f);
    // A fade started by a call between frames advances on the very next frame, unlike a triggered
    // one, which spends its first frame at weight 0. Four frames are therefore a full 0.25 s.
    engine.StepFrames(4, kDt);  // 0.25 of 0.5 s
    EXPECT_FLOAT_EQ(rig.X(), 5);
    EXPECT_FLOAT_EQ(rig.animator->TransitionProgress(0), 0.5f);

    rig.animator->CrossFadeInFixedTime("B", 0.5f);  // already fading there: nothing changes
    engine.Step(kDt);
    // Starting over from the shown 5 would give 5 + 5 * 0.125 = 5.625 rather than 6.25.
    EXPECT_FLOAT_EQ(rig.X(), 6.25f);

    rig.animator->CrossFadeInFixedTime("C", 0.5f);  // from 6.25 towards 20
    engine.Step(kDt);
    // The blend starts from the position on screen, not from A or B, so there is no jump: 6.25 +
    // 13.75 * 0.125 = 7.96875.
    EXPECT_FLOAT_EQ(rig.X(), 6.25f + (20 - 6.25f) * 0.125f);
    engine.StepFrames(7, kDt);
    EXPECT_FLOAT_EQ(rig.X(), 20);
    EXPECT_FALSE(rig.animator->IsInTransition(0));

    rig.animator->CrossFadeInFixedTime("C", 0.5f);  // the state already playing: nothing happens
    engine.Step(kDt);
    EXPECT_FALSE(rig.animator->IsInTransition(0));
}

TEST(Animator, PlayJumpsToANormalizedTimeAndShowsItThatFrame) {
    Rig rig;
    Engine engine;
    rig.Build();
    for (int i = 0; i < 4; ++i) {  // held where it is asked to be, as a squeeze pose is each frame
        // An explicit time is shown before it advances, so repeating the call each frame holds x
        // at 3 instead of letting it creep forward.
        rig.animator->Play("Slide", 0, 0.3f);
        engine.Step(kDt);
        EXPECT_FLOAT_EQ(rig.X(), 3);
    }
    rig.animator->Play("Slide");  // playing already: goes on from 0.3
    engine.StepFrames(2, kDt);
    EXPECT_FLOAT_EQ(rig.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.425f);
    // These frames take the normalized time from 0.425 to 1.675, past the end, while the pose
    // stays at 10.
    engine.StepFrames(20, kDt);  // a clip that does not loop holds its end, its time runs on
    EXPECT_FLOAT_EQ(rig.X(), 10);
    EXPECT_GT(rig.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.5f);

    // Opened this late so that the count covers just the three calls below: the repeated state
    // name yields one warning and the unknown parameter the other.
    LogCapture capture;
    rig.animator->Play("Nowhere");
    rig.animator->Play("Nowhere");
    rig.animator->SetBool("Nothing", true);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 2);  // each mistake once
    EXPECT_TRUE(capture.Contains("Animator on 'Rig': no state 'Nowhere'"));
    EXPECT_TRUE(capture.Contains("no bool parameter 'Nothing'"));
}

TEST(Animator, StateSpeedFollowsItsParameterAndTheAnimatorSpeed) {
    Rig rig;
    rig.controller.layers[0].states[3].speedParameter = "RunSpeed";
    rig.controller.layers[0].defaultState = "Slide";
    Engine engine;
    rig.Build();
    rig.animator->SetFloat("RunSpeed", 2);
    rig.animator->speed = 0.5f;
    // The rates multiply: 2 from the parameter times 0.5 from the animator plays at normal speed,
    // so five frames, the first at 0, reach 0.25. The reported state speed is 2 because it leaves
    // out the animator's own.
    engine.StepFrames(5, kDt);
    EXPECT_FLOAT_EQ(rig.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    EXPECT_FLOAT_EQ(rig.animator->GetCurrentAnimatorStateInfo(0).speed, 2);
    EXPECT_FLOAT_EQ(rig.X(), 2.5f);
}

// The upper layer blends over the result of the layer below. Where the base does not animate a
// component, it blends from the object's own value: y goes from 0 halfway to 4 and gives 2.
TEST(Animator, LaterLayersOverrideWhatTheyAnimateByTheirWeight) {
    Rig rig;
    auto lift = std::make_unique<AnimationClip>();
    lift->stateName = "Lift";
    AnimationTrack track;
    track.y = AnimationCurve::Constant(0, 1, 4);
    track.x = AnimationCurve::Constant(0, 1, 20);
    lift->tracks = {track};
    lift->Prepare();
    AnimatorLayer upper;
    upper.name = "Upper";
    upper.weight = 0.5f;
    upper.states = {StateOf("Lift", lift.get())};
    rig.controller.layers[0].defaultState = "B";
    // The layer is added before Build so that Prepare covers it too.
    rig.controller.layers.push_back(upper);
    Engine engine;
    rig.Build();
    rig.object->transform().SetLocalPosition({0, 0, 7});
    engine.Step(kDt);
    EXPECT_FLOAT_EQ(rig.X(), 15);  // 10 below, 20 above at half weight
    EXPECT_FLOAT_EQ(rig.object->transform().localPosition().y, 2);
    EXPECT_FLOAT_EQ(rig.object->transform().localPosition().z, 7);  // nobody animates z
    // At weight 0 the upper layer no longer contributes, and x falls back to the base layer's 10.
    rig.animator->SetLayerWeight(1, 0);
    engine.Step(kDt);
    EXPECT_FLOAT_EQ(rig.X(), 10);
}

TEST(Animator, DisablingResetsStatesAndParametersUnlessAskedToKeepThem) {
    for (bool keep : {false, true}) {
        Rig rig;
        rig.controller.layers[0].states[0].transitions = {To("B", 0, {{"MidGame"}})};
        Engine engine;
        rig.Build();
        rig.animator->keepStateOnDisable = keep;
        rig.animator->SetBool("MidGame", true);
        // The transition has no duration, so this one frame already ends in B.
        engine.Step(kDt);
        rig.object->SetActive(false);
        rig.object->SetActive(true);
        // Checked without stepping a frame: the reset, or the keeping, must be complete as soon as
        // the object is active again.
        EXPECT_EQ(rig.animator->GetBool("MidGame"), keep);
        EXPECT_EQ(rig.animator->GetCurrentAnimatorStateInfo(0).name, keep ? "B" : "A");
    }
}

// Gives a test its own content folder and an engine to load into.
class AnimatorContent : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep test runs in parallel from sharing or deleting each
        // other's folder.
        dir_ = fs::temp_directory_path() / ("muzzle-anim-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_ / "Resources/Anim");
        // The mount needs this description in place. Tests add their assets after mounting, so
        // those are read when they are loaded.
        Write("build.json", R"({"scenes": []})");
        ASSERT_TRUE(MountContent(dir_.string()));
    }
    void TearDown() override {
        // Drops the cached assets so that the next test cannot be handed one from this folder
        // under the same name.
        Resources::Clear();
        fs::remove_all(dir_);
    }
    // The stream is a temporary and closes at the end of the statement, so the file is complete on
    // return. It creates no folders, so they must exist already.
    void Write(const std::string& rel, const std::string& text) { std::ofstream(dir_ / rel) << text; }
    Engine engine;
    fs::path dir_;
};

TEST_F(AnimatorContent, AMagazineLoadClipFromContentCallsRelocateAndLoaded) {
    Write("Resources/Anim/MagIdle.json", R"({"type": "AnimationClip", "wrapMode": "Loop",
        "tracks": [{"path": "slide", "z": {"keys": [[0, 0], [1, 0]]}}]})");
    // A key lists time, value and two slopes. The slopes of -2 and 2 match the straight lines
    // between the values, so z at 0.125 is exactly -0.25.
    Write("Resources/Anim/MagLoad.json", R"({"type": "AnimationClip", "name": "Load",
        "tracks": [{"path": "slide", "z": {"keys": [[0, 0, -2, -2], [0.25, -0.5, -2, 2], [0.5, 0, 2, 2]]}}],
        "events": [{"time": 0.25, "function": "Relocate"}, {"time": 0.5, "function": "Loaded"}]})");
    Write("Resources/Anim/Magazine.json", R"({"type": "AnimatorController",
        "parameters": [{"name": "Load", "type": "Trigger"}, {"name": "MidGame", "type": "Bool"}],
        "layers": [{"name": "Base", "states": [
            {"name": "Idle", "clip": "Anim/MagIdle", "transitions": [{"to": "Load", "duration": 0, "conditions": [{"parameter": "Load"}]}]},
            {"name": "Load", "clip": "Anim/MagLoad", "transitions": [{"to": "Idle", "hasExitTime": true, "duration": 0}]}]}]})");
    Write("Resources/Magazine.json", R"({"type": "Template", "root": {"name": "Magazine",
        "components": [{"type": "AnimTestEventLog"}, {"type": "Animator", "controller": "Anim/Magazine", "speed": 2}],
        "children": [{"name": "slide"}]}})");
    SceneObject* mag = Instantiate(Resources::Load<Template>("Magazine"));
    ASSERT_TRUE(mag);
    auto* animator = mag->GetComponent<Animator>();
    auto* log = mag->GetComponent<animtest::EventLog>();
    ASSERT_TRUE(animator && animator->controller);
    // Without a "name" in its JSON the clip is named after its file, whereas MagLoad gives its own
    // name, Load.
    EXPECT_EQ(Resources::Load<AnimationClip>("Anim/MagIdle")->StateName(), "MagIdle");

    engine.Step(kDt);
    animator->SetTrigger("Load");
    engine.Step(kDt);  // enters Load at 0
    engine.Step(kDt);  // 0.125 at speed 2
    EXPECT_FLOAT_EQ(mag->transform().Find("slide")->localPosition().z, -0.25f);
    // At speed 2 a frame covers 0.125 s of the clip, so this one reaches 0.25 and fires Relocate.
    // Two more reach 0.5, where Loaded must fire even though the state is about to be left.
    engine.Step(kDt);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"Relocate"}));
    engine.StepFrames(2, kDt);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"Relocate", "Loaded"}));
    engine.Step(kDt);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Idle");
}

// The file holds five separate mistakes, and finding one must not hide the others. Run exists but
// is a Bool, which makes it valid as a condition for Jump and wrong as a speed.
TEST_F(AnimatorContent, ControllerMistakesAreReportedByName) {
    Write("Resources/Anim/Broken.json", R"({"type": "AnimatorController",
        "parameters": [{"name": "Run", "type": "Bool"}],
        "layers": [{"name": "Base", "defaultState": "Missing", "states": [
            {"name": "Idle", "speedParameter": "Run", "transitions": [
                {"to": "Jump", "conditions": [{"parameter": "Run"}]},
                {"to": "Idle", "conditions": [{"parameter": "Fly"}]},
                {"to": "Idle"}]}]}]})");
    LogCapture capture;
    // The controller is still returned despite its mistakes; they are reported in the log while it
    // loads, so the capture has to be open beforehand.
    ASSERT_TRUE(Resources::Load<AnimatorController>("Anim/Broken"));
    EXPECT_TRUE(capture.Contains("Anim/Broken: layer 'Base' has no default state 'Missing'"));
    EXPECT_TRUE(capture.Contains("state 'Idle' needs a float parameter 'Run'"));
    EXPECT_TRUE(capture.Contains("transition from 'Idle' to unknown state 'Jump'"));
    EXPECT_TRUE(capture.Contains("transition from 'Idle' tests unknown parameter 'Fly'"));
    EXPECT_TRUE(capture.Contains("transition from 'Idle' to 'Idle' has neither conditions nor an exit time"));
}

}  // namespace
