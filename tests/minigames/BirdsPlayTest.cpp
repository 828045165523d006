/*
 * Plays the birds game through its real screens: the tutorial, rounds, losing, paying to go on,
 * and the results. Scripted lines set up the state and tap the windows around the game, while the
 * player mixed into the fixture feeds chicks and pops balloons with a given reaction time. Most
 * tests replace the shipped levels and times with their own, so that moments and coins can be
 * worked out. Whatever is given has to come before the game is opened.
 */
#include "minigames/BirdsPlayer.h"
#include "minigames/birds/Balloon.h"
#include "minigames/birds/Bird.h"
#include "support/PlayTest.h"

namespace {

using namespace Tofkin::Minigames;
namespace Targets = Play::Targets;

class BirdsPlayTest : public PlayTest, public BirdsPlayer {
protected:
    // PlayTest is the first base, so the driver in it already exists when the player takes its
    // reference.
    BirdsPlayTest() : BirdsPlayer(static_cast<Driver&>(*this)) {}

    // The wallet is remembered as $coins before the game opens, which later checks add to. Watch
    // comes last, as it waits for the game that the taps bring up.
    void Open() {
        Lines("include common/returning-player.play\n remember coins Money._money.Soft\n"
              "tap Back/Computer\n tap Games/Birds");
        Watch();
    }
    void GivenLevels(const std::string& levels) { Lines("given-content config/birds Levels [" + levels + "]"); }
    // Past the tutorial, and with times that don't depend on the shipped ones.
    void OpenLevels(const std::string& levels) {
        GivenLevels(levels);
        Lines("given-content config/birds BirdAwaitTime 5\n given-content config/birds BalloonFlightTime 7");
        Lines("given MinigamesParams.BirdsParams.IsTutorialCompleted true");
        Open();
    }

    void FollowTheHand(const std::string& shot) {
        WaitFor("TutorialPointer");
        Wait(8);
        Shot(shot);
        Lines("tap TutorialPointer@0,0\n wait-gone TutorialPointer 2");
    }
    void WaitForHearts(int hearts) {
        WaitUntil("that many hearts are left", [&] { return game->MistakesLeft() == hearts; });
    }
    long BirdsUp() const { return std::ranges::count_if(game->GetComponentsInChildren<Bird>(), &Bird::IsLocked); }
    // Needs the results on screen and the game not yet restarted, since a restart sets Money to 0.
    // The wallet gains double the coins collected: 3 become 6.
    void ExpectTheWalletGainedWhatTheResultsShow() {
        Lines(fmt::format("expect text BoughtX2/Amount \"{0}\"\n expect state Money._money.Soft == $coins + {0}",
                          2 * game->Money()));
    }

    const std::string chicks = "{GameSpeedMultiplier: 1, CompletionTime: 999, BirdStepCount: 2, BirdScore: 10}";
};

TEST_F(BirdsPlayTest, ASlowChildWinsTheFirstRoundsAndLosesALaterOne) {
    Open();
    Wait(0.7);
    Shot("birds-curtains.png");
    FollowTheHand("birds-tutorial-chick.png");
    Lines("expect text Hud/Level \"\"");
    FollowTheHand("birds-tutorial-balloon.png");
    Lines("expect state MinigamesParams.BirdsParams.IsTutorialCompleted == true");

    // Taken as the third round begins, since the player may already be busy with its chicks before it looks again.
    std::optional<int> heartsAfterTwoRounds;
    game->LevelStarted.Add(this, [&](int, bool) {
        if (game->Rounds() == 2 && !heartsAfterTwoRounds)
            heartsAfterTwoRounds = game->MistakesLeft();
    });
    PlayUntil([&] { return heartsAfterTwoRounds.has_value(); }, 3);
    EXPECT_EQ(heartsAfterTwoRounds, 5);
    PlayUntil([] { return false; }, 3);
    EXPECT_THAT(game->Rounds(), testing::AllOf(testing::Ge(2), testing::Le(5)));

    Lines("wait 1\n shot birds-continue.png\n back\n wait 1.5\n expect visible NewRecord");
    ExpectTheWalletGainedWhatTheResultsShow();
    // Read before the restart, which sets the score to 0 and shows this one as the best.
    const int best = game->Score();
    Lines(fmt::format(R"(tap RestartButton
                         wait 3
                         expect text Hud/Level "Level 1"
                         expect text Hud/Score "0"
                         expect text Hud/Best "{}"
                         expect hidden TutorialPointer)",
                      best));
    EXPECT_EQ(game->MistakesLeft(), 5);
    EXPECT_EQ(game->Money(), 0);
    Lines("tap LeaveButton\n tap DoneButton\n wait-for Games/Birds");
}

