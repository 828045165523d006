/*
 * Plays through the food market: turning between stores, buying with coins or by exchange, potion
 * panels and a locked store. Most tests begin with Enter, which sets the coins and goes in through
 * a chosen shop front. What must be in place from the start, such as made-up stores or a player
 * level, has to be given before that call. Purchases are checked by the food in the saved state as
 * well as by what the screen shows.
 */
#include "platform/data/Content.h"
#include "support/PlayTest.h"

namespace {

// The corners of the market. Its main road is in common/market.play.
class MarketTest : public PlayTest {
protected:
    void Enter(int coins, const char* front = "Greengrocer") {
        Lines(fmt::format("given Money._money.Soft {}\n include common/returning-player.play\n tap ShopButton\n"
                          "tap FoodSquare/{}",
                          coins, front));
    }

    // One or two open stores, each with that many apples.
    void GivenStores(int count, int products) {
        // Two stores at most, since Names holds two entries. For one store with one apple the item
        // reads {Id: 1, _name: TX1020_STORE_GREENGROCER, _productsList: ['config/foods#apple', ]};
        // YAML accepts the trailing comma, and the doubled braces are how fmt writes single ones.
        std::string yaml = "_foodStores:\n";
        for (int id = 1; id <= count; ++id) {
            yaml += fmt::format("  - {{Id: {}, _name: {}, _productsList: [", id, Names[id - 1]);
            for (int i = 0; i < products; ++i)
                yaml += "'config/foods#apple', ";
            yaml += "]}\n";
        }
        // The text is captured by value because the callback runs at later starts, when the local
        // string is gone.
        OnEveryStart([yaml] { Platform::Content::Provide("config/food-stores", yaml); });
    }

    static constexpr const char* Names[] = {"TX1020_STORE_GREENGROCER", "TX1021_STORE_BAKERY"};
};

TEST_F(MarketTest, TwoStoresAlternateBothWays) {
    GivenStores(2, 3);
    Enter(0);
    // Two taps bring each pass back to the Greengrocer, so every arrow starts from the same store,
    // also where the direction changes.
    for (const char* arrow : {"NextStore", "NextStore", "PreviousStore", "PreviousStore", "PreviousStore"})
        Lines(fmt::format(R"(
            tap {0}
            wait 1
            expect text StoreName "Bakery"
            tap {0}
            wait 1
            expect text StoreName "Greengrocer"
        )",
                          arrow));
    // Both stores hold three apples, so a count of 3 means that the other page's prices aren't
    // found as well.
    Lines("expect count apple/Price == 3\n back\n expect hidden FoodSquare/Diner");
}

TEST_F(MarketTest, AnOverfullStoreStaysEmpty) {
    GivenStores(1, 9);
    // This has to come before Enter, which is where the store is loaded and the error logged.
    AllowError("Too many products");
    Enter(0);
    Lines("expect log \"Too many products for TX1020_STORE_GREENGROCER store.\"\n expect hidden Price");
}

TEST_F(MarketTest, ARecycledPageSellsOnceAndOffersOnlyItsOwnPotions) {
    Lines("given CharacterParams.Experience.Level 8");
    Enter(50);
    // Seven turns are enough for pages to be used again. A price button that still answered for an
    // earlier store as well would put more than one portion into the state.
    Lines(R"(
        repeat 7
            tap NextStore
            wait 0.8
        end
        expect text StoreName "Sweet Shop"
        expect hidden Pages/**/Info
        tap cookie/Price
        expect state ItemsParams.FoodParams.AvailableEat.count == 1
    )");
}

TEST_F(MarketTest, AnUnpaidDropLeavesTheCartUntilCrystalsPayForIt) {
    Enter(0);
    // Without coins the drop alone buys nothing; the apple counts as bought once PayButton has
    // been tapped.
    Lines(R"(
        press apple/Price
        wait 0.3
        move Cart 0.5
        release
        expect hidden Bought
        tap PayButton
        expect count Cart/Bought == 1
        expect state ItemsParams.FoodParams.AvailableEat.count == 1
    )");
}

TEST_F(MarketTest, APotionPaidByExchangeFromItsPanelNeedsNoHeldPrice) {
    // The panel isn't refreshed, so it still offers a second potion when the coins are gone.
    Enter(25);
    Lines(R"(
        tap hunger-potion/Info
        tap FoodMarket/**/BuyPotionButton
        expect hidden Bought
        tap FoodMarket/**/BuyPotionButton
        tap PayButton
        expect count Cart/Bought == 1
        expect state ItemsParams.FoodParams.AvailableEat.count == 2
    )");
}

TEST_F(MarketTest, InfoButtonsStillWorkAfterAnotherWindowCoveredTheMarket) {
    Enter(50);
    const Ref<Node> market = Find("FoodMarket");
    // Switching the node off and on stands in for the other window. The count of 1 shows that the
    // button answers afterwards, and answers once.
    market->SetActive(false);
    market->SetActive(true);
    Lines(R"(
        tap energy-potion/Info
        tap FoodMarket/**/BuyPotionButton
        expect state ItemsParams.FoodParams.AvailableEat.count == 1
    )");
}

TEST_F(MarketTest, TheQuickPotionHasAnInfoButtonToo) {
    Lines(R"(
        given CharacterParams.Fatigue.Value 5
        include common/returning-player.play
        tap HungerButton
        tap PotionInfo
        expect log "fast_use_item_info_button_click"
        tap BuyPotionButton
        expect state ItemsParams.FoodParams.AvailableEat[0].Id == energy-potion
    )");
}

TEST_F(MarketTest, TheBackKeyAndTheFaderLeaveALockedStore) {
    Enter(0, "Sweets");
    // The same store is entered twice, since each way out closes it: first the back key, then a
    // tap beside the panel. After the second, the shop front must be reachable again.
    Lines(R"(
        wait-for LockedStore/Panel
        back
        wait-gone FoodMarket 1
        tap FoodSquare/Sweets
        wait 0.5
        tap 540,1500
        wait-gone FoodMarket 1
        expect hidden LockedStore
        expect reachable FoodSquare/Sweets
    )");
}

}
