/*
 * Plays the runner minigame through real touches, on its own random track or on small tracks built
 * for one test. Enter must come first, since it finds the cub, the track and the difficulty that
 * the other helpers use, and RunOn then swaps in its own segments and restarts. React is a simple
 * automatic player: it reads the pieces ahead from the track's segments, weighs the lanes and
 * swipes. Crashes are counted through the cub's GameOver event, and both the loops and the
 * expectations rely on that count.
 */
#include "minigames/runner/BearRunnerController.h"
#include "minigames/runner/Bonus.h"
#include "minigames/runner/ControllerMovedObjects.h"
#include "minigames/runner/ParserRunner.h"
#include "minigames/runner/RunnerController.h"
#include "minigames/runner/RunnerPlayerAgent.h"
#include "platform/data/Content.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "support/EngineTest.h"
#include "support/PlayTest.h"

#include <fmt/ranges.h>
#include <set>

namespace {

using namespace Tofkin::Runner;
using testing::HasSubstr;
using Tofkin::Runner::Minigames::DifficultyRunner;

// The expected speed without a bonus, and the distance in z between neighbouring lanes. Tests add
// to BaseSpeed what a bonus should give.
constexpr float BaseSpeed = 9, LaneWidth = 2.5f;

class RunnerPlayTest : public PlayTest {
protected:
    void Enter() {
        Lines("include common/returning-player.play\n tap Scooter\n wait-until visible RunningCub");
        cub = Find("RunningCub")->GetComponent<RunnerPlayerAgent>();
        track = Scenes::FindComponent<ParserRunner>();
        difficulty = Scenes::FindComponent<DifficultyRunner>();
        cub->GameOver.Add(this, [this] { ++crashes; });
    }
    // A speed above zero marks the start. Before that the cub is visible but stands still.
    void WaitForStart() {
        WaitUntil("the run starts", [&] { return cub->SpeedX() > 0; });
    }

