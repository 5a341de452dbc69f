/*
 * Runs single tweens on the fixture's engine and checks where their values stand after an exact
 * number of frames, which callbacks came and what the handles report. Most checks turn a time into
 * frames at 60 a second, with a linear ease wherever a value in mid-flight is compared. The
 * transform and the events list belong to the fixture, so a test with several parts resets the
 * position or scale before it goes on. Later tests cover what surrounds a tween: kills, pooled
 * slots, destroyed targets, the time scale, pausing and routines that wait.
 */
#include <cmath>

#include "TweenFixture.h"
#include "platform/core/Time.h"

using namespace engine;

namespace {

// Compares each axis within a tolerance, for values that come out of interpolation or a change of
// space. Where a tween must land precisely on its end, the tests use EXPECT_EQ instead.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace

TEST_F(TweenTest, CompletesInTheFrameWhereDelayPlusDurationHavePassedOnTheExactEndValue) {
    struct Case {
        float delay, duration;
        int frames;
    };
    // The frames are (delay + duration) * 60: 0.1 + 1/3 s gives 26. A tween with neither delay nor
    // duration still needs one frame, since it is applied when the engine steps, not when it is
    // made.
    const Case cases[] = {{0, 0.5f, 30}, {0.25f, 0.5f, 45}, {0.1f, 1.0f / 3.0f, 26}, {0, 0, 1}, {0.5f, 0, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "delay " << c.delay << " duration " << c.duration);
        // Each case starts away from the end value, otherwise the check before the last frame
        // would find the target already there.
        tr.SetPosition({0.1f, 0.2f, 0.3f});
        const glm::vec3 end{0.7f, -1.3f, 2.9f};
        int completions = 0;
        TweenHandle move = Tween::Move(tr, end, c.duration).SetDelay(c.delay).OnComplete([&] { ++completions; });
        // One frame short of the end the tween must still be running, so that finishing too early
        // fails as well as finishing too late.
        Frames(c.frames - 1);
        EXPECT_TRUE(move.IsActive());
        EXPECT_NE(tr.position(), end);
        Frames(1);
        EXPECT_FALSE(move.IsActive());
        EXPECT_EQ(completions, 1);
        // Exact equality on purpose: these fractions have no exact binary form, so a start plus a
        // scaled difference could miss the end by a rounding error.
        EXPECT_EQ(tr.position(), end);
    }
}

TEST_F(TweenTest, TakesItsStartValueWhenTheDelayEnds) {
    Tween::LocalMove(tr, {10, 0, 0}, 1).SetDelay(0.5f).SetEase(Ease::Linear);
    Frames(15);
    EXPECT_EQ(tr.localPosition(), glm::vec3(0));  // untouched while waiting
    tr.SetLocalPosition({4, 0, 0});               // someone else moves it during the delay
    Frames(15 + 30);                              // delay over, then half the duration
    // Half way from 4, where the delay ended, to 10 is 7. A start taken when the tween was made
    // would give 5.
    ExpectNear(tr.localPosition(), {7, 0, 0});
}

TEST_F(TweenTest, MadeDuringAFrameCountsTimeFromThatFrame) {
    auto* hook = object->AddComponent<FrameHook>();
    Frames(1);
    TweenHandle move;
    // The hook calls this from its OnUpdate during the next step, so the tween is born inside a
    // frame and not between two.
    hook->once = [&] { move = Tween::MoveX(tr, 1, 0.5f).SetEase(Ease::Linear); };
    Frames(1);  // made in this frame's updates: started, but no time has passed for it
    ASSERT_TRUE(move.IsActive());
    EXPECT_EQ(tr.position().x, 0);
    // A full 30 frames remain after the one it was made in. Had that frame's time counted, 29
    // would do.
    EXPECT_EQ(FramesUntilDone(move), 30);
}

TEST_F(TweenTest, EachKindLandsOnItsEndValue) {
    SceneObject* parent = SceneObject::Create("parent");
    parent->transform().SetPosition({1, 2, 3});
    // The turned and shifted parent makes world and local values differ, so a world tween that
    // wrote its end straight into the local position would land elsewhere.
    parent->transform().SetEulerAngles({0, 90, 0});
    tr.SetParent(&parent->transform(), false);
    float value = 3;
    glm::vec3 vector{1, 1, 1};
    Color colour = Color::Black();

    Tween::Move(tr, {5, 6, 7}, 0.5f);
    Tween::Rotate(tr, glm::vec3(30, 45, 0), 0.5f);
    Tween::Scale(tr, 2.0f, 0.5f);
    // The FloatTo, VectorTo and ColorTo forms read their start through the first function and
    // write through the second. No target object is involved, and the captured locals must live as
    // long as the tween runs.
    Tween::FloatTo([&] { return value; }, [&](float v) { value = v; }, -4, 0.5f);
    Tween::VectorTo([&] { return vector; }, [&](const glm::vec3& v) { vector = v; }, {0, 2, 4}, 0.5f);
    Tween::ColorTo([&] { return colour; }, [&](const Color& c) { colour = c; }, Color(1, 0.5f, 0.25f, 0.5f), 0.5f);
    Frames(30);
    // World values pass through the parent's transform and are compared with a tolerance. Scale,
    // the plain variables and the local values further down are written directly and must match
    // exactly.
    ExpectNear(tr.position(), {5, 6, 7});
    EXPECT_LT(AngleBetween(tr.rotation(), EulerToQuat({30, 45, 0})), 0.01f);
    EXPECT_EQ(tr.localScale(), glm::vec3(2));
    EXPECT_EQ(value, -4);
    EXPECT_EQ(vector, glm::vec3(0, 2, 4));
    EXPECT_EQ(colour, Color(1, 0.5f, 0.25f, 0.5f));

    Tween::LocalMove(tr, {1, 0, 0}, 0.5f);
    Tween::LocalRotate(tr, glm::quat(1, 0, 0, 0), 0.5f);
    Frames(30);
    EXPECT_EQ(tr.localPosition(), glm::vec3(1, 0, 0));
    EXPECT_EQ(tr.localRotation(), glm::quat(1, 0, 0, 0));
}

TEST_F(TweenTest, SingleAxisMoveLeavesTheOtherAxesToOtherCode) {
    tr.SetPosition({3, 1, 0});
    Tween::MoveX(tr, 0, 0.5f);
    for (int i = 0; i < 30; ++i) {
        // 30 steps of 0.1 bring z to 3. A tween that wrote back all three axes from its start
        // would undo this movement in each frame.
        tr.Translate({0, 0, 0.1f}, true);  // the runner's own forward run
        Frames(1);
    }
    ExpectNear(tr.position(), {0, 1, 3});
}

TEST_F(TweenTest, RelativeEndsAreOffsetsFromTheStart) {
    tr.SetLocalPosition({1, 1, 1});
    tr.SetLocalScale({2, 2, 2});
    Tween::LocalMove(tr, {0, 3, 0}, 0.25f).SetRelative();
    Tween::Scale(tr, glm::vec3(1, 0, 0), 0.25f).SetRelative();
    Frames(15);
    // The end is start plus offset on each axis: (1, 1, 1) + (0, 3, 0) for the position and (2, 2,
    // 2) + (1, 0, 0) for the scale, so an offset of 0 leaves an axis where it was.
    EXPECT_EQ(tr.localPosition(), glm::vec3(1, 4, 1));
    EXPECT_EQ(tr.localScale(), glm::vec3(3, 2, 2));
}

TEST_F(TweenTest, PunchSwingsOutAndSettlesOnTheStartScale) {
    struct Case {
        int vibrato;
        float elasticity;
    };
    for (const Case c : {Case{1, 1}, Case{2, 1}, Case{2, 0}, Case{10, 0.5f}}) {
        SCOPED_TRACE(testing::Message() << "vibrato " << c.vibrato << " elasticity " << c.elasticity);
        const glm::vec3 start{2, 2, 2};
        // Puts the scale back for each case, because the punch is measured from the scale it
        // finds.
        tr.SetLocalScale(start);
        const float duration = 0.5f * c.vibrato;  // slow enough for frames to catch the first swing's top
        TweenHandle punch = Tween::PunchScale(tr, glm::vec3(0.5f), duration, c.vibrato, c.elasticity);
        // The extremes begin outside the range the scale can reach here, so the first frame
        // replaces both.
        float highest = -1, lowest = 10;
        while (punch.IsActive()) {
            Frames(1);
            highest = std::max(highest, tr.localScale().x);
            lowest = std::min(lowest, tr.localScale().x);
        }
        EXPECT_EQ(tr.localScale(), start);
        EXPECT_NEAR(highest, 2.5f, 0.02f);            // the first swing reaches the full punch
        // Elasticity sets how far the scale swings below its start: at 1 it must pass under 1.9,
        // at 0.5 under 1.95, at 0 it must not go below 2 at all.
        if (c.elasticity == 0) EXPECT_EQ(lowest, 2);  // never past the start the other way
        else EXPECT_LT(lowest, 2 - 0.1f * c.elasticity);
    }
}

TEST_F(TweenTest, JumpHopsAboveTheLineAndLands) {
    tr.SetPosition({0, 1, 0});
    Tween::Jump(tr, {0, 1, -4}, 2, 1, 1.0f).SetEase(Ease::Linear);
    Frames(30);
    // At half time the straight line is at z -2 and the hop adds its full height of 2 to the y of
    // 1.
    ExpectNear(tr.position(), {0, 3, -2});  // the top of the hop, half way along
    Frames(30);
    EXPECT_EQ(tr.position(), glm::vec3(0, 1, -4));

    // Starts where the first jump landed. Two hops share the second, so each takes 30 frames and
    // peaks after 15: a quarter of the way from z -4 to 0 is -3, with y at 1 + 1.
    Tween::LocalJump(tr, {0, 1, 0}, 1, 2, 1.0f).SetEase(Ease::Linear);
    Frames(15);
    ExpectNear(tr.localPosition(), {0, 2, -3});  // top of the first of two hops
    Frames(15);
    ExpectNear(tr.localPosition(), {0, 1, -2});  // between the hops
    Frames(30);
    EXPECT_EQ(tr.localPosition(), glm::vec3(0, 1, 0));
}

TEST_F(TweenTest, PathRunsThroughItsPointsAtAnEvenSpeed) {
    for (PathType type : {PathType::CatmullRom, PathType::Linear}) {
        SCOPED_TRACE(type == PathType::Linear ? "linear" : "catmull-rom");
        tr.SetPosition({0, 0, 0});
        const std::vector<glm::vec3> points{{2, 0, 2}, {4, 0, 0}};
        TweenHandle path = Tween::Path(tr, points, 1.0f, type, 20).SetEase(Ease::Linear);
        // Starts larger than any distance expected, so the first frame sets it. The same goes for
        // the shortest step below.
        float closestToMiddle = 10;
        glm::vec3 previous = tr.position();
        float shortestStep = 10, longestStep = 0;
        for (int frame = 1; frame <= 60; ++frame) {
            Frames(1);
            closestToMiddle = std::min(closestToMiddle, glm::distance(tr.position(), points[0]));
            const float step = glm::distance(previous, tr.position());
            shortestStep = std::min(shortestStep, step);
            longestStep = std::max(longestStep, step);
            previous = tr.position();
        }
        EXPECT_FALSE(path.IsActive());
        EXPECT_EQ(tr.position(), points[1]);
        // The straight path is about 5.66 long, so a frame covers about 0.094. The middle point
        // lies at half the length and is reached around frame 30, which is why a tolerance of 0.05
        // is enough.
        EXPECT_LT(closestToMiddle, 0.05f);
        // Even speed means that the steps are nearly equal in length. Giving each segment the same
        // share of the curve parameter, and not of the distance, could make the steps uneven.
        EXPECT_LT(longestStep / shortestStep, 1.1f);
    }
    // The curve bends smoothly through the middle point: it leaves the straight lines there.
    tr.SetPosition({0, 0, 0});
    Tween::LocalPath(tr, {{2, 0, 2}, {4, 0, 0}}, 1.0f).SetEase(Ease::Linear);
    Frames(15);
    // On the straight first segment z equals x, so z well above x proves that the path given
    // without a type is curved.
    EXPECT_GT(tr.localPosition().z, tr.localPosition().x + 0.05f);
}

TEST_F(TweenTest, FloatEasesBetweenItsGivenValues) {
    std::vector<float> values;
    Tween::Float(40, 0, 0.5f, [&](float v) { values.push_back(v); }).SetEase(Ease::InBack);
    Frames(30);
    ASSERT_FALSE(values.empty());
    EXPECT_EQ(values.back(), 0);
    // The value runs from 40 down to 0, so pulling the other way takes it above 40 first. The
    // setter must receive that overshoot without clamping.
    EXPECT_GT(*std::max_element(values.begin(), values.end()), 40.5f);  // in-back first pulls the other way
}

TEST_F(TweenTest, RestartLoopsReplayFromTheStartAndYoyoLoopsComeBack) {
    TweenHandle restart = Tween::LocalMoveX(tr, 1, 0.5f).SetEase(Ease::Linear).SetLoops(3, LoopType::Restart);
    // 45 frames are 0.75 s: one whole loop of 0.5 s and half of the next. Another 45 complete the
    // three loops at 90 frames.
    Frames(45);  // half way through the second loop
    EXPECT_NEAR(tr.localPosition().x, 0.5f, 1e-4f);
    EXPECT_EQ(restart.CompletedLoops(), 1);
    EXPECT_EQ(FramesUntilDone(restart), 45);
    EXPECT_EQ(tr.localPosition().x, 1);

    tr.SetLocalPosition({0, 0, 0});
    TweenHandle yoyo = Tween::LocalMoveX(tr, 1, 0.5f).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
    Frames(15);
    const float forward = tr.localPosition().x;
    Frames(30);  // the mirror moment on the way back
    // 15 frames after the start and 15 before the end must match, so the way back plays the ease
    // in reverse. In-quad gives 0.25 at half time; easing afresh from 1 to 0 would give 0.75
    // there.
    EXPECT_NEAR(tr.localPosition().x, forward, 1e-4f);
    EXPECT_EQ(FramesUntilDone(yoyo), 15);
    EXPECT_EQ(tr.localPosition().x, 0);
}

TEST_F(TweenTest, CallbacksComeInOrderStepCompleteBeforeComplete) {
    int updates = 0;
    TweenHandle move = Tween::LocalMoveX(tr, 1, 0.25f)
                           .SetDelay(0.1f)
                           .SetLoops(2)
                           .OnStart(Record("start"))
                           .OnUpdate([&] { ++updates; })
                           .OnStepComplete(Record("step"))
                           .OnComplete(Record("complete"));
    // The delay of 0.1 s is 6 frames, so after 5 even the start callback must be silent.
    Frames(5);
    EXPECT_TRUE(events.empty());  // still in its delay
    Frames(100);
    // The last loop raises its step callback too, before the completion.
    EXPECT_EQ(events, (std::vector<std::string>{"start", "step", "step", "complete"}));
    // The delay applies once and not per loop: 6 frames of delay and two loops of 15 end at frame
    // 36.
    EXPECT_EQ(updates, 36 - 6 + 1);  // every frame from the one the delay ended in (6) to the end (36)
    EXPECT_FALSE(move.IsActive());
}

TEST_F(TweenTest, EndlessLoopsTakeNewValuesBetweenRepetitions) {
    // The tutorial hand: each repetition runs between points chosen when the previous one ends.
    int repetition = 0;
    TweenHandle hand = Tween::LocalMove(tr, {1, 0, 0}, 0.5f).SetEase(Ease::Linear).SetLoops(-1);
    hand.OnStepComplete([&] {
        ++repetition;
        // Changes the running tween from inside its own callback. The handle is captured by
        // reference, because the callback needs it while the tween plays.
        hand.ChangeValues(glm::vec3(0, repetition, 0), glm::vec3(1, repetition, 0));
    });
    // Four repetitions of 30 frames and half of a fifth. The fourth callback set y to 4, and x is
    // half way from 0 to 1.
    Frames(30 * 4 + 15);
    EXPECT_EQ(repetition, 4);
    ExpectNear(tr.localPosition(), {0.5f, 4, 0});
    EXPECT_TRUE(hand.IsActive());
    EXPECT_EQ(hand.Duration(), std::numeric_limits<float>::infinity());
}

TEST_F(TweenTest, KillLeavesTheValueAndKillWithCompleteJumpsToTheEnd) {
    int completions = 0;
    TweenHandle move = Tween::LocalMoveX(tr, 1, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    Frames(30);
    move.Kill();
    Frames(60);
    EXPECT_NEAR(tr.localPosition().x, 0.5f, 1e-4f);
    // A plain kill freezes the value at half way and raises no completion, even after the time
    // when the tween would have ended.
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(move.IsActive());

    TweenHandle scale = Tween::Scale(tr, 3.0f, 1).SetLoops(2).OnStepComplete(Record("step")).OnComplete(Record("done"));
    Frames(10);
    // After 10 frames neither loop has finished. Completing makes up for both of them, so "step"
    // comes twice before "done", as it would in normal play.
    scale.Kill(true);
    scale.Kill(true);  // a second kill of a dead tween does nothing
    EXPECT_EQ(tr.localScale(), glm::vec3(3));
    EXPECT_EQ(events, (std::vector<std::string>{"step", "step", "done"}));
}

TEST_F(TweenTest, KillTweensOfReachesOnlyThatTarget) {
    SceneObject* other = SceneObject::Create("other");
    TweenHandle a = Tween::Move(tr, {1, 0, 0}, 1);
    TweenHandle b = Tween::Scale(tr, 2.0f, 1);
    TweenHandle c = Tween::Move(other->transform(), {1, 0, 0}, 1);
    float value = 0;
    // A float tween has no target of its own. The link ties it to the object, which lets
    // KillTweensOf find it.
    TweenHandle linked = Tween::Float(0, 1, 1, [&](float v) { value = v; }).SetLink(*other);
    Frames(1);
    // Counts the move and the scale of this transform; the tweens that belong to the other object
    // go on.
    EXPECT_EQ(Tween::KillTweensOf(tr), 2);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    EXPECT_TRUE(c.IsActive());
    EXPECT_EQ(Tween::KillTweensOf(*other, true), 2);  // its transform's tween and the linked one
    EXPECT_EQ(other->transform().position(), glm::vec3(1, 0, 0));
    // Both kills on the other object complete their tweens, so the linked setter also received its
    // end value.
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(linked.IsActive());
    EXPECT_EQ(Engine::Get().System<TweenSystem>().ActiveCount(), 0);
}

TEST_F(TweenTest, AHandleOfAnEndedTweenNeverReachesTheTweenThatReusesItsSlot) {
    TweenHandle old = Tween::Move(tr, {1, 0, 0}, 0.1f);
    Frames(10);
    ASSERT_FALSE(old.IsActive());
    TweenHandle fresh = Tween::Move(tr, {2, 0, 0}, 0.5f);  // takes the pooled tween back
    // A pool size of one shows that the second tween took the slot of the first. Without this the
    // checks below would prove nothing about stale handles.
    EXPECT_EQ(Engine::Get().System<TweenSystem>().PoolSize(), 1u);
    old.Kill();
    // The old handle must neither kill the new tween nor attach a callback to it, so "wrong" may
    // not appear in the events.
    old.OnComplete(Record("wrong"));
    EXPECT_TRUE(fresh.IsActive());
    Frames(30);
    EXPECT_EQ(tr.position(), glm::vec3(2, 0, 0));
    EXPECT_TRUE(events.empty());
}

TEST_F(TweenTest, ADestroyedTargetIsNeverTouchedAgain) {
    SceneObject* doomed = SceneObject::Create("doomed");
    auto* hook = doomed->AddComponent<FrameHook>();
    int setterCalls = 0;
    TweenHandle move = Tween::Move(doomed->transform(), {1, 0, 0}, 1).OnComplete(Record("move done"));
    TweenHandle blend =
        Tween::Float(40, 0, 1,
                     [&, hook](float v) {
                         // The setter holds a raw pointer to a component of the doomed object.
                         // Only the link stops the tween from calling it after the component is
                         // gone.
                         ++setterCalls;
                         (void)hook->enabled();  // reaches into the component, as a blend-shape writer would
                     })
            .SetLink(*hook)
            .OnComplete(Record("blend done"));
    TweenHandle survivor = Tween::Move(tr, {1, 0, 0}, 1);
    Frames(20);
    Destroy(doomed);
    Frames(1);  // destroyed at the end of this frame
    // Read after the frame in which the object goes away, since Destroy takes effect at its end
    // and the setter may still run before that.
    const int callsBeforeDeath = setterCalls;
    Frames(60);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(blend.IsActive());
    EXPECT_EQ(setterCalls, callsBeforeDeath);
    EXPECT_TRUE(events.empty());
    // The tween on the other object reaches its end, so removing the two dead ones did not disturb
    // the rest.
    EXPECT_EQ(tr.position(), glm::vec3(1, 0, 0));
    EXPECT_FALSE(survivor.IsActive());
}

TEST_F(TweenTest, ScaledTweensStopWithTheClockAndUnscaledOnesDoNot) {
    // With a scale of 0 the scaled clock stands still, while SetUpdate(true) lets the menu tween
    // run on unscaled time and finish in its usual 30 frames.
    Time::SetTimeScale(0);
    SceneObject* ui = SceneObject::Create("ui");
    TweenHandle game = Tween::LocalMoveX(tr, 1, 0.5f);
    TweenHandle menu = Tween::LocalMoveX(ui->transform(), 1, 0.5f).SetUpdate(true);
    EXPECT_EQ(FramesUntilDone(menu), 30);
    EXPECT_EQ(ui->transform().localPosition().x, 1);
    Frames(100);
    EXPECT_TRUE(game.IsActive());
    EXPECT_EQ(tr.localPosition().x, 0);
    Time::SetTimeScale(0.5f);
    // At half speed the 0.5 s take a full second, and none of the 130 stopped frames has counted.
    EXPECT_EQ(FramesUntilDone(game), 60);
    EXPECT_EQ(tr.localPosition().x, 1);
}

TEST_F(TweenTest, PausedTweensHoldUntilPlayed) {
    TweenHandle move = Tween::LocalMoveX(tr, 1, 0.5f).SetEase(Ease::Linear);
    Frames(15);
    move.Pause();
    EXPECT_FALSE(move.IsPlaying());
    Frames(60);
    EXPECT_NEAR(tr.localPosition().x, 0.5f, 1e-4f);
    move.Play();
    // 15 frames before the pause and 15 after it make up the 0.5 s; the 60 paused frames do not
    // count.
    EXPECT_EQ(FramesUntilDone(move), 15);
}

namespace {
// Starts a punch on its own object and waits for it in a routine, then notes that it went on and
// which scale it found at that moment.
class Puncher : public Component {
public:
    bool resumed = false;
    float scaleSeen = 0;
    Routine Raise() {
        TweenHandle punch = Tween::PunchScale(transform(), glm::vec3(0.35f), 0.5f, 2, 1);
        co_await punch.WaitForCompletion();
        resumed = true;
        scaleSeen = transform().localScale().x;
    }
};
}  // namespace

TEST_F(TweenTest, RoutinesCanWaitForATween) {
    auto* puncher = object->AddComponent<Puncher>();
    Frames(1);
    puncher->StartRoutine(puncher->Raise());
    Frames(29);
    EXPECT_FALSE(puncher->resumed);
    // The tween ends in frame 30. Stepping to 31 leaves room for the routine to resume in that
    // frame or in the one after.
    Frames(2);
    EXPECT_TRUE(puncher->resumed);
    // The punch must have put the scale back to 1 before the waiting routine goes on, so that code
    // after the wait can rely on it.
    EXPECT_EQ(puncher->scaleSeen, 1);
}
