/*
 * Checks the energy potion wherever it can be had: the quick offer in the rooms, the gate before a
 * minigame and the info panel. The note about a sleeping pet is checked as well. Tests write the
 * fatigue value directly, where a low value means a tired pet, and then do the thing that reads
 * it, such as changing rooms or asking to play. The games counter goes up when the gate lets the
 * pet through, at once or after a potion.
 */
#include "economy/ShopTest.h"
#include "economy/potions/MinigameFatigueHandler.h"
#include "rooms/kitchen/ConsumableFactory.h"
#include "rooms/kitchen/Eatable.h"
#include "ui/UiController.h"

using namespace Tofkin;

namespace {

// The energy potion costs 30 coins, and is offered at a fatigue value of 30 or less.
class PotionsTest : public ShopTest {
protected:
    // Returns a reference, so that a test can assign to it.
    static float& Energy() { return The<GameStateProvider>().Fatigue().Value; }
    static auto Potions() {
        return std::ranges::count(State().ItemsParams.FoodParams.AvailableEat(), "energy-potion", &Eatable::Id);
    }
    static void GivePotion() {
        // Adds a potion to the stock without the shop, so no coins are needed.
        The<ConsumableFactory>().GetSubject<Eatable>().OnNext(
            {Configs().EatablesConfig->Find("energy-potion"), ConsumeEnum::Add});
    }
    void AskToPlay() {
        The<MinigameFatigueHandler>().CheckFatgue({this, [this] { ++games; }});
    }
    // As a full-screen window does.
    void CoverAndUncover() {
        The<UiController>().HideAll();
        // Lets the game run while everything is hidden. Without it the two calls would follow each
        // other with nothing in between.
        Step();
        The<UiController>().ShowAll();
    }

    int games = 0;
};

TEST_F(PotionsTest, TheOfferComesWithTheNextRoomAndAPotionPaidByExchangeIsDrunk) {
    StartWith(0, 2);
    Energy() = 31;
    Lines("tap PurityButton\n expect count QuickPotion == 0");
    Energy() = 30;
    Lines("tap HungerButton\n wait-for PotionButton 1");
    // The argument acts as visibility: false hides the button and true brings it back.
    The<UiController>().HideParts(false);
    Lines("expect hidden PotionButton");
    The<UiController>().HideParts(true);

    const auto owned = Potions();
    Lines("tap PotionButton\n tap PayButton\n wait-gone QuickPotion 1");
    EXPECT_GT(Energy(), 99);
    // The potion bought is drunk at once, so the stock stays as it was.
    EXPECT_EQ(Potions(), owned);
    EXPECT_EQ(Money(), Balance(0, 0));
}

TEST_F(PotionsTest, TheGateOpensForARestedPetOrAfterAPotion) {
    StartWith(30, 0);
    Energy() = 31;
    AskToPlay();
    EXPECT_EQ(games, 1);
    Energy() = 30;
    AskToPlay();
    EXPECT_EQ(games, 1);
    Lines("tap TooTiredWindow/**/PotionButton\n wait-gone TooTiredWindow 1");
    // The second request was held back until the potion was drunk, and then went on without being
    // asked again.
    EXPECT_EQ(games, 2);
    EXPECT_EQ(Money(), Balance(0, 0));
}

TEST_F(PotionsTest, TheGateOpensOnceThePotionHasBeenPaidByExchangeOrByAPack) {
    StartWith(0, 2);
    Energy() = 30;
    AskToPlay();
    Lines("tap TooTiredWindow/**/PotionButton\n tap PayButton\n wait-gone TooTiredWindow 1");
    EXPECT_EQ(games, 1);
    EXPECT_EQ(Money(), Balance(0, 0));

    Energy() = 30;
    // This time the gate is met in the real game list, so LeaveButton, and not the counter, shows
    // that the game has started.
    Lines(R"(tap Back/Computer
             tap Games/Memory
             tap TooTiredWindow/**/PotionButton
             tap PayButton
             tap ShortfallWindow/**/BuyButton
             wait-for LeaveButton 1
             expect count TooTiredWindow == 0
             expect count ShortfallWindow == 0
             tap LeaveButton
             tap DoneButton
             wait-for Games/Memory 1)");
    // The exchange costs 2 crystals, as in the first half, so a pack of 10 leaves 8.
    EXPECT_EQ(Money(), Balance(0, 8));
}

TEST_F(PotionsTest, AGateThatStaysOpenServesNoPotionThatTheChildLacks) {
    // With the limit at 100 even a pet fresh from a potion counts as tired, so the window stays.
    // Its tag then changes from the one potion owned to the price of 30.
    StartWith(0, 0, "given-content config/need-hints FatigueHint.CritValue 100");
    GivePotion();
    AskToPlay();
    Lines("expect text TooTiredWindow/**/Tag \"1\"\n tap PotionButton\n expect text TooTiredWindow/**/Tag \"30\"");
    // Lowered again so that a potion drunk without payment would show. The second tap has to lead
    // to the exchange instead.
    Energy() = 10;
    Lines("tap PotionButton\n wait-for ExchangeWindow 1");
    EXPECT_LE(Energy(), 10);
    EXPECT_EQ(games, 0);
}

TEST_F(PotionsTest, TheInfoPanelBuysOnePotionATapWithoutDrinkingIt) {
    StartWith(100, 0, "given CharacterParams.Fatigue.Value 20");
    Lines("tap PotionInfo\n expect text BuyPotionButton \"Buy for 30\"\n expect hidden UnderstoodButton");
    // Three potions at 30 take 90 of the 100 coins. The 10 left cannot pay for a fourth, so the
    // buy button gives way to NoCurrencyButton.
    for (int bought = 1; bought <= 3; ++bought) {
        Tap("BuyPotionButton");
        EXPECT_EQ(Potions(), bought);
        CoverAndUncover();
    }
    EXPECT_LE(Energy(), 20);
    Lines(R"(
        expect hidden BuyPotionButton
        tap NoCurrencyButton
        expect log "fast_use_no_currency_button_click"
        tap InfoCross
        expect text PotionButton "3"
        expect state Money._money.Soft == 10)");
}

TEST_F(PotionsTest, TheSleepNoteAnswersOnlyForATiredSleeperAndSurvivesOtherScreens) {
    StartWith(0, 0);
    const auto shown = [&] {
        // Gives the note time to appear or go before it is looked for.
        Wait(0.5);
        return !WhyUnreachable("SleepInfo/Note");
    };
    auto& fatigue = The<GameStateProvider>().Fatigue();
    Energy() = 10;
    Tap("FatigueButton");
    // The pet is tired enough but not asleep, so the note stays away. Below, it is asleep but at
    // 26 not tired enough.
    EXPECT_FALSE(shown());

    fatigue.SetInBed(true);
    fatigue.SetSleeping(true);
    Energy() = 26;
    Tap("FatigueButton");
    EXPECT_FALSE(shown());

    CoverAndUncover();
    // The note goes away by its own button, by a tap on itself and by a change of room. Energy is
    // set again in each pass, so that the note is due whatever happened before.
    for (const char* dismiss : {"FatigueButton", "SleepInfo/Note", "HungerButton"}) {
        Energy() = 10;
        Tap("FatigueButton");
        EXPECT_TRUE(shown());
        Tap(dismiss);
        EXPECT_FALSE(shown()) << dismiss;
    }
}

}