    // A segment's record, in which `lists` replaces the empty ones.
    static Platform::Value SegmentOf(const std::string& name, int level, const std::string& lists) {
        auto record = Platform::Value::ParseJson(
            fmt::format(R"({{"Name": "{}", "Difficulty": {}, "Length": 12, "Décor": "MeadowDecor",
                            "Track": [], "Coins": [], "Bonus": [], "Path": []}})",
                        name, level),
            "track");
        // The two line breaks put the lists on the third line of the parsed text, which is why the
        // test of malformed tracks looks for "track:3".
        record.Merge(Platform::Value::ParseJson("{\n\n" + lists + "}", "track"));
        return record;
    }
    // Wraps the segment in a complete track file with times and speeds. Loading adds to what the
    // track already has, so RunOn can call this once per segment.
    void Add(const Platform::Value& segment) {
        auto file = Platform::Value::ParseJson(R"([{"Time": [1, 1]}, {"Speed": [1, 1]}])");
        file.Append(segment);
        track->LoadAllSegments(file);
    }
    // Runs on a track of that segment and so many empty ones. With fewer than five, copies fill it up.
    void RunOn(const std::string& first, int emptyOnes = 5) {
        Enter();
        WaitForStart();
        // Empties both stages, so that the game's own segments are not drawn. "First" is then
        // alone in stage 0 and the empty ones are in stage 1.
        difficulty->Difficulty = {{0, {}}, {1, {}}};
        Add(SegmentOf("First", 0, first));
        for (int i = 0; i < emptyOnes; ++i)
            Add(SegmentOf(fmt::format("Empty{}", i), 1, ""));
        // The track already laid out comes from the old segments. The restart builds it anew from
        // the ones just added.
        Scenes::FindComponent<RunnerController>()->ResetGame();
    }

    Vec3 Place() const { return cub->GetNode().Position(); }
    // Also returns after a crash, as the cub would never arrive then. A test that must not crash
    // has to check the count itself.
    void RunTo(float x) {
        WaitUntil("the cub gets there", [&] { return Place().x >= x || crashes > 0; });
    }
    // A quick swipe of 200 pixels. A positive dy jumps, and a positive dx moves to the lane with
    // the next higher number.
    void Flick(float dx, float dy) { Swipe(Vec2(270, 400), Vec2(dx, dy) * 200.0f, 0.05); }
    bool Shows(const std::string& name) const { return !WhyHidden(name); }

    // How much the player minds what lies ahead in a lane.
    int Danger(int lane) const {
        int danger = 0;
        for (const auto& [piece, ahead] : PiecesIn(lane)) {
            const bool isOwn = lane == Lane(), isRamp = piece->Name().starts_with("TerraceUp");
            if (piece->Name().starts_with("Wall") && ahead > -1.5f && ahead < 11)
                danger = 3;
            else if (!isOwn && ahead > (isRamp ? -19 : -2) && ahead < 4)
                danger = 3;
            else if (isRamp && ahead > 0 && ahead < 11 && danger == 0)
                danger = -1;
        }
        return danger == 0 && KeptBonusAhead(lane) ? -1 : danger;
    }
    // A shield or a turbo that lies ahead, which goes to a button and so is worth a detour, if no wall follows it.
    bool KeptBonusAhead(int lane) const {
        for (const auto& segment : track->Segments())
            for (const Ref<Node>& pickup : segment->Bonus->Children()) {
                const float ahead = pickup->Position().x - Place().x;
                if (pickup->IsActiveInHierarchy() && pickup->GetComponent<Bonus>()->Name != "Speed" &&
                    pickup->Position().z == track->GetCoinPositionZ(lane) && ahead > 0 && ahead < 11)
                    return std::ranges::none_of(PiecesIn(lane), [&](const auto& piece) {
                        return piece.first->Name().starts_with("Wall") && piece.second > 0 && piece.second < ahead + 24;
                    });
            }
        return false;
    }
    // Lanes are numbered against z: 2.5 is lane 0, 0 is lane 1 and -2.5 is lane 2. During a change
    // the nearest lane counts.
    int Lane() const { return 1 - static_cast<int>(std::round(Place().z / LaneWidth)); }
    std::vector<std::pair<Ref<Node>, float>> PiecesIn(int lane) const {
        std::vector<std::pair<Ref<Node>, float>> pieces;
        for (const auto& segment : track->Segments())
            for (const Ref<Node>& piece : segment->obstacles->Children())
                if (piece->Position().z == track->GetCoinPositionZ(lane))
                    pieces.emplace_back(piece, piece->Position().x - Place().x);
        return pieces;
    }
    // Jumps what is low, goes round what is high, likes ramps and bonuses, and otherwise keeps to the middle.
    void React() {
        const int lane = Lane();
        for (const auto& [piece, ahead] : PiecesIn(lane))
            if (piece->tag == "SmallWall" && ahead > 1 && ahead < 0.45f * cub->SpeedX())
                return Flick(0, 1);
        // Danger outweighs the rest. With all lanes clear and the cub in lane 0, the lanes cost 1,
        // 0 and 2, so he returns to the middle. The halved distance is an integer: one lane away
        // costs nothing, two lanes cost 1.
        const auto cost = [&](int other) { return 4 * Danger(other) + (other != 1) + std::abs(other - lane) / 2; };
        // On a tie the first in the list wins, so the current lane comes first and he doesn't
        // swipe for no gain.
        const int best = std::ranges::min({lane, 1, 0, 2}, {}, cost);
        const int next = lane + (best > lane) - (best < lane);
        // Goes one lane at a time and only from the ground. If the best lane is two away and the
        // one between is blocked, he stays.
        if (next != lane && Place().y < 0.1f && Danger(next) < 3) {
            Flick(next - lane, 0);
            // Gives the change time to carry him over before the lanes are judged again from his
            // position.
            return Wait(0.2);
        }
        for (const char* button : {"ShieldButton", "TurboButton"})
            if (Time::Frame() % 30 == 0 && Shows(button)) {
                Tap(Find(button));
                ++bonusesUsed;
            }
        Step(1);
    }

    Ref<RunnerPlayerAgent> cub;
    Ref<ParserRunner> track;
    Ref<DifficultyRunner> difficulty;
    int crashes = 0;
    int bonusesUsed = 0;
};

