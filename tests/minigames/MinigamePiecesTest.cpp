/*
 * Tests the smaller parts of the minigames on scenes built from short pieces of YAML, without the
 * shipped screens. The first group covers shared widgets such as the pointer, score panel, shaking
 * and animation events, and the next the checks on the memory config. The Simon and Catch tests
 * boot the core, build a whole game in their own Open() and play it frame by frame. Timing is part
 * of most checks, so the run times have to fit the durations written in the YAML.
 */
#include "app/GameTypes.h"
#include "core/CoreTest.h"
#include "core/needs/ActionsHandler.h"
#include "minigames/ShakingObject.h"
#include "minigames/catch/Catch.h"
#include "minigames/memory/MemoryConfig.h"
#include "minigames/simon/Simon.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/data/Content.h"
#include "ui/windows/Window.h"

namespace {

using namespace Tofkin;
using namespace Tofkin::Minigames;
using namespace Qel::Pindle;
using testing::ElementsAre;
using testing::HasSubstr;

class MinigameWidgetsTest : public EngineTest {
protected:
    // The types must be registered before a scene or template naming them can be built.
    MinigameWidgetsTest() { RegisterGameTypes(); }
};

TEST_F(MinigameWidgetsTest, ThePointerReportsOnlyItsFirstPressAndKeepsItsSize) {
    const auto pointer = Template("minigames/pointer").Instantiate<TutorialPointer>();
    int clicks = 0;
    pointer->OnClick.Add(this, [&] { ++clicks; });
    Run(0.6);
    EXPECT_EQ(clicks, 0);
    // Ten seconds hold many presses of the hand, of which one is reported.
    Run(10);
    EXPECT_EQ(clicks, 1);

    std::vector<float> scales;
    for (int frame = 0; frame < 60; ++frame, Step())
        scales.push_back(pointer->GetNode().LocalScale().x);
    EXPECT_LT(std::ranges::min(scales), 0.9f);
    // The largest scale is still 1 after all these presses, so the pulsing doesn't make the hand
    // drift in size.
    EXPECT_FLOAT_EQ(std::ranges::max(scales), 1);
}

TEST_F(MinigameWidgetsTest, TheScorePanelAnimatesTheRightHeartsAndColoursItsBar) {
    const auto panel = Build(R"(
ScorePanel: {_heartGo: [A, B, C], _currentStep: Steps, _stepFill: Bar,
             _stepFillGreen: "#00FF00", _stepFillYellow: "#FFFF00", _stepFillRed: "#FF0000"}
children:
  A: {Animator: {graph: {bools: [spawn, fight], states: {Idle: }}}}
  B: {Animator: {graph: {bools: [spawn, fight], states: {Idle: }}}}
  C: {Animator: {graph: {bools: [spawn, fight], states: {Idle: }}}}
  Steps: {Text: {}}
  Bar: {Image: {}})")
                           ->GetComponent<ScorePanel>();

    // Winning animates the heart that the new count reaches, so 2 means B; 0 and 4 match no heart.
    // Losing down to 1 animates the hearts above it, B and C.
    for (const auto& [hp, won, animated] :
         {std::tuple{2, true, "B"}, {0, true, ""}, {4, true, ""}, {1, false, "BC"}, {0, false, ""}, {3, false, ""}}) {
        panel->ChangeHeart(hp, won);
        std::string names;
        for (const auto& heart : panel->GetComponentsInChildren<Platform::Animator>())
            if (heart->GetBool(won ? "spawn" : "fight"))
                names += heart->GetNode().Name();
        EXPECT_EQ(names, animated) << hp << " " << won;
        // Gives the flags two frames to drop, since the next row must not find the hearts of this
        // one.
        Step(2);
    }

    const auto bar = panel->GetComponentInChildren<Platform::Image>();
    // With 10 steps in all, 2 done is green, 3 to 7 is yellow and 8 is red. Red and green alone
    // tell the three colours apart, yellow having both.
    for (const auto& [step, red, green] : {std::tuple{2, 0, 1}, {3, 1, 1}, {7, 1, 1}, {8, 1, 0}}) {
        panel->ChangeStep(10, step);
        EXPECT_EQ(Vec2(bar->color.r, bar->color.g), Vec2(red, green)) << step;
    }
    // The text shows the steps left: 10 - 8 after the last call.
    EXPECT_EQ(panel->GetComponentInChildren<Platform::Text>()->text, "2");
}

TEST_F(MinigameWidgetsTest, AShakeDuringAnotherStillEndsWhereTheFirstBegan) {
    const Ref<Node> node = Build(R"(
position: [5, 5, 5]
Pindle.ShakingObject: {_shakingCameraCurveX: {Curve: {0: 1, 0.5: 1}}, _shakingCameraCurveZ: {Curve: {0: 1, 0.1: 1}}})");
    node->GetComponent<ShakingObject>()->IsShakingCamera(1, 1, 0);
    Run(0.3);
    EXPECT_GT(node->LocalPosition().x, 15);
    // At 0.3 seconds the x curve, 0.5 long, is still at work, while the z curve ended at 0.1.
    EXPECT_EQ(node->LocalPosition().z, 5);
    node->GetComponent<ShakingObject>()->IsShakingCamera(1, 1, 0);
    Run(0.3);
    // This is 0.6 seconds after the first call and 0.3 after the second. The node is at rest at 5,
    // so the second call neither took the displaced x for its home nor ran on for its own 0.5
    // seconds.
    EXPECT_EQ(node->LocalPosition(), Vec3(5));
}

TEST_F(MinigameWidgetsTest, AStatesEventFiresOnceAVisitAtItsPointOrOnLeaving) {
    const auto animator = Build(R"(
Animator:
  graph:
    fade: 0
    bools: [Go]
    states:
      Idle:
      Act: {while: Go, length: 1, StateAnimationEvent: {_frameToRaiseEvent: 0.5}})")
                              ->GetComponent<Platform::Animator>();
    int fired = 0;
    animator->GetBehaviour<StateAnimationEvent>()->AnimationEventFrameReached.Add(this, [&] { ++fired; });
    // The first visit reaches 0.3 and then 0.8 seconds, passing the point at 0.5 and firing once,
    // so leaving adds nothing. The second visit ends after 0.2 seconds, before the point, and
    // fires on leaving.
    for (const auto& [go, seconds, total] :
         {std::tuple{true, 0.3, 0}, {true, 0.5, 1}, {false, 0.2, 1}, {true, 0.2, 1}, {false, 0.2, 2}}) {
        animator->SetBool("Go", go);
        Run(seconds);
        EXPECT_EQ(fired, total);
    }
}

using MemoryConfigTest = EngineTest;

TEST_F(MemoryConfigTest, ALevelThatCannotBeDealtOrWonIsRefused) {
    // The config below has one picture and one 2 by 2 grid. Two pairs and a plus card make 5 cards
    // for 4 places; two pairs alone fit, but need a second picture.
    const std::pair<const char*, const char*> cases[] = {
        {"{Symbols: [2, 2], Mistakes: 1, PlusCard: 1}", "level 0 has more cards than its grid"},
        {"{Symbols: [2, 1], Mistakes: 1}", "groups of two"},
        {"{Symbols: [2], Mistakes: 0}", "'Mistakes' must be greater than 0"},
        {"{Symbols: [2], Mistakes: 1, PlusCard: 2}", "plus card without a picture"},
        {"{Symbols: [2], Mistakes: 1}, {Symbols: [2], Mistakes: 1}", "level 1 lies in no interval"},
        {"{Symbols: [2, 2], Mistakes: 1}", "more groups than there are pictures"}};
    for (const auto& [levels, problem] : cases) {
        // Starts afresh, so that a config loaded for one case can't answer for the next.
        Restart();
        Platform::Content::Provide(
            "config/memory",
            fmt::format("{{Images: [memory/pictures/duck], Intervals: [{{Width: 2, Height: 2}}], MemoryLevels: [{}]}}",
                        levels));
        EXPECT_THAT(ErrorOf([] { Platform::Content::Load<Tofkin::Config::Memory::MemoryConfig>("config/memory"); }),
                    HasSubstr(problem));
    }
}

class MinigamePiecesTest : public CoreTest {
protected:
    void SetUp() override { Boot(); }
};

class SimonTest : public MinigamePiecesTest {
protected:
    void Open() {
        std::string yaml = "Window: {}\nSimonMinigame: {}\nSimon: {_notes: [N0, N1, N2, N3]}\nchildren:\n";
        // Notes light up in black, which lets Listen() recognise a lit one by a red value of 0.
        for (int i = 0; i < 4; ++i)
            yaml += fmt::format("  N{0}: {{Image: {{}}, Note: {{_number: {0}, changeColor: '#000000'}}}}\n", i);
        game = Build(yaml);
        notes = game->GetComponentsInChildren<Runner::Note>();
    }
    // Watches the notes light up, and taps all the while.
    std::vector<int> Listen() {
        std::vector<int> tune;
        for (int last = -1; Runner::Simon::IsStoped(); Step()) {
            // Taps during the tune must be ignored; if they counted, the tune would be answered
            // wrongly and the game would end.
            notes[0]->OnTap();
            int lit = -1;
            for (int i = 0; i < 4; ++i)
                if (notes[i]->GetComponent<Platform::Image>()->color.r == 0)
                    lit = i;
            // A note stays lit for many frames, so it is added only when the lit note changes. A
            // note played twice running is told apart by the dark frames between.
            if (std::exchange(last, lit) != lit && lit >= 0)
                tune.push_back(lit);
        }
        return tune;
    }

