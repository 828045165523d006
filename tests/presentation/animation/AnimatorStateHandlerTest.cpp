/*
 * Drives AnimatorStateHandler over a small graph of three states and checks which handlers run,
 * when and in what order. The fixture is itself the animator's holder, and its handlers append
 * text to one shared string. CallsAfter moves the animator on, updates the handler and returns the
 * text gathered, so an expected string spells out the exact order of calls. The first test needs
 * no animator and feeds times straight into an AnimatorState.
 */
#include "presentation/animation/AnimatorStateHandler.h"

#include "presentation/animation/AnimationRotation.h"
#include "presentation/animation/AnimationTypes.h"
#include "support/EngineTest.h"

using namespace Qel::Vendra::AnimationUtils;

namespace {

class AnimatorStateHandlerTest : public EngineTest, public IAnimatorHolder {
protected:
    // Members are initialized before this body runs, so the handler is made while animator is
    // still null and has to ask the holder for it later.
    AnimatorStateHandlerTest() {
        Qel::Animation::RegisterAnimationTypes();
        animator = Build(R"(
Animator:
  graph:
    triggers: [Cut, Melt]
    states:
      A: {loop: true, tag: Calm, to: {B: Cut fade 0, C: Melt fade 1}}
      B: {tag: Busy, to: A, RootMotionStateEnterBehaviour: , RootMotionStateExitBehaviour: }
      C: {length: 5}
)")
                       ->GetComponent<Platform::Animator>();
    }

    Ref<Platform::Animator> Animator() override { return animator; }
    // Keeps the pointer and no copy of the text, so the text must outlive the action, as a string
    // literal does.
    Action Note(const char* text) {
        return {this, [this, text] { calls += text; }};
    }
    // The animator moves first, so that the update sees its new state. The string is emptied on
    // return, so a result holds the calls since the last one.
    std::string CallsAfter(float seconds) {
        animator->Advance(seconds);
        handler.Update();
        return std::exchange(calls, {});
    }

    Ref<Platform::Animator> animator;
    AnimatorStateHandler handler{*this};
    std::string calls;
};

}

// A looping state runs the rest of the lap it left and then the start of the lap it is in,
// skipping whole laps between: 0.5 to 2.7 gives "59." and then "05.", with the every-update
// handler run once for each part. The start of a range counts but not its end, so 0 to 0 gives
// just the dot.
TEST_F(AnimatorStateHandlerTest, TimedHandlersRunAsTheirTimeIsPassed) {
    const struct {
        bool loop;
        float from, to;
        const char* calls;
    } cases[] = {
        {true, 0, 0, "."},          {true, 0, 0.1f, "0."},    {true, 0.9f, 1.2f, "9.0."},   {true, 0.95f, 1, "9."},
        {true, 1, 1.05f, ".0."},    {true, 1.3f, 1.6f, "5."}, {true, 0.5f, 2.7f, "59.05."}, {true, 3.9f, 4.1f, "9.0."},
        {false, 0.9f, 1.6f, "91."}, {false, 1.3f, 2.6f, "."},
    };
    for (const auto& [loop, from, to, expected] : cases) {
        AnimatorState state;
        // A time of -1 stands for every update. A time of 1 is met only without looping: 0.9 to
        // 1.6 gives "91.", while a loop from 0.9 to 1.2 gives "9.0.".
        for (const auto& [time, text] : {std::pair(0.0f, "0"), {0.5f, "5"}, {0.95f, "9"}, {1.0f, "1"}, {-1.0f, "."}})
            state.AddHandler(time, Note(text));
        state.LastUpdateTime = from;
        state.AnimatorStateInfo = {.normalizedTime = to, .loop = loop};
        state.Update();
        EXPECT_EQ(std::exchange(calls, {}), expected) << from << " to " << to;
    }
}