TEST_F(RunnerPlayTest, APlayerSurvivesTwoMinutesByTouchAndSoDoesTheRabbit) {
    Enter();
    const Ref<Node> camera = Find("RunnerCamera");
    const float cameraAtRest = camera->LocalPosition().y;
    const auto rabbit = Find("Rabbit")->GetComponent<RunnerPlayerAgent>();
    // The rabbit runs on the same track without touches. A failure noted here also ends the
    // further runs below, which check HasFailure.
    rabbit->GameOver.Add(this, [&] { ADD_FAILURE() << "the rabbit hit " << track->Segments()[0]->OriginalName(); });
    rabbit->OnShakingCamera.Add(this,
                                [&](bool) { ADD_FAILURE() << "it bumped at " << rabbit->GetNode().Position().x; });
    WaitForStart();
    const double start = Time::Now();
    // Counts the scene's components, inactive ones included. The same number after two minutes
    // shows that passed segments don't pile up.
    const auto parts = [&] {
        return Scenes::Get("Runner")->Holder().GetComponentsInChildren<Component>(Inactive::Include).size();
    };
    const size_t partsAtStart = parts();

    std::optional<double> firstBend;
    std::set<std::string> passed;
    int onTerrace = 0;
    size_t later = 0;
    // Stages with an index above 1 count, which is the same limit as notePassed uses, so the two
    // numbers can be compared at the end.
    for (const auto& [index, stage] : difficulty->Difficulty)
        later += index > 1 ? stage.segments.size() : 0;
    const auto notePassed = [&] {
        // The insertion succeeds only the first time a segment comes by. Copies are entered under
        // their original's name, and a picture is taken at the 2nd, 6th, 10th and so on.
        if (track->Segments()[0]->Difficulty > 1 && passed.insert(track->Segments()[0]->OriginalName()).second &&
            passed.size() % 4 == 2)
            Shot(fmt::format("runner-segment-{}.png", passed.size()));
    };
    while (crashes == 0 && Time::Now() - start < 120) {
        React();
        if (!firstBend && Platform::Shader::GetGlobalFloat("distortionAmountX") != 0)
            firstBend = Time::Now() - start;
        notePassed();
        // Both the cub and the camera must have risen. The camera's height is checked too because
        // it has to follow him up.
        const bool isUp = std::abs(Place().y - 1.55f) < 0.1f && camera->LocalPosition().y > 7.5f;
        if (isUp && onTerrace++ == 0)
            Shot("runner-terrace.png");
    }
    EXPECT_EQ(crashes, 0) << track->Segments()[0]->OriginalName();
    EXPECT_GT(onTerrace, 60);
    EXPECT_GT(bonusesUsed, 0);
    // If the track never bends, the 0 lies far outside the tolerance and the test fails.
    EXPECT_NEAR(firstBend.value_or(0), 8.15, 0.2);
    EXPECT_GT(camera->LocalPosition().y, cameraAtRest + 3);
    EXPECT_EQ(difficulty->IndexDifficulty, 3);
    EXPECT_EQ(parts(), partsAtStart);

    // The track draws its segments at random, so that a stage may end before one of its own has come. Then the player
    // lets the cub run into something, starts again, and plays on until he has passed each of the later segments.
    for (int run = 2; !HasFailure() && passed.size() < later && run <= 5; ++run) {
        const int crashed = crashes;
        // Nobody steers during this wait, so the cub runs into something. That adds one crash,
        // which is why the loop below goes on while the count is crashed + 1.
        Lines("wait-for MinigameContinue\n tap RestartButton");
        WaitForStart();
        for (const double again = Time::Now();
             crashes == crashed + 1 && passed.size() < later && Time::Now() - again < 120; notePassed())
            React();
        EXPECT_EQ(crashes, crashed + 1) << "run " << run << ": " << track->Segments()[0]->OriginalName();
    }
    EXPECT_EQ(passed.size(), later) << "passed only " << fmt::format("{}", fmt::join(passed, ", "));
}