    Ref<Node> game;
    std::vector<Ref<Runner::Note>> notes;
};

TEST_F(SimonTest, TheTuneGrowsUntilAWrongNoteEndsTheGameOnce) {
    int ends = 0;
    container->Resolve<ActionsHandler>()->Subject.Add(
        this, [&](ActionEnum action) { ends += action == ActionEnum::MinigameEnd; });
    Open();
    std::vector<int> scores;
    game->GetComponent<Runner::Simon>()->ScoreChanged.Add(this, [&](int score) { scores.push_back(score); });
    // Listen() runs once per round, before its notes are tapped back, and returns a tune one note
    // longer each time.
    for (int round = 0; round < 3; ++round)
        for (const int note : Listen())
            notes[note]->OnTap();
    EXPECT_THAT(scores, ElementsAre(1, 2, 3));

    const auto wrong = notes[(Listen().front() + 1) % 4];
    // The first wrong tap ends the game and the second must not report another end, though the
    // game's node goes only with the next frame.
    wrong->OnTap();
    wrong->OnTap();
    Step();
    EXPECT_FALSE(game);
    EXPECT_EQ(ends, 1);
}

TEST_F(SimonTest, AGameClosedWhileItTookTapsDoesNotLetEarlyTapsIntoTheNext) {
    Open();
    Listen();
    // Listen() has returned, so the game is taking taps when it closes. IsStoped() is static and
    // outlives it, so the next game has to set it again.
    game->GetComponent<Window>()->Hide();
    Step();
    Open();
    EXPECT_EQ(Listen().size(), 1u);
}

class CatchTest : public MinigamePiecesTest {
protected:
    void Open(int holeCount, const std::string& rules, int civilPercent = -1) {
        // The template must be provided before the scene below, whose holes are built from it.
        // Doubled braces are for fmt; the one single pair takes civilPercent.
        Platform::Content::Provide("templates/hole", fmt::format(R"(
MoleObject: {{_enemy: Mole, _civil: Civil, _civilPercent: {}, _startPoint: Down, _endPoint: Up, _disapearTime: 2,
             _hitTime: 0.5, _missedTime: 0.5, _myBumb: Ball, _enemyHitPoint: Up, _civilHitPoint: Up}}
children:
  Down: {{}}
  Up: {{position: [0, 100]}}
  Ball: {{}}
  Shot: {{}}
  Mole:
    Animator: {{graph: {{bools: [mis], states: {{Idle: , Gloat: {{while: mis, StateAnimationEvent: {{}}}}}}}}}}
    CatchEnemy: {{_flags: [mis], _bump: Shot, _bumpStart: Up, _bumpPath: [Down]}}
  Civil:
    Animator: {{graph: {{bools: [mis, hit], states: {{Idle: }}}}}}
    ControllerSkeletalAnimation: {{_flags: [mis, hit]}})",
                                                                 civilPercent));
        std::string names, children;
        for (int i = 0; i < holeCount; ++i) {
            names += fmt::format("H{},", i);
            children += fmt::format("  H{}: {{template: hole}}\n", i);
        }
        // The rules are pasted among the fields of Catch, so a test can override any of them or
        // pass an empty text.
        game = Build(fmt::format("CatchMinigame: {{}}\n"
                                 "Pindle.ShakingObject: {{_shakingCameraCurveX: {{Curve: {{0: 1, 0.5: 1}}}}}}\n"
                                 "Catch: {{_shaking: ., _moleObjects: [{}], {}}}\nchildren:\n{}",
                                 names, rules, children))
                   ->GetComponent<Catch>();
        holes = game->GetComponentsInChildren<MoleObject>();
    }
    // The most figures that rise in one frame.
    int LargestWave(int seconds) {
        const auto up = [&] {
            return static_cast<int>(std::ranges::count_if(holes, [](auto& hole) { return hole->IsVisible(); }));
        };
        int largest = 0;
        for (int frame = 0; frame < 60 * seconds; ++frame) {
            const int before = up();
            Step();
            // Compares neighbouring frames, so figures that were already up don't count towards a
            // wave.
            largest = std::max(largest, up() - before);
            // Hitting three times a second catches the moles well within the 2 seconds they stay,
            // so the game isn't lost before the time is up.
            for (const auto& hole : holes)
                if (frame % 20 == 0)
                    hole->Hit();
        }
        return largest;
    }

