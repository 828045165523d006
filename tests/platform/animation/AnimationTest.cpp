/*
 * Checks curves, animator graphs and the simple clip player on a small puppet built from YAML.
 * Load registers a graph under a fresh name, builds the puppet with it and refreshes the
 * references that the tests read. Time then moves by Advance for exact steps, or by Step and Run
 * to go through the engine's frames. Expected values are mostly the puppet's rest pose combined
 * with the clip's: positions and angles are added, scales are multiplied.
 */
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/animation/Curve.h"
#include "platform/data/Content.h"
#include "support/EngineTest.h"

using Platform::Animator;
using Platform::AnimatorGraph;
using Platform::AnimatorStateInfo;
using Platform::Curve;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Describe lists the fields that clips can drive by name. Text can only switch from one value to
// the next, while a colour can blend.
struct PuppetFace : Component {
    static void Describe(Fields<PuppetFace>& fields) {
        fields.Add("mood", &PuppetFace::mood);
        fields.Add("tint", &PuppetFace::tint);
    }
    std::string mood = "calm";
    Color tint;
};

// Writes a state's life as text: "(" for entering, "." for an update and ")" for leaving, so one
// string proves both number and order.
struct VisitRecorder : Platform::StateBehaviour {
    void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override { visits += "("; }
    void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override { visits += "."; }
    void OnStateExit(Animator&, const AnimatorStateInfo&, int) override { visits += ")"; }
    std::string visits;
};

class AnimationTest : public EngineTest {
protected:
    // The types must be known before Load builds a tree that names them.
    AnimationTest() { Platform::RegisterTypes<PuppetFace, VisitRecorder>(); }

    void Load(const std::string& graph, const std::string& player = "Animator") {
        // A new name for each call keeps a graph loaded earlier in the same test from being taken
        // for this one.
        const std::string name = "puppet" + std::to_string(++_loaded);
        Platform::Content::Provide("animators/" + name, graph);
        // The Head rests at y = 100, rotated by 10 and scaled by 2, so a clip that replaced the
        // rest pose instead of building on it would show. The Ear starts inactive and has two
        // faces, to test addressing by number.
        root = Build(player + ": {graph: " + name + R"(}
children:
  Body:
    children:
      Head: {position: [0, 100], rotation: 10, scale: 2, PuppetFace: {}}
      Ear: {active: false, PuppetFace: {}, PuppetFace#2: {}}
)");
        head = root->Find("Body/Head");
        face = head->GetComponent<PuppetFace>();
        animator = root->GetComponent<Animator>();
    }

    std::string StateAfter(float seconds) {
        animator->Advance(seconds);
        // The size of the literal includes its closing zero, so it also covers the dot: "Base
        // Layer.Idle" becomes "Idle".
        return animator->CurrentStatePath().substr(std::size("Base Layer"));
    }

    Ref<Node> root, head;
    Ref<PuppetFace> face;
    Ref<Animator> animator;

private:
    int _loaded = 0;
};

}

TEST(CurveTest, EasesThroughItsKeysWithoutOvershooting) {
    const auto read = [](const char* yaml) {
        Curve curve;
        Platform::ReadValue(curve, Platform::Value::ParseYaml(yaml, "curve"));
        return curve;
    };
    // The steep rise to 9 followed by a gentle one to 10 would push a plain smooth curve past 10.
    // The loop also reads before the first key and after the last.
    const Curve smooth = read("{0: 0, 0.1: 9, 1: 10, 2: 0}");
    for (float time = -1; time < 3; time += 0.01f)
        ASSERT_THAT(smooth.Evaluate(time), testing::AllOf(testing::Ge(0), testing::Le(10))) << time;
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.1f), 9);
    // A quarter of the way from 10 down to 0, the ease has covered 3/16 - 2/64 = 0.15625, which
    // leaves 8.4375.
    EXPECT_FLOAT_EQ(smooth.Evaluate(1.25f), 8.4375f);
    EXPECT_FLOAT_EQ(read("{ease: linear, 0: 0, 2: 8}").Evaluate(0.5f), 2);
    EXPECT_FLOAT_EQ(read("{ease: step, 0: 1, 2: 8}").Evaluate(1.9f), 1);
    // A key in a list is time, value, slope in and slope out. Halfway, the slopes 4 and -4 add 0.5
    // each.
    EXPECT_FLOAT_EQ(read("[[0, 0, 0, 4], [1, 0, -4, 0]]").Evaluate(0.5f), 1);
}