// Each case overrides one entry of a record that is otherwise valid, so the error can come from
// nothing else.
TEST_F(RunnerPlayTest, AMalformedTrackIsRefusedWithItsPlace) {
    Enter();
    const std::pair<const char*, const char*> cases[] = {
        {R"("Track": [[{"Piano": 1}]])", "no track piece \"Piano\""},
        {R"("Track": [[{"TerraceUp1_4": 9}]])", "doesn't fit"},
        {R"("Track": [[], [], [], []])", "three lanes"},
        {R"("Coins": [[{"Coins": "12"}]])", "doesn't fit"},
        {R"("Coins": [[{"Coins": "x"}]])", "whole number"},
        {R"("Bonus": [[{"Magnet": 1}]])", "no bonus \"Magnet\""},
        {R"("Path": [[{"jump": 1}]])", "one character"},
        {R"("Difficulty": 7)", "no time and speed"},
        {R"("Name": "MeadowBale")", "already a segment"},
    };
    for (const auto& [lists, problem] : cases)
        EXPECT_THAT(ErrorOf([&, lists = lists] { Add(SegmentOf("Bad", 1, lists)); }),
                    testing::AllOf(HasSubstr("track:3"), HasSubstr(problem)));
}

TEST_F(RunnerPlayTest, CoinsFollowRampsArcsAndChangesOfLane) {
    RunOn(R"("Track": [[{"TerraceUp1_4": 4}]],
             "Coins": [[{"Coins": 5}, {"Coins": "7"}], [{"Coins": 6}], [{"CoinsJump": 1}]])");
    std::vector<Vec3> coins;
    for (const Ref<Node>& coin : track->Segments()[0]->coins->Children())
        coins.push_back(coin->Position());
    ASSERT_EQ(coins.size(), 12u);
    // Coins at steps 5 and 6 in neighbouring lanes, x = 15 and 18, get one more halfway at x =
    // 16.5 and z = 1.25. The same happens on the way back from 18 to 21. Coins over the ramp are
    // lifted from 1 to 1.8 and 2.5.
    EXPECT_THAT(std::vector(coins.begin(), coins.begin() + 6),
                testing::ElementsAre(Vec3(15, 1.8f, 2.5f), Vec3(16.5f, 1.8f, 1.25f), Vec3(21, 2.5f, 2.5f),
                                     Vec3(18, 1, 0), Vec3(19.5f, 1, 1.25f), Vec3(3, 1, -2.5f)));
    // The jump's arc is coins 5 to 11, so number 8 is its middle.
    EXPECT_NEAR(coins[8].y, 2.7f, 1e-4f);
    EXPECT_FLOAT_EQ(coins[11].x, 10.5f);
}

TEST_F(RunnerPlayTest, AStoredBonusOutlivesTheCopyThatItCameFrom) {
    RunOn(R"("Bonus": [[], [], [{"Shield": 4}]])", 1);
    // The third segment can only be a copy of the first.
    RunTo(2 * 36);
    Flick(1, 0);
    WaitFor("ShieldButton");
    const auto copy = track->Segments()[0];
    ASSERT_TRUE(copy->IsCopy());
    // By then copies have been made of segments that are copies themselves.
    RunTo(10 * 36);
    // The reference turns false once the segment is destroyed, while the button it gave must still
    // work.
    EXPECT_FALSE(copy);
    Lines("expect count ShieldButton == 1\n tap ShieldButton\n wait 0.1\n expect visible RunningCub/**/Bubble");
}

TEST_F(RunnerPlayTest, OverlappingSpeedBonusesEachTakeBackTheirOwn) {
    RunOn(R"("Bonus": [[], [{"Turbo": 4}, {"Speed": 6}, {"Speed": 8}, {"Shield": 9}]])");
    RunTo(27);
    // Both Speed pickups, at x = 18 and 24, are behind him, yet the speed has risen by 2 just
    // once.
    EXPECT_EQ(cub->SpeedX(), BaseSpeed + 2);
    Lines("wait 0.5\n shot runner-bonuses.png\n expect reachable LeaveButton\n expect reachable ShieldButton\n"
          "expect count SpeedIndicator == 1\n tap TurboButton");
    // The sum is 9 + 2 + 3.5 = 14.5. Binary floats hold these numbers exactly, so after both
    // bonuses end the speed can be compared without a tolerance.
    EXPECT_EQ(cub->SpeedX(), BaseSpeed + 2 + 3.5f);
    WaitGone("SpeedIndicator");
    EXPECT_EQ(cub->SpeedX(), BaseSpeed + 3.5f);
    Wait(4);
    EXPECT_EQ(cub->SpeedX(), BaseSpeed);
}

