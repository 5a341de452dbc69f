/*
 * Builds sequences on the fixture's transform, steps its engine at 1/60 s a frame and checks the
 * values on the transform and the order of callbacks. The names that Record appends to the shared
 * events list show that order, so a test that starts a second scenario clears the list or allows
 * for what is already in it. Frame counts are the expected times multiplied by 60. The scenarios
 * cover placing elements on the timeline, loops, a destroyed target, refused tweens and kills.
 */
#include "TweenFixture.h"
#include "platform/core/Log.h"

using namespace engine;

namespace {

// A linear ease makes the value proportional to the time passed, so a check in mid-flight can use
// plain fractions. Tweens checked just at their end can do without it.
TweenHandle Linear(TweenHandle tween) { return tween.SetEase(Ease::Linear); }

}  // namespace

TEST_F(TweenTest, SequencePlaysAppendedTweensInTurnAndJoinedOnesTogether) {
    // x 0 -> 1 over 0.5 s, then x on to 3 over 0.5 s with a scale to 2 over 0.25 s beside it, a pause, a call.
    SequenceHandle sequence = Tween::NewSequence();
    sequence.Append(Linear(Tween::LocalMoveX(tr, 1, 0.5f).OnComplete(Record("first move"))))
        .Append(Linear(Tween::LocalMoveX(tr, 3, 0.5f).OnComplete(Record("second move"))))
        .Join(Linear(Tween::Scale(tr, 2.0f, 0.25f).OnComplete(Record("scale"))))
        .AppendInterval(0.25f)
        .AppendCallback(Record("callback"))
        .OnComplete(Record("sequence"));
    // 0.5 + 0.5 + 0.25: the joined scale runs beside the second move and adds nothing.
    EXPECT_EQ(sequence.Duration(), 1.25f);

    Frames(15);
    EXPECT_NEAR(tr.localPosition().x, 0.5f, 1e-4f);
    EXPECT_EQ(tr.localScale(), glm::vec3(1));     // the joined scale waits for its place
    Frames(30);                                   // 0.75 s
    EXPECT_NEAR(tr.localPosition().x, 2, 1e-4f);  // the second move started from where the first ended
    EXPECT_EQ(tr.localScale(), glm::vec3(2));
    // Frame 74 of 75: both moves have ended, but the pause still has a frame to go, so the
    // callback behind it must not have come yet.
    Frames(29);
    EXPECT_TRUE(sequence.IsActive());
    EXPECT_EQ(tr.localPosition().x, 3);
    EXPECT_EQ(events, (std::vector<std::string>{"first move", "scale", "second move"}));
    Frames(1);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(events, (std::vector<std::string>{"first move", "scale", "second move", "callback", "sequence"}));
}