TEST_F(AnimatorStateHandlerTest, LeavesComeBeforeEntersAndTimedHandlersLast) {
    // These five are added in the reverse of the order in which they must run, so the expected
    // text cannot come from the order of adding.
    handler.AddHandlerEveryTick("Base Layer.B", Note("tick"));
    handler.AddEnterHandler("Base Layer.B", Note("enter "));
    handler.AddTaggedEnterHandler("Busy", Note("busy "));
    handler.AddLeaveHandler("Base Layer.A", Note("leave "));
    handler.AddTaggedLeaveHandler("Calm", Note("calm "));
    handler.OnTransitionBegin.Add(this, [this] { calls += "begin "; });
    EXPECT_EQ(CallsAfter(0), "begin ");

    handler["Cut"] = true;
    // Cut has a fade of 0, so A is left and B entered within a single step.
    EXPECT_EQ(CallsAfter(0.1f), "calm leave busy enter begin tick");
    EXPECT_TRUE(handler["Cut"]) << "the animator's use of the trigger is not read back";
    EXPECT_FALSE(handler["Melt"]);
    EXPECT_TRUE(animator->applyRootMotion);
    EXPECT_EQ(CallsAfter(1), "begin tick") << "both states are active in a cross-fade";
    // The fade is over and B has been left, so its tick stops, and its exit behaviour turns root
    // motion off.
    EXPECT_EQ(CallsAfter(1), "");
    EXPECT_FALSE(animator->applyRootMotion);
}

TEST_F(AnimatorStateHandlerTest, AnUnknownStateIsEnteredOnlyWhenTheFadeEnds) {
    CallsAfter(0);
    handler.OnTransitionBegin.Add(this, [this] { calls += "begin"; });
    handler["Melt"] = true;
    // C has no handlers, so it is still unknown while the one-second fade of Melt runs.
    EXPECT_EQ(CallsAfter(0), "");
    EXPECT_EQ(CallsAfter(1), "begin");
    // Entering C has made it known. B was neither entered nor given a handler, hence the exception
    // below.
    EXPECT_NO_THROW(handler.RemoveEnterHandler("Base Layer.C", Note("")));
    EXPECT_THROW(handler.RemoveEnterHandler("Base Layer.B", Note("")), std::out_of_range);
}

TEST_F(AnimatorStateHandlerTest, HandlersMayChangeTheListsAndDestroyTheAnimator) {
    const Action removed = Note("removed");
    // Removal takes out both registrations, the one for every tick and the timed one, and counts
    // at once for the update in progress. What is added meanwhile waits for the next update.
    handler.AddHandlerEveryTick("Base Layer.A", {this, [&] {
                                                     handler.RemoveHandler("Base Layer.A", removed);
                                                     handler.AddHandlerEveryTick("Base Layer.A", Note("added"));
                                                 }});
    handler.AddHandlerEveryTick("Base Layer.A", removed);
    handler.AddHandler("Base Layer.A", removed, 0);
    EXPECT_TRUE(handler.HasHandler("Base Layer.A", removed));
    EXPECT_EQ(CallsAfter(0.1f), "");
    EXPECT_FALSE(handler.HasHandler("Base Layer.A", removed));

    // The animator's node goes while an update is running handlers; the update after that must do
    // nothing.
    handler.AddHandler("Base Layer.A", {this, [this] { animator->GetNode().DestroyNow(); }}, 0.15f);
    EXPECT_EQ(CallsAfter(0.1f), "added");
    handler.Update();
    EXPECT_EQ(calls, "");
}

TEST_F(AnimatorStateHandlerTest, SpeedCurvesSteerTheAnimator) {
    const SpeedCurveParameters curve{"Base Layer.A", Platform::Curve({{0, 3}})};
    AnimatorStateHandler steering(*this, {curve});
    steering.Update();
    EXPECT_EQ(animator->speed, 3);
    animator->Play("C");
    steering.Update();
    // C has no curve, and a state without one gets a speed of 0.
    EXPECT_EQ(animator->speed, 0);
    EXPECT_THROW(AnimatorStateHandler(*this, {curve, curve}), std::invalid_argument);
}

TEST_F(AnimatorStateHandlerTest, ARotationSwingsOpenAndShut) {
    const auto door = Build("{rotation: 10, AnimationRotation: {_component: ., _deltaRotation: [0, 0, 60]}}");
    const auto swing = door->GetComponent<Qel::Animation::AnimationRotation>();
    swing->SetCallback(Note("done"));
    Step();
    // The door opens to 10 + 60 = 70 degrees and shuts at 10, the angle it was built with. The
    // callback is set once and runs at the end of both swings.
    for (const bool open : {true, false}) {
        swing->Play(open);
        Run(0.6);
        EXPECT_NEAR(door->LocalEuler().z, open ? 70 : 10, 0.01);
        EXPECT_EQ(std::exchange(calls, {}), "done");
    }
}