TEST_F(RunnerPlayTest, TheTurboPassesLowWallsAndTheShieldAll) {
    RunOn(R"("Bonus": [[], [{"Turbo": 3}, {"Shield": 4}]], "Track": [[], [{"HayBale": 9}, {"Wall": 11}]])");
    Lines("wait-for TurboButton\n tap TurboButton\n wait-for MinigameContinue\n expect hidden ShieldButton");
    // The turbo carried him past the hay bale at x = 27, and the wall at 33 stopped him.
    EXPECT_NEAR(Place().x, 33, 1);

    // The shield that was lost in the crash can be had again, and the turbo's end takes no speed from the new run.
    Lines("tap RestartButton\n wait-for ShieldButton\n tap ShieldButton\n wait 0.3\n shot runner-shield.png\n wait 6");
    // With the shield on he passes the same wall, so the first crash remains the only one.
    EXPECT_EQ(crashes, 1);
    EXPECT_EQ(cub->SpeedX(), BaseSpeed);
}

TEST_F(RunnerPlayTest, ARestartForgetsTheWallAndFindsALane) {
    RunOn(R"("Track": [[{"Wall": 5}], [{"Wall": 5}], [{"Wall": 5}]])");
    Lines("wait-for MinigameContinue\n tap RestartButton");
    // The walls stand at x = 15 in all lanes, so this swipe puts the crash in the middle of a
    // change of lane.
    WaitUntil("he nears the wall", [&] { return Place().x > 12.9f; });
    Flick(-1, 0);
    Lines("wait-for MinigameContinue 1\n wait 0.6\n tap RestartButton");
    // The remainder is 0 for 2.5, 0 and -2.5 alike, so being in any lane will do, but not between
    // two.
    EXPECT_EQ(std::fmod(Place().z, LaneWidth), 0);
    WaitFor("MinigameContinue", 3);
    EXPECT_EQ(crashes, 3);
}

TEST_F(RunnerPlayTest, ASwipeIntoAWallsSideBouncesBack) {
    RunOn(R"("Track": [[], [], [{"Terrace1_2": 4}, {"Terrace1_2": 6}]])");
    const auto camera = Find("RunnerCamera")->GetComponent<Platform::Camera>();
    EXPECT_GT(camera->WorldToViewportPoint({20, 0, -LaneWidth}).x, 0.5f) << "lane 2 is on the right";
    RunTo(13);
    // The terrace in lane 2 begins at x = 12 without a ramp, so from 13 on he meets its side. Both
    // he and the camera must be back in the middle afterwards.
    Flick(1, 0);
    Wait(0.8);
    EXPECT_EQ(crashes, 0);
    EXPECT_EQ(Place().z, 0);
    EXPECT_EQ(camera->GetNode().LocalPosition().z, 0);
}

TEST_F(RunnerPlayTest, WheneverHeJumpsHeGetsOntoTheTerraceAndDownAgain) {
    RunOn(R"("Track": [[], [{"TerraceUp1_4": 4}, {"Terrace1_2": 8}, {"Terrace1_2": 10}]],
             "Coins": [[], [{"Coins": 6}, {"Coins": 7}, {"Coins": 9}]])");
    // Tries fifteen take-off points from x = 2 to 37: before the ramp at 12, on it, and on the
    // terraces from 24 to 36.
    for (float takeOff = 2; takeOff < 38; takeOff += 2.5f) {
        Scenes::FindComponent<RunnerController>()->ResetGame();
        bool jumped = false;
        for (; Place().x < 52; Step()) {
            // The exchange makes the swipe happen once per run, in the first step beyond the
            // take-off point.
            if (Place().x > takeOff && !std::exchange(jumped, true))
                Flick(0, 1);
            ASSERT_EQ(crashes, 0) << takeOff;
            if (Place().x > 19 && Place().x < 36) {
                ASSERT_GT(Place().y, 1.4f) << takeOff << " at " << Place().x;
            }
        }
        ASSERT_EQ(Place().y, 0) << takeOff;
    }
}

