/*
 * Plays the memory game through its screens with a player who knows the pictures. Most tests
 * replace the shipped levels with one small level through OpenLevel(), so that points, coins and
 * mistakes can be worked out by hand; the first one plays the shipped levels. The wallet is
 * compared with $coins, which Open() remembers and some tests remember again later. Turns, fades
 * and flying coins take time, and several tests interrupt them on purpose to see that nothing is
 * lost or paid twice.
 */
#include "economy/purchases/InappController.h"
#include "minigames/MemoryPlayer.h"
#include "minigames/MinigamesConfig.h"
#include "platform/data/Content.h"
#include "support/PlayTest.h"

namespace {

using namespace Tofkin::Minigames::Memory;

class MemoryPlayTest : public PlayTest, public MemoryPlayer {
protected:
    MemoryPlayTest() : MemoryPlayer(static_cast<Driver&>(*this)) {}

    void Open() {
        Lines("include common/returning-player.play\n remember coins Money._money.Soft\n"
              "tap Back/Computer\n tap Games/Memory");
        Watch();
    }
    // Past the tutorial, on this one level.
    void OpenLevel(const std::string& level) {
        // Doubled braces come out of fmt as single ones, so "Symbols: [2]" becomes MemoryLevels
        // [{Symbols: [2]}]. The content must be given before the game is opened.
        Lines(fmt::format(R"(given MinigamesParams.MemoryParams.IsTutorialCompleted true
                             given-content config/memory MemoryLevels [{{{}}}]
                             given-content config/memory Intervals [{{Width: 3, Height: 3}}])",
                          level));
        Open();
        WaitForTurn();
    }

    void Lose() {
        // Needs pictures 0 and 1 both face down at each pass, so it can't be used on a level with
        // a single group.
        while (!game->IsInterrupted())
            Mismatch();
    }
    Ref<MemoryCard> PointedCard() {
        const Vec3 hand = WaitFor("TutorialPointer")->Position();
        // The hand isn't tied to a card by name, so the card meant is the face-down one nearest to
        // it.
        return std::ranges::min(FaceDown(), {},
                                [&](auto& card) { return glm::distance(card->GetNode().Position(), hand); });
    }
    void ExpectTheWalletGainedWhatTheResultsShow() {
        // The results show the coins won and their double, and it is the double that the wallet
        // has gained since $coins was last remembered.
        Lines(fmt::format("expect text MinigameResult/**/Coins/Amount \"{0}\"\n expect text BoughtX2/Amount \"{1}\"\n"
                          "expect state Money._money.Soft == $coins + {1}",
                          game->Money(), 2 * game->Money()));
    }
};

TEST_F(MemoryPlayTest, PlaysTheTutorialAndEveryShippedLevel) {
    Open();
    const auto pointed = PointedCard();
    Tap(Ref(&pointed->GetNode()));
    EXPECT_FALSE(pointed->IsRevealed()) << "the hand hasn't pressed yet";
    Turn(pointed);
    Wait(1);
    Shot("memory-tutorial.png");
    // With one card open, the hand has moved on to another card of the same picture.
    ASSERT_EQ(PointedCard()->Id(), pointed->Id());
    Turn(PointedCard());
    ClearBoard();
    Lines("expect state MinigamesParams.MemoryParams.IsTutorialCompleted == true\n expect text Hud/Level \"Level 1\"");

    std::vector<size_t> dealt;
    for (int level = 0; level < 13; ++level) {
        WaitForTurn();
        dealt.push_back(FaceDown().size());
        const Platform::Rect board = Play::Targets::ScreenRect(*Find("Board"));
        for (const auto& card : FaceDown()) {
            const Platform::Rect rect = Play::Targets::ScreenRect(card->GetNode());
            // Both corners inside the board mean that the whole card is, since the two are upright
            // rectangles.
            ASSERT_TRUE(board.Contains(rect.min) && board.Contains(rect.Max())) << "level " << level;
            ASSERT_GE(card->GetNode().GetRect().size.x, 140) << "level " << level;
        }
        // Level counts from 0 here, so this is the eleventh deal, with 24 cards. Collect() then
        // finishes the opened group, because ClearBoard() would otherwise start with whichever
        // card comes first.
        if (level == 10) {
            Turn(CardOf(0));
            Turn(CardOf(0));
            Wait(0.6);
            Shot("memory-late.png");
            Collect(0);
        }
        ClearBoard();
    }
    EXPECT_THAT(dealt, testing::ElementsAre(4, 6, 9, 12, 12, 16, 16, 20, 20, 24, 24, 30, 30));
    // The tutorial's board isn't counted as a round.
    EXPECT_EQ(game->Rounds(), 13);

    Lines("tap LeaveButton\n wait 1.5\n shot memory-results.png\n expect visible NewRecord");
    ExpectTheWalletGainedWhatTheResultsShow();
    Lines(fmt::format("expect state MinigamesParams.MemoryParams.MaxScore == {}", game->Score()));
}