TEST_F(TweenTest, InsertPlacesAtATimeAndElementsOfOneFrameRunInTimelineOrder) {
    SequenceHandle sequence = Tween::NewSequence();
    sequence.Append(Tween::LocalMoveX(tr, 1, 0.5f).OnComplete(Record("move")))
        .Insert(0.25f, Linear(Tween::LocalMoveY(tr, 1, 0.5f).OnComplete(Record("insert"))))
        .InsertCallback(0.1f, Record("early call"));
    // The inserted move runs from 0.25 to 0.75 s and so outlasts the appended one, which ends at
    // 0.5 s.
    EXPECT_EQ(sequence.Duration(), 0.75f);
    Frames(30);
    EXPECT_NEAR(tr.localPosition().y, 0.5f, 1e-4f);
    EXPECT_EQ(FramesUntilDone(sequence), 15);
    EXPECT_EQ(events, (std::vector<std::string>{"early call", "move", "insert"}));

    // One long frame passes everything: the callbacks still come in timeline order.
    tr.SetLocalPosition({0, 0, 0});
    events.clear();
    Tween::NewSequence()
        .AppendCallback(Record("a"))
        .Append(Tween::LocalMoveX(tr, 1, 0.1f).OnComplete(Record("b")))
        .AppendCallback(Record("c"))
        .Append(Tween::LocalMoveX(tr, 2, 0.1f).OnComplete(Record("d")))
        .OnComplete(Record("e"));
    // The timeline is 0.2 s long, so this one step passes both moves and all three callbacks.
    engine.Step(0.3);
    EXPECT_EQ(events, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(tr.localPosition().x, 2);
}

TEST_F(TweenTest, SequenceLoopsRestartTheTimelineOrPlayItBack) {
    SequenceHandle restart = Tween::NewSequence();
    restart.Append(Linear(Tween::LocalMoveX(tr, 1, 0.5f)))
        .Append(Linear(Tween::LocalMoveY(tr, 1, 0.5f)))
        .AppendCallback(Record("end of timeline"))
        .SetLoops(2, LoopType::Restart)
        .OnStepComplete(Record("loop"))
        .OnComplete(Record("done"));
    // 75 frames are 1.25 s: one whole timeline of 1 s and 0.25 s of the next, which is half of the
    // x move. That y reads 0 shows that the restart also put back the element whose turn has not
    // come.
    Frames(60 + 15);
    EXPECT_NEAR(tr.localPosition().x, 0.5f, 1e-4f);  // the second loop replays from the start
    EXPECT_EQ(tr.localPosition().y, 0);
    EXPECT_EQ(FramesUntilDone(restart), 45);
    EXPECT_EQ(tr.localPosition(), glm::vec3(1, 1, 0));
    EXPECT_EQ(events, (std::vector<std::string>{"end of timeline", "loop", "end of timeline", "loop", "done"}));

    // A frame that wraps past an early callback still raises it in the new loop.
    events.clear();
    Tween::NewSequence()
        .InsertCallback(0.02f, Record("tick"))
        .AppendInterval(0.23f)
        .SetLoops(3)
        .OnStepComplete(Record("loop"));
    // 0.3 s finishes the first loop and stops inside the second, beyond 0.02 s: hence two ticks
    // but one loop event.
    engine.Step(0.3);
    EXPECT_EQ(events, (std::vector<std::string>{"tick", "loop", "tick"}));

    SequenceHandle yoyo = Tween::NewSequence();
    yoyo.Append(Linear(Tween::LocalMoveX(tr, 3, 0.5f))).Append(Linear(Tween::LocalMoveY(tr, 3, 0.5f)));
    yoyo.SetLoops(2, LoopType::Yoyo);
    Frames(60 + 15);  // back through the second element
    // Both moves start from the 1 that the first scenario left. After 1.25 s the timeline has run
    // 0.25 s backwards, so y is half way from 3 to 1 while x still waits at 3.
    EXPECT_NEAR(tr.localPosition().x, 3, 1e-4f);
    EXPECT_NEAR(tr.localPosition().y, 2, 1e-4f);
    EXPECT_EQ(FramesUntilDone(yoyo), 45);
    EXPECT_EQ(tr.localPosition(), glm::vec3(1, 1, 0));
}

TEST_F(TweenTest, SequenceKeepsPlayingWhenOneElementsTargetIsDestroyed) {
    SceneObject* doomed = SceneObject::Create("doomed");
    SequenceHandle sequence = Tween::NewSequence();
    sequence.Append(Tween::Move(doomed->transform(), {1, 0, 0}, 0.5f).OnComplete(Record("doomed move")))
        .Join(Tween::Move(tr, {2, 0, 0}, 0.5f))
        .OnComplete(Record("sequence"));
    Frames(10);
    Destroy(doomed);
    // 10 + 20 frames make the full 0.5 s: losing an element neither shortens nor ends the
    // sequence, and the lost element's own callback stays silent.
    EXPECT_EQ(FramesUntilDone(sequence), 20);
    EXPECT_EQ(tr.position(), glm::vec3(2, 0, 0));
    EXPECT_EQ(events, (std::vector<std::string>{"sequence"}));
}

TEST_F(TweenTest, SequenceRefusesTweensThatAreNotFresh) {
    LogCapture log;
    TweenHandle running = Tween::LocalMoveX(tr, 1, 1);
    Frames(1);
    SequenceHandle sequence = Tween::NewSequence();
    TweenHandle fresh = Tween::Scale(tr, 2.0f, 0.5f);
    sequence.Append(running).Append(fresh);
    Tween::NewSequence().Append(fresh);  // already in a sequence
    sequence.Append(sequence);
    // One warning each for the running tween, for the tween placed twice and for the sequence put
    // into itself. The refused ones add no time, so the duration is that of the scale alone.
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    EXPECT_EQ(sequence.Duration(), 0.5f);
    Frames(30);
    EXPECT_EQ(tr.localScale(), glm::vec3(2));
}

TEST_F(TweenTest, KillingASequenceKillsItsElements) {
    TweenHandle inner = Tween::LocalMoveX(tr, 1, 1).SetEase(Ease::Linear);
    SequenceHandle sequence = Tween::NewSequence();
    sequence.Append(inner).OnComplete(Record("sequence"));
    Frames(30);
    sequence.Kill();
    Frames(60);
    EXPECT_FALSE(inner.IsActive());
    EXPECT_NEAR(tr.localPosition().x, 0.5f, 1e-4f);
    EXPECT_TRUE(events.empty());

    TweenHandle second = Tween::LocalMoveX(tr, 4, 1).OnComplete(Record("inner"));
    Tween::NewSequence().Append(second).OnComplete(Record("sequence"));
    Frames(1);
    // The first part's tween is already dead and is not counted. Completing the element raises
    // "inner" at once, while "sequence" comes when the full second has passed.
    EXPECT_EQ(Tween::KillTweensOf(tr, true), 1);  // the element alone; its sequence plays out its time
    EXPECT_EQ(tr.localPosition().x, 4);
    Frames(60);
    EXPECT_EQ(events, (std::vector<std::string>{"inner", "sequence"}));
}