TEST_F(RunnerPlayTest, TheRabbitStaysOnATerraceWhoseCoinsItLeaves) {
    RunOn(R"("Track": [[{"TerraceUp1_4": 4}, {"Terrace1_2": 8}]], "Coins": [[{"Coins": 7}, {"Coins": 8}]])");
    const Ref<Node> rabbit = Find("Rabbit");
    RunTo(12);
    // The last coin is at x = 24 but the terrace reaches to 30. The rabbit must already be up when
    // the cub is at 12, and must stay up to the end.
    for (; rabbit->Position().x < 30; Step())
        ASSERT_NEAR(rabbit->Position().y, 1.53f, 0.05f);
}

TEST_F(RunnerPlayTest, LeavingEndsTheBonusesAndIgnoresALastCrash) {
    RunOn(R"("Bonus": [[], [{"Shield": 4}, {"Speed": 5}]], "Track": [[], [{"Wall": 9}]])");
    RunTo(20);
    Tap(Find("LeaveButton"));
    Lines(R"(wait-for HungerButton
             wait 6
             expect hidden MinigameContinue
             expect hidden ShieldButton
             expect hidden SpeedIndicator
             expect reachable Scooter)");
    // The cub runs on into the wall at x = 27 after the button is tapped. The crash is reported,
    // but no window may follow it.
    EXPECT_EQ(crashes, 1);
    EXPECT_FALSE(Platform::Shader::IsKeywordEnabled("DISTORTION_ON"));
}

// No touch leads to these.
TEST_F(RunnerPlayTest, AStoppedRunResumesWithTheWayClearedAndTheScoreCounts) {
    RunOn(R"("Track": [[], [{"Wall": 8}]])");
    const auto controller = Scenes::FindComponent<RunnerController>();
    controller->StartRoutine(controller->DelayDone(1));
    Wait(3);
    // The run stops after one second, which is 9 units, though three seconds have passed.
    EXPECT_NEAR(Place().x, BaseSpeed, 0.5f);
    controller->ResumeGame();
    // The wall at x = 24 lay ahead when the run stopped. Passing it without a crash shows that
    // resuming cleared the way.
    RunTo(30);
    EXPECT_EQ(crashes, 0);

    const auto ui = Scenes::FindComponent<RunnerUi>();
    ui->IncScore(5);
    ui->IncLevel();
    Lines("expect text RunnerUi/Score \"0\"\n expect text RunnerUi/Level \"1\"");
    // SetScore adds to the score: 5 + 2 = 7. IncScore had already counted its 5, but the text kept
    // showing 0 until now.
    ui->SetScore(2);
    Lines("expect text RunnerUi/Score \"7\"");
    EXPECT_EQ(ui->GetScore(), 7);
}

TEST_F(RunnerPlayTest, AFireflyTakesTheMiddleLaneOnceItHasArrived) {
    Enter();
    // Puts the firefly's component in the place of the usual agent and gives it a flat jump curve.
    // It starts at z = 2.5, which is lane 0.
    Platform::Content::Provide("templates/firefly", R"(
template: runner/agent
RunnerPlayerAgent: remove
Animator: {graph: {bools: [IsRun], states: {Arrive: }}}
RunnerPlayerFirefly: {_rb: ., _startAnim: ., _jumpCurve: {Curve: {0: 0, 1: 0}}, _startPosition: [4, 0, 2.5]})");
    const auto firefly = Template("firefly").Instantiate<RunnerPlayerAgent>(cub->GetNode().Parent());
    firefly->SetStart();
    Wait(2.9);
    EXPECT_EQ(firefly->GetNode().Position().z, LaneWidth);
    // The two waits bracket the moment of arrival between 2.9 and 3.1 seconds.
    Wait(0.2);
    EXPECT_EQ(firefly->GetNode().Position().z, 0);
}

}