    Ref<Catch> game;
    std::vector<Ref<MoleObject>> holes;
};

TEST_F(CatchTest, AMoleScoresOnceHoweverOftenItIsHitAndACivilianCostsALife) {
    Open(1, "_civilFrize: 2", 100);
    Run(1.7);
    holes[0]->Hit();
    // The mole is still in view for its hit time, but this second hit must not score.
    holes[0]->Hit();
    Run(0.6);
    EXPECT_EQ(std::pair(game->Score, game->Hp), std::pair(1, 3));

    Run(1.4);
    // Even at 100 percent the first figure was a mole; the civilian comes second.
    ASSERT_FALSE(holes[0]->IsMole);
    holes[0]->Hit();
    Run(0.6);
    EXPECT_EQ(std::pair(game->Score, game->Hp), std::pair(1, 2));

    // Civilians who are left alone cost nothing.
    Run(20);
    EXPECT_EQ(game->Hp, 2);
}

TEST_F(CatchTest, MissedMolesShootShakeAndEndTheGameAfterThree) {
    Open(1, "");
    // The test above finds a mole up at 1.7 seconds. It stays for 2, so by 3.7 it has been missed
    // and its shot is under way.
    Run(3.7);
    EXPECT_EQ(game->Hp, 2);
    EXPECT_TRUE(holes[0]->GetNode().Find("Shot")->IsActiveSelf());
    EXPECT_GT(game->GetNode().LocalPosition().x, 0);
    // Time enough for the other two lives to go. Hp stops at 0 and no figure rises afterwards.
    Run(30);
    EXPECT_EQ(game->Hp, 0);
    EXPECT_FALSE(holes[0]->IsVisible());
}

TEST_F(CatchTest, WavesGrowOnlyWithTheLevelsAndAsFarAsThereAreHoles) {
    Open(3, "_levels: []");
    EXPECT_EQ(LargestWave(20), 1);
    // The first game would otherwise go on running beside the second.
    game->GetNode().DestroyNow();
    Open(3, "_levels: [1, 1, 1, 1, 1]");
    // Five levels would allow waves larger than 3, but there are only three holes to rise from.
    EXPECT_EQ(LargestWave(20), 3);
}

}