TEST_F(AnimationTest, ClipsDriveAnyFieldAndLeaveItAtRest) {
    Load(R"(
fade: 0
triggers: Tap
states:
  Idle:
  Nod:
    on: Tap
    ease: linear
    Head.y: {1: 40}
    Head|-Ear.rotation: {1: 20}
    Head.scale: {1: [2, 1]}
    Head.tint.a: {1: 0}
    Head.mood: {0.25: glad}
    Head.PuppetFace.enabled: false
    Ear.active: {0: true, 0.75: rest}
    Ear.PuppetFace#2.mood: alert
)");
    const Ref<Node> ear = root->Find("Body/Ear");
    animator->SetBool("Tap", true);
    animator->Advance(0);
    // The state is entered at its time 0, before the mood's key at 0.25.
    EXPECT_EQ(face->mood, "calm");
    animator->Advance(0.5f);
    // Halfway to 40 is 20, added to the rest height of 100.
    EXPECT_FLOAT_EQ(head->LocalPosition().y, 120);
    EXPECT_NEAR(head->LocalEuler().z, 20, 0.01);
    // The minus sign before Ear in the clip turns it the other way: -10 degrees reads as 350.
    EXPECT_NEAR(ear->LocalEuler().z, 350, 0.01);
    // Halfway to a factor of 2 is 1.5, which makes x 2 * 1.5 = 3. The factor for y is 1, and z
    // isn't named.
    EXPECT_EQ(head->LocalScale(), Vec3(3, 2, 2));
    EXPECT_EQ(face->tint, Color().WithAlpha(0.5f));
    EXPECT_EQ(face->mood, "glad");
    EXPECT_FALSE(face->IsEnabled());
    EXPECT_TRUE(ear->IsActiveSelf());
    EXPECT_EQ(ear->GetComponents<PuppetFace>()[1]->mood, "alert");

    // Moves x from code while the clip drives y, to show below that returning to rest touches just
    // what the clip drove.
    head->SetLocalPosition({7, head->LocalPosition().y, 0});
    animator->Advance(0.25f);
    EXPECT_FALSE(ear->IsActiveSelf());
    EXPECT_EQ(StateAfter(0.25f), "Idle");
    EXPECT_EQ(head->LocalPosition(), Vec3(7, 100, 0)) << "what code set stays, and nothing else does";
    EXPECT_NEAR(head->LocalEuler().z, 10, 0.01);
    EXPECT_EQ(head->LocalScale(), Vec3(2));
    EXPECT_EQ(face->tint, Color());
    EXPECT_EQ(face->mood, "calm");
    EXPECT_TRUE(face->IsEnabled());
}

TEST_F(AnimationTest, ClipsAreMadeOfIncludedPosesAndOtherClips) {
    // "unused" names a node the puppet doesn't have. As no state plays that clip, this causes no
    // error.
    Platform::Content::Provide("animators/poses", R"(
clips:
  up: {Head.y: 10, Head.mood: glad}
  aside: {Head.x: 4}
  unused: {Tail.x: 1}
)");
    Load(R"(
include: poses
clips:
  sway: {loop: true, length: 4, Body.x: {0: 2, 2: 6}, Body.y: 1}
states:
  Dance: {use: sway, Body.y: 3, poses: {1: up, 2: [aside, {Head.y: 5}], 3: rest}}
)");
    // Every pose replaces the one before it: at second 2 the Head's mood is calm again, because
    // only "up" sets it.
    const std::pair<Vec3, const char*> seconds[] = {
        {{0, 110, 0}, "glad"}, {{4, 105, 0}, "calm"}, {{0, 100, 0}, "calm"}};
    for (const auto& [position, mood] : seconds) {
        animator->Advance(1);
        EXPECT_EQ(head->LocalPosition(), position);
        EXPECT_EQ(face->mood, mood);
    }
    // At 3 seconds Body.x is halfway back from 6 to 2. The state's own 3 for Body.y wins over the
    // 1 of the clip it uses.
    EXPECT_EQ(head->Parent()->LocalPosition(), Vec3(4, 3, 0)) << "a loop returns to its first key";
    animator->Advance(3);
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 1.5f);
    EXPECT_EQ(animator->Clips().back().name, "Dance");
    EXPECT_EQ(animator->Clips().back().length, 4);
}