TEST_F(BirdsPlayTest, AQuickChildReachesTheLastLevelWhichRepeats) {
    Lines("given MinigamesParams.BirdsParams.IsTutorialCompleted true\n given Money._money.Hard 500");
    Open();
    // Even a quick child may run out of hearts in the fastest rounds, and then pays to go on.
    const auto playOn = [&](const std::function<bool()>& done) {
        // PlayUntil returns both when done and when the game is lost, so the loop tells the two
        // apart: it stops, or pays and plays on. Each call of playOn allows five payments, and a
        // sixth loss fails the test.
        for (int paid = 0; !done(); PlayUntil(done, 0.1))
            if (game->IsGameOver()) {
                ASSERT_LT(paid++, 5);
                Lines("wait-for PayButton\n tap PayButton\n wait-gone MinigameContinue");
            }
    };
    playOn([&] { return game->Rounds() >= 7 && BirdsUp() > 1 && !Targets::Find("Top/Touch").empty(); });
    Shot("birds-late.png");
    playOn([&] { return game->Rounds() == 11; });
    // The label counts the round being played, so 11 finished rounds show level 12.
    Lines("expect text Hud/Level \"Level 12\"");
}

TEST_F(BirdsPlayTest, PayingGoesOnWhereTheGameStoodEvenAfterTheShopHasCoveredIt) {
    // Long enough for a chick that comes up after the game goes on to be missed while a miss is free.
    Lines("given Money._money.Hard 0\n given-content config/birds ImmortalTime 15");
    OpenLevels(chicks);
    WaitUntil("the game is lost", [&] {
        EXPECT_LE(BirdsUp(), 2);
        return game->IsGameOver();
    });
    const long frozen = BirdsUp();
    Wait(10);
    // As a window that fills the screen does.
    game->GetNode().SetActive(false);
    game->GetNode().SetActive(true);
    // With no hard currency the pay button leads to the shortfall window first, and buying there
    // also resumes the game.
    Lines("tap PayButton\n wait-for ShortfallWindow\n tap BuyButton\n wait-gone MinigameContinue");
    EXPECT_EQ(BirdsUp(), frozen);
    // What was heard before is forgotten, so that the wait ends at a new miss and not at one of
    // those that lost the game.
    Lines("expect hidden Curtains/Left\n forget\n wait-until sound SFX0073_Pelko2");
    EXPECT_EQ(game->MistakesLeft(), 5) << "a miss is free for a while";
    WaitForHearts(4);
}

TEST_F(BirdsPlayTest, AChickTappedAtTheLastMomentWaitsForItsSweet) {
    Lines("given-content config/birds SweetFlightTime 3");
    OpenLevels("{GameSpeedMultiplier: 1, CompletionTime: 999, BirdStepCount: 1, BirdScore: 10}");
    const auto chick = WaitFor("Chick/Touch");
    Wait(4.8);
    Tap(chick);
    // The chick waits 5 seconds and is tapped at 4.8, so a sweet that flies for 3 arrives at 7.8,
    // past the deadline. At 7.6 there is no score yet; at 8.0 there is, and no heart is lost.
    Wait(2.8);
    EXPECT_EQ(game->Score(), 0);
    Wait(0.4);
    EXPECT_EQ(game->Score(), 10);
    EXPECT_EQ(game->MistakesLeft(), 5);
}

TEST_F(BirdsPlayTest, OnlyAnEscapedBombCostsAHeartAndHeartsComeOnlyWhenMissing) {
    OpenLevels("{GameSpeedMultiplier: 1, CompletionTime: 999, BalloonWeight: 1, BalloonStepCount: 1, "
               "BombBalloonWeight: 1, GreenBalloonWeight: 100000}");
    // Waits out the balloon on screen first, so one that wasn't tapped has escaped by the time the
    // next is returned.
    const auto next = [&] {
        WaitGone("Balloon");
        return WaitFor("Top/Touch")->GetComponentInParent<Balloon>()->BalloonType();
    };
    // Green outweighs the bomb by 100000 to 1, yet the bomb comes while all 5 hearts are there, so
    // green isn't in the draw then. The second bomb is left to escape, which costs a heart and
    // lets green in.
    ASSERT_EQ(next(), BalloonType::Bomb);
    Lines("shot birds-bomb.png\n tap Top/Touch");
    ASSERT_EQ(next(), BalloonType::Bomb);
    EXPECT_EQ(game->MistakesLeft(), 5);
    ASSERT_EQ(next(), BalloonType::Green);
    EXPECT_EQ(game->MistakesLeft(), 4);
    Lines("expect sound SFX0104_Bomb\n tap Top/Touch");
    WaitForHearts(5);
    EXPECT_EQ(game->Money(), 0);
    EXPECT_EQ(game->GetNode().AnchoredPosition(), Vec2(0));
}

