/*
 * Checks tweens by running the clock to a chosen moment and comparing the node's pose with a value
 * worked out by hand. The fixture moves one node and counts completions, and tests that measure
 * distance along the way use linear easing so that it is proportional to time. Starting values are
 * read when a tween begins to move, not when it is made, and several tests depend on that.
 */
#include "platform/tween/Tween.h"

#include "support/EngineTest.h"

namespace {

using Platform::Sequence;

class TweenTest : public EngineTest {
protected:
    float X() const { return node->Position().x; }
    Tween MoveX(float to, float seconds) {
        return Tweens::Move(node, Tweens::Axis::X, to, seconds).SetEase(Ease::Linear);
    }
    // The fixture goes along as the owner of the callback, and the count shows both a missing
    // completion and a repeated one.
    Action Count() {
        return {this, [this] { ++calls; }};
    }

    Ref<Node> node = Node::Create("Mover");
    int calls = 0;
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEasesOutByDefault) {
    const Tween tween = Tweens::Move(node, {20, 0, 0}, 1).SetDelay(0.5f).OnComplete(Count());
    Run(0.25);
    // Moved during the delay, so the tween has to start from 10. Half a second in, the default
    // easing has covered three quarters: 10 + 0.75 * 10 = 17.5. A start read too early would give
    // 15.
    node->SetPosition({10, 0, 0});
    Run(0.75);
    EXPECT_NEAR(X(), 17.5f, 0.01f);
    Run(0.5);
    EXPECT_EQ(X(), 20);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(tween);
}

TEST_F(TweenTest, LoopsBackAndForthAndPauses) {
    const Tween tween = MoveX(10, 1).SetLoops(2, LoopType::Yoyo).OnComplete(Count());
    Run(1.25);
    tween.Pause();
    Run(5);
    // The way back has run for a quarter second, so 10 - 2.5 = 7.5, and the five seconds of pause
    // change nothing.
    EXPECT_NEAR(X(), 7.5f, 0.01f);
    tween.Play();
    Run(0.75);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, KilledOrOrphanedNeverCompletes) {
    Tween tween = MoveX(10, 0.01f).OnComplete(Count());
    // Killing a tween from its own update callback must also stop the completion that would
    // follow.
    tween.OnUpdate({this, [&] { tween.Kill(); }});
    Step(2);
    MoveX(0, 1).OnComplete(Count());
    // The second tween loses its target, which ends it without a completion.
    node->Destroy();
    Run(2);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, ForcedCompletionJumpsToTheEndOnce) {
    // The number is now a speed: 10 units at 2 per second take 5 seconds, so one second covers 2
    // units.
    const Tween tween = MoveX(10, 2).SetSpeedBased().OnComplete(Count());
    Run(1);
    EXPECT_NEAR(X(), 2, 0.01f);
    tween.Complete();
    tween.Complete();
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, NoDurationAndEmptySequencesEndInTheNextFrame) {
    // Made from a timer in the middle of a frame, neither may finish in that same frame. A
    // negative duration counts as none, yet the node still gets its end value.
    Timers::AfterFrames(1, {this, [&] {
                                MoveX(3, -1).OnComplete(Count());
                                Sequence(this).OnComplete(Count());
                            }});
    Step();
    EXPECT_EQ(calls, 0);
    Step();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(X(), 3);
}

TEST_F(TweenTest, ALoopingSequenceReplaysItsMembersFromTheirFirstStart) {
    // One round takes 3 seconds: the move with the scaling beside it, a second of rest, the
    // callback at 2, and the move from 10 to 30.
    Sequence(this)
        .Append(MoveX(10, 1))
        .Join(Tweens::Scale(node, 2, 0.5f))
        .AppendInterval(1)
        .AppendCallback(Count())
        .Append(MoveX(30, 1))
        .SetLoops(2);
    Run(2.5);
    EXPECT_NEAR(X(), 20, 0.01f);
    EXPECT_EQ(node->LocalScale().x, 2);
    EXPECT_EQ(calls, 1);
    Run(1);
    // Half a second into the second round the first move starts again from 0, giving 5. Reading
    // the start afresh at 30 would give 20.
    EXPECT_NEAR(X(), 5, 0.01f);
    Run(2.5);
    EXPECT_EQ(X(), 30);
    EXPECT_EQ(calls, 2);
}

TEST_F(TweenTest, TurnsTheShortWayUnlessToldOtherwise) {
    Tweens::Rotate(node, {0, 0, 340}, 1).SetEase(Ease::Linear);
    Run(0.5);
    // From 0 to 340 the short way is 20 degrees backwards, so halfway is -10, read as 350.
    EXPECT_NEAR(node->Euler().z, 350, 0.01f);
    Run(0.5);
    Tweens::Rotate(node, {0, 0, 700}, 1, Tweens::Turn::Beyond360).SetEase(Ease::Linear);
    Run(0.5);
    // From 340 to 700 is a full turn. Half of it gives 520, which reads as 160.
    EXPECT_NEAR(node->Euler().z, 160, 0.05f);
}

TEST_F(TweenTest, PathsKeepAnEvenPaceAndShakesEndAtRest) {
    Tweens::Path(node, {{1, 0, 0}, {1, 3, 0}}, 1).SetEase(Ease::Linear);
    Run(0.5);
    // The path is 1 + 3 = 4 long, so half the time covers 2: the first leg and one unit of the
    // second. Equal time per leg would leave the node at the corner.
    EXPECT_NEAR(glm::distance(node->Position(), Vec3(1, 1, 0)), 0, 0.01f);
    Run(0.5);
    Tweens::ShakePosition(node, 1, {});
    Tweens::PunchScale(node, Vec3(0.2f), 1, 1, 0);
    Run(0.2);
    EXPECT_NE(node->Position(), Vec3(1, 3, 0));
    EXPECT_GT(node->LocalScale().x, 1.1f);
    Run(0.8);
    // Compared exactly, since a remainder left by a shake would add up over many of them.
    EXPECT_EQ(node->Position(), Vec3(1, 3, 0));
    EXPECT_EQ(node->LocalScale(), Vec3(1));
}

}
