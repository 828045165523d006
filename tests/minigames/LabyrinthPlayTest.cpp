/*
 * Plays the labyrinth from its opening tap to the wallet, with a scripted player walking the hero.
 * Open() enters the game and calls Watch(), which sets the game and maze references that the tests
 * and the player share. Script lines passed to Lines() then alternate with the player's steps and
 * direct reads of the maze. The references belong to one opened game, so they have to be looked up
 * again after it is closed and reopened. Checks of the wallet count from $coins, remembered before
 * the game is entered.
 */
#include "minigames/LabyrinthPlayer.h"
#include "minigames/labyrinth/LabyrinthConfig.h"
#include "platform/canvas/Text.h"
#include "platform/data/Content.h"
#include "support/PlayTest.h"

namespace {

using namespace Tofkin::Minigames;

class LabyrinthPlayTest : public PlayTest, public LabyrinthPlayer {
protected:
    // PlayTest brings in the Driver and is listed first, so the driver is already constructed when
    // the player stores its reference.
    LabyrinthPlayTest() : LabyrinthPlayer(static_cast<Driver&>(*this)) {}

    void Open() {
        Lines("include common/returning-player.play\n remember coins Money._money.Soft\n"
              "tap Back/Computer\n tap Games/Labyrinth");
        Watch();
    }

    // Stands still on an enemy's route.
    void GetHit() {
        // A nonzero EnemyId marks a cell that some enemy's route passes through, so waiting there
        // is bound to end in a hit.
        WalkUntil([&] { return maze->LabLevelData[Hero()->CurrentCell()].EnemyId != 0; });
        WaitUntil("the enemy comes", [&] { return !Hero()->TakesInput(); });
    }
    void Lose() {
        // Takes one hit per turn until the game interrupts itself. The pause lets a hit play out
        // before its results are read: one heart less, and the hero back on the start cell. A
        // failed ASSERT leaves only this helper, not the test that called it.
        while (!game->IsInterrupted()) {
            const int hearts = game->MistakesLeft();
            GetHit();
            Wait(1.1);
            ASSERT_EQ(game->MistakesLeft(), hearts - 1);
            ASSERT_TRUE(maze->LabLevelData[Hero()->CurrentCell()].isHeroStartCell);
        }
    }
};

TEST_F(LabyrinthPlayTest, PlaysEveryLevelTwiceAndThenRandomOnes) {
    Open();
    std::string levels;
    for (int round = 1; round <= 18; ++round) {
        levels += std::to_string(maze->LevelIndex);
        // Takes a picture in rounds 2, 6, 10, 14 and 18, which is the second play of levels 1, 3,
        // 5, 7 and 9.
        if (round % 4 == 2) {
            Wait(0.6);
            Shot(fmt::format("labyrinth-{}.png", maze->LevelIndex));
        }
        Solve();
    }
    EXPECT_EQ(levels, "112233445566778899");
    EXPECT_GE(maze->LevelIndex, 3);
    // The label goes on counting rounds, so 18 solved mazes give "Level 19" whichever level the
    // next maze is drawn from.
    Lines("expect not sound SFX0095_LabLifeLost\n expect text Hud/Level \"Level 19\"\n tap LeaveButton\n wait 1");
    EXPECT_GT(game->Money(), 0);
    Lines(fmt::format(R"(expect visible NewRecord
                         expect state MinigamesParams.LabyrinthParams.MaxScore == 1300
                         expect text BoughtX2/Amount "{0}"
                         expect state Money._money.Soft == $coins + {0})",
                      2 * game->Money()));
}

TEST_F(LabyrinthPlayTest, AGateAsksForItsKeyAndVanishesWithIt) {
    Open();
    maze->ChooseLevel(3, 1);
    // At exactly 45 degrees the hero goes sideways.
    for (const Cell& way : {Cell(1, 1), Cell(0, 1), Cell(0, 1), Cell(0, 1)})
        Walk(way);
    EXPECT_EQ(Hero()->CurrentCell(), Cell(1, 3));
    // The closing "forget" drops the sounds heard so far, so the check after the next step at the
    // gate covers that step alone.
    Lines("wait 0.5\n shot labyrinth-gate.png\n expect visible Bubble/Hint1\n expect hidden Bubble/Hint2\n"
          "expect animation Hero Puzzled\n expect sound SFX0092_LabThinking\n forget");
    Walk({0, 1});
    Lines("expect not sound SFX0092_LabThinking");

    for (const Cell& way : {Cell(0, -1), Cell(0, -1), Cell(1, 0)})
        Walk(way);
    // The gate is still there just after the key is reached, and both are gone 1.5 seconds later.
    Lines(
        "expect hidden Bubble\n expect visible Gate_1\n wait 1.5\n expect count Gate_1 == 0\n expect count Key_1 == 0");
    WalkUntil([&] { return game->Money() > 0; });
    Lines("expect count Life == 0");
}