TEST_F(BirdsPlayTest, ACoinStillInTheAirWhenTheGameClosesIsCounted) {
    OpenLevels("{GameSpeedMultiplier: 1, CompletionTime: 999, BalloonWeight: 1, BalloonStepCount: 1, "
               "RedBalloonWeight: 1, BalloonSoftReward: 3}");
    const auto balloon = WaitFor("Top/Touch")->GetComponentInParent<Balloon>();
    ASSERT_EQ(balloon->BalloonType(), BalloonType::Red);
    Lines("tap Top/Touch\n wait-for FlyingCoin");
    Lines("back\n tap DoneButton\n wait-gone BirdsGame\n expect state Money._money.Soft == $coins + 6");
}

TEST_F(BirdsPlayTest, AFasterRoundSpeedsUpWhatIsInTheAir) {
    const std::string balloons = "BalloonWeight: 1, BalloonStepCount: 1";
    OpenLevels(fmt::format("{{GameSpeedMultiplier: 1, CompletionTime: 4, {0}}}, "
                           "{{GameSpeedMultiplier: 2, CompletionTime: 99, {0}}}",
                           balloons));
    const auto balloon = WaitFor("Top/Touch");
    const auto start = Time::Now();
    // The reference turns empty once the balloon is destroyed. At an unchanged speed that would
    // take 7 seconds; the doubled speed of the second round brings it to about 5.2.
    WaitUntil("it has left", [&] { return !balloon; });
    // Of its 7 seconds, 3.4 fall in the first round.
    EXPECT_NEAR(Time::Now() - start, 3.4 + 3.6 / 2, 0.15);
}

TEST_F(BirdsPlayTest, NoRoundRunsBehindResultsThatOpenedWhileTheCurtainsRose) {
    OpenLevels("{GameSpeedMultiplier: 1, CompletionTime: 2, CompletionReward: 5, BirdStepCount: 1}");
    // Ten seconds would be enough for several rounds of 2 seconds, each paying 5, so unchanged
    // coins show that none ran.
    Lines("wait 0.2\n back\n wait 10\n expect state Money._money.Soft == $coins");
    EXPECT_EQ(BirdsUp(), 0);

    // While they close on the old game, its results don't open again.
    Lines("tap RestartButton\n wait 0.3\n back\n wait 0.2\n expect hidden MinigameResult");
    WaitUntil("a round is over", [&] { return game->Rounds() == 1; });
    EXPECT_EQ(game->Money(), 5);
}

TEST_F(BirdsPlayTest, ATutorialThatIsLostContinuedAndFailedPaysItsRoundOnceAndComesAgain) {
    // OpenLevels would mark the tutorial as completed, so the levels are given and the game opened
    // separately.
    GivenLevels("{GameSpeedMultiplier: 1, CompletionTime: 2, CompletionReward: 5, BirdStepCount: 1}");
    Lines("given-content config/birds FatalMistakesCount 1\n given-content config/birds BalloonShowTime 60");
    Open();
    FollowTheHand("birds-one-heart.png");
    // While the balloon is slow to come, another chick goes hungry.
    Lines("wait-for PayButton\n tap PayButton\n wait-gone MinigameContinue");
    PlayUntil([&] { return !game->IsTutorial(); }, 0.1);
    WaitUntil("a round is over", [&] { return game->Rounds() > 0; });
    // Long enough for a second payment to show, but too short for the next round of 2 seconds to
    // end.
    Wait(1);
    EXPECT_EQ(game->Rounds(), 1);
    EXPECT_EQ(game->Money(), 5);

    Lines(R"(expect state MinigamesParams.BirdsParams.IsTutorialCompleted == false
             back
             tap RestartButton
             wait-for TutorialPointer
             expect count Balloon == 0)");
}

}
