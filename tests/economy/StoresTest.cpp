/*
 * Buys through the game's stores and checks payment, delivery and saving. A purchase the player
 * can afford succeeds at once. Otherwise a window offers an exchange or a crystal pack, and the
 * completion action runs later, when that window is paid. Tests therefore start a purchase by a
 * call, finish it by touch, and compare the money, the goods and the number of completions. Those
 * about saving stop the game dead and read the state after a new start.
 */
#include "core/Extension.h"
#include "economy/ShopTest.h"
#include "economy/stores/BaseStoreController.h"
#include "economy/stores/LevelBlockHandler.h"
#include "rooms/kitchen/Eatable.h"

using namespace Tofkin;
using enum Currencies;

namespace {

// Twenty coins make a crystal. The packs hold 5, 10, 20 and 60, and twice as many the first time.
class StoresTest : public ShopTest {
protected:
    // Returns only the immediate outcome. The action counts completions that come later through a
    // window, so false here followed by a higher count is the normal path of an exchange.
    bool Buy(int price, Currencies currency) {
        const Action give{this, [this] { ++given; }};
        return The<BaseStoreController>().DefaultStore().Buy(Tofkin::Store::Purchase(price, currency), give).Succed;
    }

    // The id must exist in the configuration, because the search result is dereferenced without a
    // check.
    static std::shared_ptr<EnvironmentItem> Furniture(const std::string& id) {
        const auto items = Configs().UpgradableItemsConfig->EnviromentItems();
        return *std::ranges::find(items, id, &EnvironmentItem::Id);
    }
    static bool Owns(const std::string& id) { return State().UpgradeParams.AvailableItemsContains(id); }