TEST_F(MemoryPlayTest, ACardOtherThanThePointedOneEndsTheTutorialUntilTheNextGame) {
    Open();
    // The tutorial deals pictures 0 and 1, so 1 minus the pointed card's picture is the other one.
    Collect(1 - PointedCard()->Id());
    Lines("expect hidden TutorialPointer");
    ClearBoard();
    Lines(R"(expect state MinigamesParams.MemoryParams.IsTutorialCompleted == false
             back
             tap RestartButton
             wait-for TutorialPointer)");
}

TEST_F(MemoryPlayTest, LosingLeadsToPayingRestartingOrTheResults) {
    OpenLevel("Symbols: [2, 2], Mistakes: 2, Points: 101, SoftMoney: 5");
    ClearBoard();
    Lose();
    // Paying restores the 2 mistakes of the level. One board was cleared before, hence "Level 2",
    // although the config holds a single level.
    Lines(R"(wait 1
             shot memory-continue.png
             tap PayButton
             wait-gone MinigameContinue
             expect hidden MinigameResult
             expect state Money._money.Hard == 9
             expect text Mistakes "2"
             expect text Hud/Level "Level 2")");

    // Giving up shows the results, where the doubler comes into effect for the 5 coins already credited.
    Lose();
    Lines("remember experience CharacterParams.Experience.Value\n back\n wait-for MinigameResult");
    ExpectTheWalletGainedWhatTheResultsShow();
    Lines(R"(tap RestartButton
             expect state CharacterParams.Experience.Value == $experience + 2
             expect text Hud/Score "0"
             expect text Hud/Level "Level 1"
             remember coins Money._money.Soft)");

    // From now on coins are doubled as they are won, and nothing is topped up.
    ClearBoard();
    // The 5 coins arrive as 10 at once, before the results are opened. The score is no record, as
    // the first game cleared the same board.
    Lines("expect state Money._money.Soft == $coins + 10\n back\n expect hidden NewRecord");
    ExpectTheWalletGainedWhatTheResultsShow();

    Lines("tap RestartButton");
    Lose();
    // Leaving the offer by its restart button skips the results and costs nothing: the 9 crystals
    // are still there. Experience stands at 4 after two games with a cleared board and one
    // without.
    Lines(R"(tap RestartButton
             wait 2
             expect hidden MinigameResult
             expect count Card == 4
             expect state Money._money.Hard == 9
             expect state CharacterParams.Experience.Value == $experience + 4)");
}

TEST_F(MemoryPlayTest, WithoutCrystalsTheGameGoesOnOnceAPackIsBought) {
    Lines("given Money._money.Hard 0");
    OpenLevel("Symbols: [2, 2], Mistakes: 1");
    Lose();
    // The payment goes through by itself once the pack is bought; PayButton isn't tapped a second
    // time.
    Lines(R"(tap PayButton
             wait-for ShortfallWindow
             expect text Mistakes "0"
             tap BuyButton
             wait-gone MinigameContinue
             expect text Mistakes "1"
             expect hidden MinigameResult)");
}

TEST_F(MemoryPlayTest, ARestartLeavesNothingOfTheOldDeal) {
    OpenLevel("Symbols: [3, 2], Mistakes: 5, SymbolPoints: 10");
    const auto restart = [&] {
        Back();
        Step(2);
        Tap(Find("RestartButton"));
        // Right after the restart the new deal isn't ready to be touched yet.
        EXPECT_FALSE(game->CanReveal());
        // Long enough for a leftover fade or deal of the old game to show itself as a wrong number
        // of cards or a score.
        Wait(4);
        Lines("expect count Card == 5\n expect count Marker == 0");
        EXPECT_EQ(FaceDown().size(), 5u);
        EXPECT_EQ(game->Score(), 0);
    };

    // With a group half collected, with one fading out, and between two levels.
    Turn(CardOf(0));
    Turn(CardOf(0));
    Lines("wait 0.3\n expect count Marker == 3");
    restart();
    // Collect() returns as soon as the last card of the pair is turned, so the restart comes while
    // the pair is still on its way out.
    Collect(1);
    restart();
    ClearBoard();
    restart();
}