TEST_F(AnimationTest, ACrossFadeExposesAndMixesBothStates) {
    Load(R"(
triggers: [Go, Back]
floats: {Pace: 2}
states:
  A: {Head.x: 10, Head.mood: a, to: {B: Go fade 1}, VisitRecorder: }
  B: {Head.x: 30, Head.mood: b, tag: Busy, speed: Pace, to: {A: Back}}
)");
    animator->SetTrigger("Go");
    animator->Advance(0.25f);
    // Set during the fade from A to B, so it can't act yet and has to be kept until the end.
    animator->SetTrigger("Back");
    animator->Advance(0.5f);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Base Layer.A"));
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0.75f);
    EXPECT_TRUE(animator->GetNextStateInfo().IsTag("Busy"));
    // B has run for 0.5 seconds at the speed of Pace, 2, and so has finished one length, while A
    // stands at 0.75.
    EXPECT_FLOAT_EQ(animator->GetNextStateInfo().normalizedTime, 1);
    // Half of the fade has passed, so x is midway between 10 and 30. The mood can't be mixed and
    // already comes from B.
    EXPECT_FLOAT_EQ(head->LocalPosition().x, 20);
    EXPECT_EQ(face->mood, "b");
    EXPECT_FALSE(animator->GetBool("Go"));

    EXPECT_EQ(StateAfter(0.5f), "B");
    EXPECT_FALSE(animator->IsInTransition());
    // Three advances gave A three updates, including those during the fade, and it was left when
    // the fade ended.
    EXPECT_EQ(animator->GetBehaviour<VisitRecorder>()->visits, "(...)");
    animator->Advance(0);
    EXPECT_TRUE(animator->GetNextStateInfo().IsName("A")) << "the trigger waited for the fade";
}

TEST_F(AnimationTest, TransitionsFollowTheirRulesInOrder) {
    Load(R"(
fade: 0
triggers: [Tap]
bools: [Tired, Loved, Once]
ints: [Age]
states:
  Idle: {loop: true, tag: Calm, to: {Bed: Tired and Age > 2 or Age = 9, Yawn: Tired and at 0.5}}
  Yawn: {to: Idle}
  Purr: {while: Loved and not Tired}
  Hop: {on: Once, from: [Calm, Purr], clears: Once}
  Jump: {on: Tap}
  Bed:
    to: {Idle: not Tired}
    states: {Lie: {to: Asleep}, Asleep: }
)");
    // Runs as one story, in which parameters keep their values from line to line. Once is set
    // during Bed, which Hop doesn't accept, and still holds in Idle. Purr comes before Hop in the
    // graph and wins there, and Hop follows from Purr.
    const struct {
        const char* parameter;
        float value, seconds;
        const char* state;
    } script[] = {
        {"Age", 1, 0.75f, "Idle"}, {"Tired", 1, 0.5f, "Idle"},   {"Age", 1, 0.5f, "Yawn"}, {"Age", 3, 1, "Idle"},
        {"Age", 3, 1, "Bed.Lie"},  {"Once", 1, 1, "Bed.Asleep"}, {"Tired", 0, 0, "Idle"},  {"Loved", 1, 0, "Purr"},
        {"Age", 3, 0, "Hop"},      {"Tap", 1, 1, "Jump"},        {"Tap", 1, 0.5f, "Jump"}, {"Tap", 0, 0.5f, "Idle"},
        {"Age", 3, 0, "Purr"},     {"Age", 3, 5, "Purr"},        {"Tired", 1, 0, "Idle"},
    };
    for (const auto& line : script) {
        // SetFloat serves for all kinds of parameters here, with 1 and 0 as true and false, so the
        // script needs just one number per line.
        animator->SetFloat(line.parameter, line.value);
        ASSERT_EQ(StateAfter(line.seconds), line.state) << "line " << &line - script;
    }
    animator->SetBool("Nonsense", true);
    EXPECT_THAT(logLines.back(), HasSubstr("no parameter 'Nonsense'"));
}

TEST_F(AnimationTest, LayersAndBlendsCompose) {
    Load(R"(
floats: {Age: 2, x: 0.5, y: 0}
states: {Idle: {Head.scale: 3, Head.position: [1, 1], Body.position: [5, 5]}}
layers:
  Age: {states: {Grown: {blend: Age, clips: {1: {Head.scale: 0.25}, 3: {Head.scale: 0.75}, 6: rest}}}}
  Look: {states: {Look: {blend: [x, y], clips: {0 0: rest, 1 0: {Head.x: 8}, -1 0: {Head.x: -8}, 0 1: {Head.y: 6}}}}}
  Top: {override: true, states: {Hold: {Body.x: 2}}}
)");
    // Age 2 lies midway between 1 and 3 and gives the factor 0.5, so the scale is 2 * 3 * 0.5.
    EXPECT_EQ(head->LocalScale(), Vec3(3));
    EXPECT_EQ(head->LocalPosition(), Vec3(5, 101, 0));
    // The overriding layer replaces x but leaves y, which it doesn't name, to the layer below.
    EXPECT_EQ(head->Parent()->LocalPosition(), Vec3(2, 5, 0));
    animator->SetFloat("Age", 40);
    animator->SetFloat("x", 1);
    animator->SetFloat("y", 1);
    Step();
    // An Age beyond the last clip stays with that clip, which is rest, so the factor is 1 again.
    EXPECT_EQ(head->LocalScale(), Vec3(6));
    // The point 1 1 is as far from the clip at 1 0 as from the one at 0 1. Each gives half: 4 to x
    // and 3 to y.
    EXPECT_EQ(head->LocalPosition(), Vec3(5, 104, 0));
}