TEST_F(LabyrinthPlayTest, ACoinStillInTheAirWhenTheGameClosesIsCounted) {
    // Two seconds of flight leave time to close the game under the coin. The value has to be in
    // place before the game opens.
    Lines("given-content config/labyrinth CoinFlightTime 2");
    Open();
    maze->ChooseLevel(3, 1);
    for (const Cell& way : {Cell(1, 1), Cell(0, 1), Cell(0, 1), Cell(0, 1), Cell(0, -1), Cell(0, -1), Cell(1, 0)})
        Walk(way);
    WalkUntil([] { return !Play::Targets::Find("FlyingCoin").empty(); });
    // ChooseLevel() counts from 1 and the config from 0, so level 3, maze 1 is
    // Levels[2].Sublevels[0]. The wallet receives twice its CoinScore.
    const auto config = Platform::Content::Load<Config::Minigames::Labyrinth::LabyrinthConfig>("config/labyrinth");
    Lines(fmt::format("back\n tap DoneButton\n wait-gone LabyrinthGame\n expect state Money._money.Soft == $coins + {}",
                      2 * config->Levels[2].Sublevels[0].CoinScore));
}

TEST_F(LabyrinthPlayTest, LosingLeadsToPayingOrRestartingAndHitsUnderAWindowAreFree) {
    Open();
    Solve();
    maze->ChooseLevel(8, 1);
    // Compared exactly after the last hit, so an offset left on the maze would fail the test.
    const Vec3 rest = Find("Maze")->LocalPosition();
    Lose();
    EXPECT_EQ(Find("Maze")->LocalPosition(), rest);
    Hero()->EnemyFighting();
    EXPECT_EQ(game->MistakesLeft(), 0);
    Lines("tap PayButton\n wait-gone MinigameContinue\n expect text Mistakes \"5\"\n expect state Money._money.Hard == "
          "9");

    Wait(1);
    WalkUntil([&] { return maze->LabLevelData[Hero()->CurrentCell()].EnemyId != 0; });
    // The sound proves that the enemy did meet the hero under the results, which makes the
    // unchanged 5 mistakes meaningful.
    Lines("forget\n back\n wait-until sound SFX0094_LabEnemyMet\n wait 1.1");
    EXPECT_EQ(game->MistakesLeft(), 5);
    Lines("back\n wait-gone LabyrinthGame\n tap Games/Labyrinth\n wait 1\n expect text Hud/Level \"Level 1\"");

    // A restart keeps the score, and the one play of level 1.
    game = Find("LabyrinthGame")->GetComponent<LabyrinthController>();
    // The former game has closed, so both references must be taken from the new one.
    maze = game->GetComponentInChildren<Labyrinth>();
    Solve();
    maze->ChooseLevel(8, 1);
    Lose();
    Lines("tap RestartButton\n wait 1\n expect text Hud/Level \"Level 1\"\n expect text Hud/Score \"20\"");
    EXPECT_EQ(maze->LevelIndex, 1);
    // Level 1 takes two plays. One was made before the restart, so a single further one leads to
    // level 2.
    Solve();
    EXPECT_EQ(maze->LevelIndex, 2);
}

TEST_F(LabyrinthPlayTest, AFingerOnTheResultsDoesNotSteerTheHero) {
    Open();
    maze->ChooseLevel(3, 1);
    const Cell start = Hero()->CurrentCell();
    Lines("back\n wait 1\n swipe 540,300 80 0\n expect visible MinigameResult");
    EXPECT_EQ(Hero()->CurrentCell(), start);
    // The way to the right was open all along, so it was the results and not a wall that kept the
    // hero in place.
    EXPECT_TRUE(Hero()->MoveRight());
}

TEST_F(LabyrinthPlayTest, ARestartDuringTheFadeStaysOnTheFirstMaze) {
    Open();
    // By way of another level, which refills the list of unplayed mazes.
    maze->ChooseLevel(2);
    maze->ChooseLevel(1, 1);
    for (int i = 0; i < 3; ++i)
        Walk({1, 0});
    // Slide() doesn't wait for the step to end as Walk() would, so the results open while the hero
    // is still moving.
    Slide({1, 0});
    Back();
    WaitUntil("the maze is scored", [&] { return game->Score() > 0; });
    Tap(Find("RestartButton"));
    Lines("wait 2\n expect hidden MinigameResult\n expect text Hud/Level \"Level 1\"");
}

// Nothing in the shipped game uses these.
TEST_F(LabyrinthPlayTest, TheHeroCanBeReplacedAndEverybodyHalted) {
    Open();
    maze->ChooseLevel(4, 2);
    const auto label = Find("Mistakes")->AddComponent<LabyrinthLevelDebugView>();
    const auto old = Hero();
    const Cell start = old->CurrentCell();
    WalkOneSafeStep();
    old->OnHeroDie.Raise();
    Step(2);
    // A reference to a destroyed object tests as false, which shows that the old hero has gone and
    // Hero() finds another.
    EXPECT_FALSE(old);
    EXPECT_EQ(Hero()->CurrentCell(), start);
    EXPECT_EQ(label->GetComponent<Platform::Text>()->text, "4-2");

    maze->Completed.Raise();
    const Vec2 enemy = PlaceOf("Enemy_1");
    Wait(1);
    EXPECT_EQ(PlaceOf("Enemy_1"), enemy);
    EXPECT_FALSE(Hero()->TakesInput());
}

}