    int given = 0;
};

TEST_F(StoresTest, AnExchangeConvertsTheWholePriceAndMayLeadOnToAPack) {
    StartWith(40, 3);
    // The player has 40 coins and the price is 41. The exchange does not top up the one missing
    // coin but turns the whole price into crystals: 41 / 20 is 2.05, rounded up to 3. The 40 coins
    // stay untouched.
    EXPECT_FALSE(Buy(41, Soft));
    Lines("expect text PayButton \"Pay 3\"\n tap PayButton\n wait-gone ExchangeWindow 1");
    EXPECT_EQ(Money(), Balance(40, 0));
    EXPECT_EQ(given, 1);

    // 120 coins are 6 crystals and none are left, so paying leads on to the pack of 10. Bought for
    // the first time it gives 20, and the 6 are taken from it at once.
    Buy(120, Soft);
    Lines("tap PayButton\n expect text ShortfallWindow/**/Count \"10\"\n tap ShortfallWindow/**/BuyButton");
    EXPECT_EQ(Money(), Balance(40, 20 - 6));
    EXPECT_EQ(given, 2);

    EXPECT_TRUE(Buy(40, Soft));
    EXPECT_EQ(given, 2) << "on a plain payment the caller gives the item";
}

TEST_F(StoresTest, TheSmallestCoveringPackIsOfferedAndClosingAbandonsThePurchase) {
    StartWith(0, 5);
    // With 5 crystals in hand, the pack must cover the rest of the price: 6 lacks 1 and gets the
    // pack of 5, 11 lacks 6 and gets 10, and 26 lacks 21 and gets 60. The plain size decides: the
    // 5 that would count double as 10 is not offered for 6.
    for (const auto& [price, pack] : {std::pair(6, 5), {10, 5}, {11, 10}, {26, 60}, {65, 60}}) {
        Buy(price, Hard);
        // A second purchase while the window is open must neither add a window nor change the pack
        // in it. Alone, a price of 7 would lack 2 and show 5.
        Buy(7, Hard);
        Lines(fmt::format("expect count ShortfallWindow == 1\n expect text ShortfallWindow/**/Count \"{}\"\n back",
                          pack));
        WaitGone("ShortfallWindow", 1);
    }
    Buy(30, Soft);
    Lines("tap ExchangeWindow/**/CloseButton");
    EXPECT_EQ(Money(), Balance(0, 5));

    // No pack is large enough, and the free one completes none of the abandoned purchases.
    Buy(66, Hard);
    // The largest pack holds 60 and 61 are missing, so the full store opens instead. Its first
    // gift doubles 5 to 10 and makes 15, enough for several of the prices given up above, yet none
    // of them may complete.
    Lines("tap TakeButton[0]");
    EXPECT_EQ(Money(), Balance(0, 15));
    EXPECT_EQ(given, 0);
}

TEST_F(StoresTest, FoodArrivesOnceAfterItsCallerIsGone) {
    StartWith(0, 1, "given ItemsParams.FoodParams.AvailableEat []");
    const auto& food = State().ItemsParams.FoodParams.AvailableEat();
    auto apple = std::make_unique<Eatable>(*Configs().EatablesConfig->Find("apple"));
    // The action stores the size of the food list at the moment it runs. It would store 0 if the
    // completion came before the delivery.
    The<BaseStoreController>().FoodStore().Buy(*apple, {this, [&] { given = static_cast<int>(food.size()); }});
    // The item is destroyed before payment, so the store must not depend on the caller's object
    // while the window waits.
    apple.reset();
    Tap("PayButton");
    ASSERT_EQ(food.size(), 1u);
    EXPECT_EQ(food[0]->Id, "apple");
    EXPECT_EQ(given, 1) << "the completion comes after the delivery";
}

TEST_F(StoresTest, UpgradesAreBuiltForCoinsAndHadAtOnceForCrystals) {
    StartWith(80, 16);
    auto& store = The<BaseStoreController>().UpgradeStore();
    const auto& building = State().UpgradeParams.TimeUpgrades;

    // Paid with coins, the window goes under construction and is not owned yet. Buying it again
    // for crystals ends the construction, so it leaves the list and becomes owned in one step.
    EXPECT_TRUE(store.Buy(Furniture("kitchen-window-1"), Soft, {}, false).Succed);
    EXPECT_EQ(building.size(), 1u);
    EXPECT_FALSE(Owns("kitchen-window-1"));
    EXPECT_FALSE(store.Buy(Furniture("kitchen-window-1"), Hard, {}, true).HideCurrentWindow);
    EXPECT_TRUE(building.empty() && Owns("kitchen-window-1"));
    EXPECT_EQ(State().CharacterParams.Experience.Bonus, 2);

    // Paid by exchange, it must still be built.
    store.Buy(Furniture("kitchen-countertop-1"), Soft, {this, [this] { ++given; }}, false);
    Tap("PayButton");
    EXPECT_EQ(building.size(), 1u);
    EXPECT_FALSE(Owns("kitchen-countertop-1"));
    EXPECT_EQ(given, 1);
    // The first purchase used up all 80 coins. The countertop was paid by exchange, so only
    // crystals went down after that.
    EXPECT_EQ(Money(), Balance(0, 16 - 2 - 6));
}

// Each is played by touch, and the game is then stopped dead: nothing may wait for the next room or for quitting.
TEST_F(StoresTest, WhatIsBoughtOrUsedUpIsInTheSaveAtOnce) {
    // A case holds its name, the state to start from, the touches to play and what must be found
    // after the restart. Every case starts with 50 coins and no crystals: the apple costs 3 and
    // leaves 47, the bought hat costs 40 and leaves 10, and the middle gift doubles 10 to 20.
    const struct {
        const char* what;
        const char* givens;
        const char* play;
        const char* kept;
    } cases[] = {
        {"food from the greengrocer", R"(given ItemsParams.FoodParams {"AvailableEat":[],"_newFoodStores":[]})",
         R"(tap HungerButton
            tap Plates/market-button/Food
            tap FoodSquare/Greengrocer
            tap apple/Price
            expect count Cart/Bought == 1)",
         R"(expect state Money._money.Soft == 47
            expect state ItemsParams.FoodParams.AvailableEat.count == 1
            expect state ItemsParams.FoodParams.AvailableEat[0].Id == apple)"},
        {"food eaten", R"(given CharacterParams.Hunger.Value 40
                          given ItemsParams.FoodParams.AvailableEat [{"Id":"apple"},{"Id":"banana"}])",
         R"(tap HungerButton
            drag Plates/apple/Food Tobbo/**/Mouth
            expect animation Kitchen/**/Tobbo eating)",
         R"(expect state ItemsParams.FoodParams.AvailableEat.count == 1
            expect state ItemsParams.FoodParams.AvailableEat[0].Id == banana
            expect state CharacterParams.Hunger.Value > 50)"},
        {"a potion drunk", R"(given CharacterParams.Fatigue.Value 20
                              given ItemsParams.FoodParams.AvailableEat [{"Id":"energy-potion"},{"Id":"energy-potion"}])",
         R"(tap HungerButton
            tap PotionButton
            wait-gone QuickPotion 1)",
         R"(expect state ItemsParams.FoodParams.AvailableEat.count == 1
            expect state CharacterParams.Fatigue.Value > 90)"},
        {"clothes, free and bought", R"(given ItemsParams.ClothesParams.AvailableItems [])",
         R"(tap Back/Wardrobe
            tap Tabs/Hats
            tap Actions/Free
            tap Panel/Next
            tap Actions/Buy
            expect visible Wear/TakeOff)",
         R"(expect state Money._money.Soft == 10
            expect state ItemsParams.ClothesParams.AvailableItems == ["hat-party", "hat-cap"]
            expect state CharacterParams.Experience.Bonus == 1)"},
        {"the crystal store's gift of the day", "given AlbumParams.IsDailyCristalsAvailable true",
         R"(tap Crystals@128,0
            tap TakeButton[1]
            expect text PackTakenWindow/**/Count "+20")",
         R"(expect state Money._money.Hard == 20
            expect state AlbumParams.IsDailyCristalsAvailable == false)"},
    };
    for (const auto& [what, givens, play, kept] : cases)
        Each(what, [&] {
            StartWith(50, 0, givens);
            Lines(play);
            // The kill comes straight after the last touch, and the checks run on the loaded save.
            // The final quit ends this game so that the next case can start its own.
            Lines(fmt::format("kill\n start\n wait-for HungerButton\n {}\n quit", kept));
        });
}