TEST_F(AnimationTest, RootMotionCarriesTheNodeLapAfterLap) {
    Load("states: {Walk: {loop: true, ease: linear, .x: {1: 10}}}");
    animator->applyRootMotion = true;
    for (int i = 0; i < 5; ++i)
        animator->Advance(0.75f);
    // Five steps of 0.75 make 3.75 laps of 10 units. A position that jumped back at each lap would
    // end at 7.5.
    EXPECT_FLOAT_EQ(root->LocalPosition().x, 37.5f);
}

TEST_F(AnimationTest, FreezesRestartsAndSwapsGraphs) {
    Load("{bools: Up, floats: Age, states: {Idle: , Up: {while: Up, Head.y: 5}}}");
    animator->SetBool("Up", true);
    animator->SetFloat("Age", 3);
    Run(0.5);
    const float time = animator->GetCurrentStateInfo().normalizedTime;
    animator->SetEnabled(false);
    Run(0.5);
    animator->SetEnabled(true);
    // Switching the component off just pauses it. Switching the node off, as below, starts the
    // graph again: the bool and the pose are reset, but the float keeps its 3.
    EXPECT_EQ(animator->GetCurrentStateInfo().normalizedTime, time);

    root->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(head->LocalPosition().y, 100);
    EXPECT_FALSE(animator->GetBool("Up"));
    EXPECT_EQ(animator->GetFloat("Age"), 3);

    animator->SetBool("Up", true);
    animator->Play("Up");
    Step();
    EXPECT_EQ(head->LocalPosition().y, 105);
    Platform::Content::Provide("animators/other", "states: {Aside: {Head.x: 2}}");
    animator->SetGraph(AnimatorGraph("other"));
    // The new graph poses the puppet without another step, and the height that the old one had set
    // is back at rest.
    EXPECT_EQ(head->LocalPosition(), Vec3(2, 100, 0));
}

TEST_F(AnimationTest, TheClipPlayerPlaysOneClipAndKeepsItsLastPose) {
    Load("clips: {rise: {Head.y: {1: 10}}, spin: {loop: true, Head.x: 3}}", "ClipPlayer");
    const auto player = root->GetComponent<Platform::ClipPlayer>();
    EXPECT_FALSE(player->Play("fall"));
    player->Play("spin");
    Run(2);
    EXPECT_TRUE(player->IsPlaying());
    // At double speed the one-second clip ends after half a second, within the 0.6 run below.
    player->Find("rise")->speed = 2;
    player->Play();
    Run(0.6);
    EXPECT_FALSE(player->IsPlaying());
    // The height stays at the clip's last key, while the x that "spin" had moved is back at rest.
    EXPECT_EQ(head->LocalPosition(), Vec3(0, 110, 0));
}

TEST_F(AnimationTest, MistakesNameTheirLine) {
    const std::pair<std::string, const char*> cases[] = {
        {"{to: Nowhere}", "no state 'Nowhere'"},
        {"{on: Tip}", "'Tip' is not among"},
        {"{on: Tap and}", "unfinished"},
        {"{clip: wave}", "no clip 'wave'"},
        {"{lop: true}", "lop"},
        {"{Head.x: {1: 0, 0.5: 1}}", "must rise"},
        {"{Head.rotation: {0: left}}", "left"},
        {"{Haed.x: 1}", "no node 'Haed'"},
        {"{Head.mode: 1}", "no field 'mode'"},
        {"{Head.tint: red}", "red"},
        {"{Ear.active: {9: maybe}}", "maybe"},
        {"{PuppetFace: {}}", "not a state behaviour"},
    };
    for (const auto& [state, problem] : cases) {
        // The faulty state is always on the fourth line of the graph, which the expected ".yaml:4"
        // relies on.
        const std::string thrown = ErrorOf([&] { Load("triggers: Tap\nstates:\n  Idle:\n  Bad: " + state); });
        Step(2);
        // A mistake may be thrown while loading or logged then or in the two steps after it. Both
        // kinds are gathered, and there must be exactly one.
        auto errors = TakeErrors();
        if (!thrown.empty())
            errors.push_back(thrown);
        EXPECT_THAT(errors, ElementsAre(testing::AllOf(HasSubstr(".yaml:4"), HasSubstr(problem)))) << state;
    }
}