TEST_F(MemoryPlayTest, APlusCardFadingBesideTheLastGroupNeitherLosesPointsNorPaysTwice) {
    Lines("given-content config/memory CardDisappearDuration 2");
    OpenLevel("Symbols: [2], PlusCard: 2, Mistakes: 1, SymbolPoints: 10, Points: 100, SoftMoney: 3");
    // As the second card it is a mismatch, but gives its mistakes first.
    Turn(CardOf(0));
    Turn(CardOf(Plus));
    // The level starts with 1 mistake: 1 + 2 from the plus card - 1 for the mismatch = 2. Taking
    // the mismatch first would reach 0 and bring up the offer to continue.
    Lines("expect text Mistakes \"2\"\n expect hidden MinigameContinue");
    ClearBoard();
    Wait(4);
    // 10 for the group and 100 for the level, each once.
    EXPECT_EQ(game->Score(), 110);
    EXPECT_EQ(game->Money(), 3);
    EXPECT_EQ(game->Rounds(), 1);

    // As the first, it holds the others back until it has gone.
    Turn(CardOf(Plus));
    Wait(2.5);
    // The fade alone takes 2 seconds and follows the turn, so the card still blocks the others 2.5
    // seconds after the tap.
    EXPECT_FALSE(game->CanReveal());
    Lines("expect text Mistakes \"3\"");
}

// Whatever the child does while it flies, it counts once, in the game that won it.
TEST_F(MemoryPlayTest, ARewardCoinStillInTheAirCountsOnceInItsOwnGame) {
    for (const std::string leaving : {"wait 2", "tap RestartButton", "tap DoneButton"}) {
        SCOPED_TRACE(leaving);
        OpenLevel("Symbols: [2, 2], Mistakes: 1, SymbolMoney: 7, SymbolMistakes: 99");
        Collect(0);
        // The two groups can carry different rewards. If the first sent up no coin, the second is
        // collected.
        if (Play::Targets::Find("FlyingCoin").empty())
            Collect(1);
        Back();
        ASSERT_EQ(game->Money(), 0) << "the coin is on its way";
        // 7 coins doubled, whichever way the child left.
        Lines(leaving + "\n wait 2\n expect state Money._money.Soft == $coins + 14");
        if (leaving == "wait 2") {
            ExpectTheWalletGainedWhatTheResultsShow();
        } else if (leaving == "tap RestartButton") {
            // The coin went to the wallet but not into the new game's own count.
            EXPECT_EQ(game->Money(), 0);
            Lines("back\n expect text MinigameResult/**/Coins/Amount \"0\"");
        } else {
            Lines("expect count MemoryGame == 0");
        }
        Lines("quit");
    }
}

// No touch leads here, because the doubler is owned by the time that the results show.
TEST_F(MemoryPlayTest, OnlyThePurchaseOfTheDoublerClosesItsOfferAndTopsUpTheCoins) {
    OpenLevel("Symbols: [2], Mistakes: 1, SoftMoney: 5");
    ClearBoard();
    // Remembered after the board's coins were credited, so the 5 expected at the end are the
    // top-up alone.
    Lines("back\n remember coins Money._money.Soft");
    Find("MinigameResult")->GetComponent<Tofkin::UI::View::MinigameResultWindow>()->BuySoftMultiplier.Raise();
    const auto& completed = Scenes::FindComponent<Tofkin::InappController>()->PurchaseProcessCompleted;
    const auto config = Platform::Content::Load<Tofkin::Config::Minigames::MinigamesConfig>("config/minigames");

    AllowError("another.pack");
    // Neither a cancelled purchase nor one of another product may close the offer.
    completed.Raise(Tofkin::PurchaseResult::Cancelled, "another.pack");
    Lines("wait 1\n shot doubler-offer.png\n expect visible DoublerOffer");
    completed.Raise(Tofkin::PurchaseResult::Succeeded, config->PurchaseX2Settings.Purchase->Id);
    Lines("wait-gone DoublerOffer 1\n expect state Money._money.Soft == $coins + 5");
    EXPECT_EQ(game->Money(), 5);
}

}