// Owning it saves the game, and that save holds what it adds to experience.
TEST_F(StoresTest, FurnitureIsSavedWithItsBonus) {
    StartWith(0, 100);
    // With crystals and no construction running, the item is owned at once.
    EXPECT_TRUE(The<BaseStoreController>().UpgradeStore().Buy(Furniture("kitchen-window-1"), Hard, {}, false).Succed);
    Kill();
    Lines("start\n wait-for HungerButton");
    EXPECT_TRUE(Owns("kitchen-window-1"));
    EXPECT_EQ(State().CharacterParams.Experience.Bonus, 2);
}

TEST_F(StoresTest, TheLevelLockChargesEveryLevelFromTheCurrentOne) {
    StartWith(0, 0, "given CharacterParams.Experience.Level 3");
    auto& lock = The<LevelBlockHandler>();
    EXPECT_TRUE(lock.LevelAvalible(LevelInfo(3, {})));
    EXPECT_FALSE(lock.LevelAvalible(LevelInfo(4, {})));

    // The price shown already includes the level fees. Going from level 3 to 4 adds 1 and 2 to
    // 1231, which makes 1,234. The empty callback is enough here because the window is closed
    // without buying.
    lock.SetLevelBlockView(LevelInfo(4, {1231, Hard}), {});
    Lines("expect text LevelLockWindow/**/BuyButton \"1,234\"\n back\n wait 0.2");

    // The fees of levels 3 to 5 are 1, 2 and 2, and 41 coins are 3 crystals.
    const auto item = Furniture("kitchen-wallpapers-1");
    const auto buy = [&](Tofkin::Store::Purchase price) {
        The<BaseStoreController>().UpgradeStore().BuyFromLevel(item, price);
    };
    // The fees are in crystals, so the coin price is converted first: 3 crystals plus 1 + 2 + 2
    // makes 8. With none in hand the pack of 10 is offered, gives 20 the first time, and 12
    // remain. The lock hands the full price to the callback, which passes it on to the store.
    lock.SetLevelBlockView(LevelInfo(5, {41, Soft}), {this, buy});
    Lines("expect text Required contains \"5\"\n tap LevelLockWindow/**/BuyButton");
    EXPECT_FALSE(Owns(item->Id));
    Tap("ShortfallWindow/**/BuyButton");
    EXPECT_TRUE(Owns(item->Id));
    EXPECT_EQ(Money(), Balance(0, 20 - 8));
}

}
