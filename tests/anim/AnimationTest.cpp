/*
 * Tests the legacy-style Animation component by stepping the engine in fixed frames and reading
 * back the object's position, its renderer or the events it received. MakePlayer builds an object
 * with an Animation and an EventLog, and the clips stay owned by the test. The first frame after
 * Play shows time 0, so n frames show the clip at (n - 1) steps, and the expected numbers here
 * rest on that. Event timing is tested both through a playing clip and by calling FireClipEvents
 * directly.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "AnimTestKit.h"
#include "platform/anim/Animation.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"

using namespace engine;
using animtest::EventLog;

// Clip events name their method as text, so the log's methods have to be registered here to be
// found. The magazine template in AnimatorTest.cpp uses the type name given here, so renaming it
// breaks that test.
ENGINE_COMPONENT(animtest::EventLog, "AnimTestEventLog") {
    t.Method("Relocate", &animtest::EventLog::Relocate)
        .Method("Loaded", &animtest::EventLog::Loaded)
        .Method("Mark", &animtest::EventLog::Mark);
}

namespace {

constexpr double kDt = 0.0625;  // exact in binary: state times land on the keys

// Borrowed pointers; the struct owns nothing.
struct Player {
    SceneObject* object;
    Animation* animation;
    EventLog* log;
};

// The first clip becomes the default that Play() without a name starts; an empty list leaves none.
// The flag and the clips are set after AddComponent has already enabled the component, so a caller
// that wants automatic play must disable and enable the object again.
Player MakePlayer(std::vector<AnimationClip*> clips, bool playAutomatically = false) {
    SceneObject* o = SceneObject::Create("Player");
    auto* log = o->AddComponent<EventLog>();
    auto* a = o->AddComponent<Animation>();
    a->playAutomatically = playAutomatically;
    for (AnimationClip* c : clips) a->AddClip(c);
    a->clip = clips.empty() ? nullptr : clips[0];
    return {o, a, log};
}

float X(const Player& p) { return p.object->transform().localPosition().x; }

// Sixteen steps make one second. Twenty steps are 1.25 s: Loop wraps that to 0.25 and shows 2.5,
// while PingPong is on its way back at 0.75 and shows 7.5. Once stops playing on the very frame
// that reaches the end, whereas ClampForever holds the same pose and still counts as playing.
TEST(Animation, SamplesTheClipUnderEachWrapMode) {
    struct Case {
        WrapMode mode;
        int steps;  // after the first (which shows time 0)
        float x;
        bool playing;
    };
    // A 1 s clip moving x from 0 to 10.
    const Case cases[] = {
        {WrapMode::Once, 8, 5, true},           {WrapMode::Once, 16, 10, false},      {WrapMode::Once, 30, 10, false},
        {WrapMode::Loop, 20, 2.5f, true},       {WrapMode::PingPong, 20, 7.5f, true}, {WrapMode::PingPong, 32, 0, true},
        {WrapMode::ClampForever, 30, 10, true},
    };
    for (const Case& c : cases) {
        // A new engine for each case keeps objects and game time from carrying over.
        Engine engine;
        auto clip = animtest::SlideClip("Slide", 1, 10, c.mode);
        Player p = MakePlayer({clip.get()});
        ASSERT_TRUE(p.animation->Play("Slide"));
        engine.Step(kDt);
        EXPECT_FLOAT_EQ(X(p), 0) << static_cast<int>(c.mode);
        engine.StepFrames(c.steps, kDt);
        EXPECT_NEAR(X(p), c.x, 1e-3) << "mode " << static_cast<int>(c.mode) << " after " << c.steps;
        EXPECT_EQ(p.animation->IsPlaying(), c.playing) << static_cast<int>(c.mode);
    }
}

TEST(Animation, StatesKeepTheirSpeedAndPlayingOneStopsTheOthers) {
    Engine engine;
    auto slide = animtest::SlideClip("Slide", 1, 10);
    auto shoot = animtest::SlideClip("Shoot", 1, -10);
    Player p = MakePlayer({slide.get(), shoot.get()});
    EXPECT_EQ(p.animation->GetClipCount(), 2);
    ASSERT_TRUE(p.animation->State("Shoot"));
    p.animation->State("Shoot")->speed = 2;

    p.animation->Play("Slide");
    engine.StepFrames(5, kDt);  // shown at 0, then 0.25 s
    EXPECT_FLOAT_EQ(p.animation->State("Slide")->normalizedTime(), 0.25f);
    // A restart would show 0 on the next frame instead of 0.3125 s, which is x = 3.125.
    p.animation->Play("Slide");  // already playing: goes on
    engine.Step(kDt);
    EXPECT_FLOAT_EQ(X(p), 3.125f);

    p.animation->Play("Shoot");
    EXPECT_FALSE(p.animation->IsPlaying("Slide"));
    // Being replaced rewinds a state, so Slide would start from 0 if played again.
    EXPECT_EQ(p.animation->State("Slide")->time, 0);
    engine.StepFrames(3, kDt);  // shown at 0, then 2 frames at double speed
    EXPECT_FLOAT_EQ(X(p), -2.5f);

    // Once a clip has finished it starts from the beginning when played again.
    engine.StepFrames(20, kDt);
    EXPECT_FALSE(p.animation->IsPlaying());
    EXPECT_NEAR(X(p), -10, 1e-4);  // the pose stays at the end
    p.animation->Play();           // the default clip
    engine.Step(kDt);
    EXPECT_TRUE(p.animation->IsPlaying("Slide"));
    EXPECT_NEAR(X(p), 0, 1e-4);

    p.animation->Stop();
    // Had the clip kept running, these three frames would have moved x to 1.875.
    engine.StepFrames(3, kDt);
    EXPECT_FALSE(p.animation->IsPlaying());
    EXPECT_NEAR(X(p), 0, 1e-4);

    LogCapture capture;
    EXPECT_FALSE(p.animation->Play("Missing"));
    EXPECT_TRUE(capture.Contains("no clip 'Missing'"));
}

TEST(Animation, EventsCallMethodsOnTheSameObjectWhenThePlayheadPassesThem) {
    Engine engine;
    auto clip = animtest::SlideClip("Load", 0.5f, 1, WrapMode::Loop);
    // The events are deliberately out of time order, yet must arrive in order. SlideClip prepared
    // the clip before it had events, so Prepare has to run again after they are set.
    clip->events = {{0.375f, "Loaded", {}}, {0.0f, "Mark", {std::string("start")}}, {0.125f, "Relocate", {}}};
    clip->Prepare();
    Player p = MakePlayer({clip.get()});
    p.animation->Play("Load");
    engine.StepFrames(20, kDt);  // the clip shows 0 in frame 1 (game time 0.0625), 0.125 in frame 3
    const std::vector<std::string> expected = {"Mark start", "Relocate", "Loaded", "Mark start", "Relocate", "Loaded"};
    // Twenty frames reach into a third round and log more than six calls, so the first six are
    // compared. This check must be fatal because the next line reads six entries.
    ASSERT_GE(p.log->calls.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(p.log->calls.begin(), p.log->calls.begin() + 6), expected);
    // A clip time t is shown one step later in game time: Loaded at 0.375 arrives at 0.4375, and
    // the second start, at 0.5, arrives at 0.5625.
    const float expectedTimes[] = {0.0625f, 0.1875f, 0.4375f, 0.5625f, 0.6875f, 0.9375f};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(p.log->times[static_cast<size_t>(i)], expectedTimes[i], 1e-4) << i;

    // An event whose method no component has is reported, and the clip plays on.
    auto lonely = animtest::SlideClip("Lonely", 0.25f, 1);
    lonely->events = {{0.125f, "Nobody", {}}};
    lonely->Prepare();
    Player q = MakePlayer({lonely.get()});
    LogCapture capture;
    q.animation->Play();
    engine.StepFrames(6, kDt);
    EXPECT_TRUE(capture.Contains("Animation event 'Nobody' on 'Player' has no receiver"));
    EXPECT_NEAR(X(q), 1, 1e-4);
}

// The span excludes its start and includes its end: an event at 1.0 fires for 0.5 to 1.0 but not
// for 1.0 to 1.5, so consecutive frames neither miss nor repeat it. The two times are not wrapped.
// PingPong from 0.2 to 1.8 meets the event at 0.5 going out and again at 1.5 coming back.
TEST(Animation, EventTimesAreExactAcrossLoopAndPingPongBoundaries) {
    struct Case {
        WrapMode mode;
        float eventTime;
        double from, to;
        int calls;
    };
    const Case cases[] = {
        {WrapMode::Loop, 0.0f, 0.9, 2.1, 2},      // each wrap passes 0
        {WrapMode::Loop, 1.0f, 0.5, 1.0, 1},      // the end, reached exactly
        {WrapMode::Loop, 1.0f, 1.0, 1.5, 0},      // ... and not again after it
        {WrapMode::PingPong, 1.0f, 0.5, 1.5, 1},  // the turn counts once
        {WrapMode::PingPong, 0.5f, 0.2, 1.8, 2},  // passed going out and coming back
        {WrapMode::PingPong, 0.0f, 1.5, 2.5, 1},  // the turn at the start
        {WrapMode::Once, 1.0f, 0.9, 3.0, 1},      // past the end counts once
        {WrapMode::Once, 0.5f, 0.6, 3.0, 0},
    };
    Engine engine;
    for (const Case& c : cases) {
        AnimationClip clip;
        // This clip has no tracks, so its length is given directly.
        clip.length = 1;
        clip.events = {{c.eventTime, "Loaded", {}}};
        clip.Prepare();
        // A new object per case starts with an empty log, so the counts do not add up across
        // cases.
        SceneObject* o = SceneObject::Create("o");
        auto* log = o->AddComponent<EventLog>();
        FireClipEvents(clip, c.mode, c.from, c.to, false, *o);
        EXPECT_EQ(static_cast<int>(log->calls.size()), c.calls)
            << "mode " << static_cast<int>(c.mode) << " event " << c.eventTime << " from " << c.from << " to " << c.to;
    }
}

TEST(Animation, PlaysItsDefaultClipWhenEnabledAndPausesWhileDisabled) {
    Engine engine;
    auto clip = animtest::SlideClip("Idle", 1, 10, WrapMode::Loop);
    Player p = MakePlayer({clip.get()}, true);
    // Added while the object was active: the first enable ran before the clip was given.
    p.object->SetActive(false);
    // This second enable is the one that finds the clip. Of the three frames after it the first
    // shows 0, so x is at 0.125 s.
    p.object->SetActive(true);
    engine.StepFrames(3, kDt);
    EXPECT_FLOAT_EQ(X(p), 1.25f);
    p.animation->SetEnabled(false);
    engine.StepFrames(5, kDt);
    EXPECT_FLOAT_EQ(X(p), 1.25f);
}

TEST(Animation, TracksReachChildrenByPathAndKeepUnkeyedComponents) {
    Engine engine;
    SceneObject* root = SceneObject::Create("Gun");
    // The path "body/slide" starts below the object that holds the Animation and leaves out that
    // object's own name.
    SceneObject* slide = SceneObject::Create("slide", &SceneObject::Create("body", &root->transform())->transform());
    slide->transform().SetLocalPosition({3, 4, 5});
    SceneObject* flash = SceneObject::Create("flash", &root->transform());

    auto clip = std::make_unique<AnimationClip>();
    clip->stateName = "Shoot";
    // The property is left unset here and the track still moves the object, so local position is
    // the default.
    AnimationTrack move;
    move.path = "body/slide";
    move.z = AnimationCurve::Linear(0, 0, 1, -1);  // only z is keyed
    AnimationTrack turn;
    turn.path = "body/slide";
    turn.property = AnimatedProperty::LocalRotation;
    turn.y = AnimationCurve::Linear(0, 0, 1, 90);
    AnimationTrack blink;
    blink.path = "flash";
    blink.property = AnimatedProperty::Active;
    // The drop from 1 to 0 lies between 0.5 and 0.51 s, so the ninth frame at 0.5 still shows the
    // flash and the tenth at 0.5625 hides it.
    blink.x = AnimationCurve({{0, 1, 0, 0}, {0.5f, 1, 0, 0}, {0.51f, 0, 0, 0}});
    // A path that leads to no child must not keep the other tracks from playing.
    AnimationTrack missing;
    missing.path = "nowhere";
    missing.x = AnimationCurve::Linear(0, 0, 1, 1);
    clip->tracks = {move, turn, blink, missing};
    clip->Prepare();

    auto* a = root->AddComponent<Animation>();
    a->AddClip(clip.get());
    a->Play("Shoot");
    engine.StepFrames(9, kDt);  // 0.5 s in
    EXPECT_NEAR(slide->transform().localPosition().x, 3, 1e-5);
    EXPECT_NEAR(slide->transform().localPosition().y, 4, 1e-5);
    EXPECT_NEAR(slide->transform().localPosition().z, -0.5f, 1e-4);
    EXPECT_NEAR(slide->transform().localEulerAngles().y, 45, 1e-2);
    EXPECT_TRUE(flash->activeSelf());
    engine.Step(kDt);
    EXPECT_FALSE(flash->activeSelf());
}

TEST(Animation, BlendShapeAndMaterialColourTracksDriveTheRenderer) {
    Engine engine;
    SceneObject* root = SceneObject::Create("Tower");
    SceneObject* line = SceneObject::Create("line", &root->transform());
    auto* skin = line->AddComponent<SkinnedMeshRenderer>();
    auto mesh = Mesh::Create(PrimitiveType::Cube);
    // The shape needs one offset per vertex, hence the vector sized from the mesh.
    mesh->blendShapes.push_back({"Squeeze", std::vector<glm::vec3>(mesh->vertices.size(), glm::vec3(0, -0.5f, 0)), {}});
    skin->SetMesh(mesh);
    Material shared;
    shared.color = Color(1, 1, 1, 1);
    skin->SetSharedMaterial(&shared);

    auto clip = std::make_unique<AnimationClip>();
    clip->stateName = "Squeeze";
    AnimationTrack shape;
    shape.path = "line";
    shape.property = AnimatedProperty::BlendShape;
    shape.shape = "Squeeze";
    shape.x = AnimationCurve::Linear(0, 0, 1, 100);
    AnimationTrack tint;
    tint.path = "line";
    tint.property = AnimatedProperty::MaterialColor;
    tint.y = AnimationCurve::Linear(0, 1, 1, 0);  // green fades; red, blue and alpha stay
    clip->tracks = {shape, tint};
    clip->Prepare();
    auto* a = root->AddComponent<Animation>();
    a->AddClip(clip.get());
    a->Play("Squeeze");
    engine.StepFrames(5, kDt);  // 0.25 s
    EXPECT_FLOAT_EQ(skin->GetBlendShapeWeight(0), 25);
    // If the clip wrote to the shared material, every renderer using it would change colour. The
    // check is fatal because the colour checks after it mean nothing without a copy.
    ASSERT_NE(skin->sharedMaterial(), &shared);  // the renderer's own copy changes
    EXPECT_FLOAT_EQ(skin->sharedMaterial()->color.g, 0.75f);
    EXPECT_FLOAT_EQ(skin->sharedMaterial()->color.r, 1);
    EXPECT_FLOAT_EQ(shared.color.g, 1);
}

}  // namespace
