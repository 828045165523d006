/*
 * Checks the stored possessions of the player on the state objects themselves, without tapping
 * through any window. The money test builds its own Money and needs no boot; the others boot the
 * game, and those that need special settings override the config before that. Changes are seen
 * through subscribers that collect what they are told, and through Saves, which runs a change and
 * tells whether it led to a save.
 */
#include "core/CoreTest.h"
#include "economy/album/AlbumConfig.h"
#include "platform/data/Content.h"

#include <climits>

namespace {

using namespace Tofkin;
using namespace testing;
using BelongingsTest = CoreTest;

TEST_F(BelongingsTest, MoneyRefusesWhatItCannotPayAndNeverWraps) {
    Store::Money money;
    int changes = 0;
    money.MoneyChangedSubject.Subscribe(this, [&] { ++changes; });
    money.AddMoney(Currencies::Soft, 20);
    money.AddMoney(Currencies::Soft, 0);
    money.AddMoney(Currencies::Soft, -3);
    struct Case {
        int price;
        bool paid;
        int missing, left;
    };
    // The cases share one balance of 20, so their order matters: the payment that empties it has
    // to come last.
    for (const auto& [price, paid, missing, left] :
         {Case{30, false, 10, 20}, {-5, false, 0, 20}, {0, true, 0, 20}, {20, true, 0, 0}}) {
        // Starting from -1 shows that the shortfall is written on success and refusal alike. A
        // price of 30 against 20 coins leaves 10 missing and the balance untouched.
        int shortfall = -1;
        EXPECT_EQ(money.SubstractMoney(Currencies::Soft, price, shortfall), paid) << price;
        EXPECT_EQ(shortfall, missing);
        EXPECT_EQ(money.GetMoneyVal(Currencies::Soft), left);
    }
    // Seven calls have been made on the soft balance by now, so calls that change nothing do not
    // all notify.
    EXPECT_EQ(changes, 3);
    money.AddMoney(Currencies::Hard, INT_MAX);
    money.AddMoney(Currencies::Hard, 1);
    // The sum stops at INT_MAX instead of overflowing to a negative balance.
    EXPECT_EQ(money.GetMoneyVal(Currencies::Hard), INT_MAX);
    EXPECT_ANY_THROW(money.AddMoney(Currencies::Video, 1));
}

TEST_F(BelongingsTest, CoinsCostCrystalsRoundedUp) {
    Platform::Content::Override("config/exchange", "SoftForOneHard: 10");
    Boot();
    const Currency::CurrencyStock stock;
    // At 10 coins a crystal, 11 coins need 2 crystals and 25 need 3. Zero and negative amounts
    // still cost 1, the lowest price.
    for (const auto& [coins, crystals] : {std::pair{-4, 1}, {0, 1}, {10, 1}, {11, 2}, {25, 3}})
        EXPECT_EQ(stock.GetHardBySoft(coins), crystals) << coins;
}

TEST_F(BelongingsTest, MarksCountTwiceButItemsOnce) {
    Platform::Content::Override("config/furniture",
                                "{UpgradableItems: [{Id: bed, Category: Bed_Bedroom}], CustomizationItems: []}");
    Boot();
    auto& upgrades = State().UpgradeParams;
    std::vector<int> counts;
    upgrades.SubjectNewItemsChanged.Subscribe(this, [&](int count) { counts.push_back(count); });
    upgrades.AddNewItem("bed");
    upgrades.AddNewItem("bed");
    // The category counts distinct items, so a bed marked twice is 1 here, while the subscriber
    // was told 2.
    EXPECT_EQ(upgrades.GetNewItemCountByCategory(UpgardableItems::Categories::Bed_Bedroom), 1);
    EXPECT_EQ(upgrades.GetNewItemCountByCategory(UpgardableItems::Categories::Lamp_Bedroom), 0);
    upgrades.RemoveNewItem("bed");
    upgrades.RemoveNewItem("lamp");
    EXPECT_TRUE(upgrades.NewItemContains("bed"));
    // Removing the bed takes away one of its two marks, which is why it is still contained.
    // Removing the lamp, which was never marked, still notifies with the unchanged total of 1.
    EXPECT_THAT(counts, ElementsAre(1, 2, 1, 1));

    EXPECT_TRUE(Saves([&] { pet->ClothesParams().AddNewItem("cap"); }));
    EXPECT_FALSE(Saves([&] { State().ItemsParams.FoodParams.AddNewStore("bakery"); }));
}

TEST_F(BelongingsTest, OwningFurnitureSavesAndOnlyAnUpgradeIsAnAction) {
    Boot();
    std::vector<ActionEnum> actions;
    container->Resolve<ActionsHandler>()->Subject.Subscribe(this,
                                                            [&](ActionEnum action) { actions.push_back(action); });
    EXPECT_TRUE(Saves([&] { State().UpgradeParams.AddAvailableItem(std::make_shared<CustomizationItem>()); }));
    State().UpgradeParams.AddAvailableItem(std::make_shared<UpgradeItem>());
    // The subscription was there before both additions, so a customization item that raised an
    // action would show up in this list too.
    EXPECT_THAT(actions, ElementsAre(ActionEnum::UpgradeFinish));
}

TEST_F(BelongingsTest, StickersGoFromPackToHandToAlbum) {
    Boot();
    auto& album = State().AlbumParams;
    EXPECT_FALSE(Saves([&] {
        album.AddStickerPacks(0);
        album.DecrementStickerPacks();
    }));
    // Adding zero packs and taking one from an empty stock each log an error, and neither saves.
    EXPECT_THAT(TakeErrors(), SizeIs(2));
    EXPECT_TRUE(Saves([&] { album.AddStickerPacks(3); }));
    EXPECT_FALSE(Saves([&] { album.DecrementStickerPacks(); }));
    EXPECT_EQ(album.StickerPackCount(), 2);

    Tofkin::Config::Album::AlbumConfig config;
    Tofkin::Config::Album::Block& block = config.Blocks.emplace_back();
    block.Pages.emplace_back().Images[0].Slots = {{.Id = "a"}, {.Id = "b"}};
    // The album of another build has a slot for "z".
    for (const char* id : {"z", "b", "a", "b"})
        EXPECT_TRUE(Saves([&] { album.AddNewSticker(id); }));
    album.MoveStickerToAlbum("b");
    EXPECT_THAT(album.GetHandStickersToShow(config), ElementsAre("a", "b"));
    // Four stickers came and one "b" moved to the album, leaving three in the hand. The "z" is
    // counted although it is not shown, because the config has no slot for it.
    EXPECT_EQ(album.StickerHandCount(), 3);
    // Slot "a" is still empty: a sticker in the hand does not fill it.
    EXPECT_FALSE(album.IsBlockComplete(block));
    EXPECT_TRUE(Saves([&] { album.MoveStickerToAlbum("a"); }));
    EXPECT_TRUE(album.IsBlockComplete(block));
    // The total spans both places: "a" and "b" in the album, "z" and the second "b" in the hand.
    EXPECT_EQ(album.StickerCount(), 4);
}

}
