/*
 * Checks the helpers for curves, colours, clips and animator states. The curve and colour tests
 * are plain calculations, while the clip and state tests need the engine, because their results
 * show only as Run moves time on.
 */
#include "base/vendra/AnimationExtensions.h"

#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "support/EngineTest.h"

using namespace Qel::Vendra::Extensions;
using Platform::Curve;
using testing::ElementsAre;
using testing::FloatNear;

TEST(AnimationCurveExtensions, MakesNewCurves) {
    const Curve line({{0.5f, 0}, {2, 10}}, Curve::Shape::linear);
    // Counts from the first key to the last, 2 - 0.5, and not from zero.
    EXPECT_EQ(Duration(line), 1.5f);
    EXPECT_EQ(Duration(Curve()), 0);
    // The value 2 is a fifth of the way up, so its time is 0.5 + 0.2 * 1.5 = 0.8.
    EXPECT_NEAR(Inverse(line).Evaluate(2), 0.8f, 1e-5);
    // At 0.8 the line stands at 2, and 2 within 0 to 10 becomes 1.2 within 1 to 2.
    EXPECT_NEAR(Rerange(line, 0, 10, 1, 2).Evaluate(0.8f), 1.2f, 1e-5);
}

TEST(AnimationCurveExtensions, FindsEveryTimeOfAValueAndAlwaysEnds) {
    const Curve hill({{0, 0}, {1, 1}, {2, 0}}, Curve::Shape::linear);
    EXPECT_THAT(InverseEvaluate(hill, 0.253f, 1e-4f), ElementsAre(FloatNear(0.253f, 2e-4f), FloatNear(1.747f, 2e-4f)));
    EXPECT_THAT(InverseEvaluate(hill, 3, 1e-4f), ElementsAre());

    // This one jumps over the value, so no time comes near enough.
    const Curve cliff({{0, 0}, {1, 1}, {3, 1}}, Curve::Shape::step);
    EXPECT_THAT(InverseEvaluate(cliff, 0.5f, 1e-4f), ElementsAre(FloatNear(1, 1e-5f)));
    EXPECT_THROW(InverseEvaluateIntervals(hill, 0.5f, {0, 2}, 0), std::invalid_argument);
}

TEST(ColorExtensions, WritesRoundedAndClampedHex) {
    // Alpha is written first: 0.02 * 255 = 5.1 gives 05. Red 2 is clamped to FF, green 127.5
    // rounds up to 80, and blue -1 is clamped to 00.
    EXPECT_EQ(ToStringHexARGB(SetAlpha({2, 0.5f, -1}, 0.02f)), "05FF8000");
}

using AnimationExtensionsTest = EngineTest;

TEST_F(AnimationExtensionsTest, SamplesAndPlaysClipsByName) {
    const auto node = Build("{name: Lamp, ClipPlayer: {graph: {clips: {slide: {ease: linear, .x: {0: 0, 2: 100}}}}}}");
    auto& player = *node->GetComponent<Platform::ClipPlayer>();
    SampleNormalized(player, "slide", 0.25f);
    // Sampling sets the pose without starting the clip, so the lamp is still at 25 afterwards.
    Run(0.5);
    EXPECT_NEAR(node->LocalPosition().x, 25, 0.01);

    // Starts halfway, at 50, and at half speed covers 25 of the clip's 50 units a second.
    Play(player, "slide", 0.5f, 0.5f);
    Run(1);
    EXPECT_NEAR(node->LocalPosition().x, 75, 1);
    EXPECT_EQ(ErrorOf([&] { Sample(player, "hop", 0); }), "Animation 'hop' not found in '" + node->Name() + "'");
}

TEST_F(AnimationExtensionsTest, StateIsReachedOnlyAfterItsTransition) {
    const auto animator = Build("Animator: {graph: {triggers: [Tap], states: {Idle: , Jump: {on: Tap, fade: 0.4}}}}")
                              ->GetComponent<Platform::Animator>();
    EXPECT_FALSE(WaitUntilStateIsReached(animator, "Idle").Start(this));
    const RoutineHandle waiting = WaitUntilStateIsReached(animator, "Jump").Start(this);
    animator->SetTrigger("Tap");
    // Half of the 0.4 fade: Idle is already left, but Jump isn't reached yet.
    Run(0.2);
    EXPECT_FALSE(IsInState(*animator, "Idle"));
    EXPECT_TRUE(waiting);
    Run(0.4);
    EXPECT_FALSE(waiting);
}
