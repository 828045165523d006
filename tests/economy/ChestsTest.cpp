/*
 * Checks chests from the draw of their contents to the prize in the save. The draw tests call the
 * drawing functions directly, with fixed rolls or a small config built by hand. The others start a
 * game at a chosen level and play it by script: tap the chest, turn a card, close the window.
 * Earned chests wait in two saved lists, one for levels and one for play time, and opening one
 * removes its entry. Where a test needs a certain prize, it gives that kind a chance of 100, since
 * the draw is random otherwise.
 */
#include "core/levels/LevelController.h"
#include "core/levels/LevelsConfig.h"
#include "core/services/StatSender.h"
#include "economy/ShopTest.h"
#include "economy/album/AlbumStickerRandomizer.h"
#include "economy/chests/ChestController.h"
#include "economy/chests/ChestDraw.h"
#include "economy/chests/ChestPrizeFactory.h"
#include "economy/chests/ChestViews.h"
#include "platform/canvas/Image.h"
#include "rooms/kitchen/Eatable.h"
#include "support/EngineTest.h"

namespace {

using namespace Tofkin;
using namespace Tofkin::Chests;
using testing::ElementsAre;

using ChestDrawTest = EngineTest;

TEST_F(ChestDrawTest, TheRollPicksAmongTheChancesFromTheSmallestUp) {
    // In the order of a chest's items.
    enum Kind { Food, Soft, Hard, Sticker, Pack };
    // The chances are laid end to end from the smallest up, equal ones in item order, and the roll
    // picks the share it falls in. For 40, 30, 5, 20, 5 that gives Hard 0-4, Pack 5-9, Sticker
    // 10-29, Soft 30-59 and Food 60-99. Kinds with chance 0 are passed over, and a roll beyond the
    // sum goes to the largest: with 10 and 30, roll 99 still gives Hard.
    const struct {
        std::array<float, 5> chances;
        std::map<int, Kind> rolls;
        bool hasFood = true;
    } cases[] = {
        {{40, 30, 5, 20, 5}, {{0, Hard}, {4, Hard}, {5, Pack}, {10, Sticker}, {29, Sticker}, {59, Soft}, {60, Food}}},
        {{20, 20, 20, 20, 20}, {{19, Food}, {20, Soft}, {40, Hard}, {60, Sticker}, {99, Pack}}},
        {{0, 10, 30, 0, 0}, {{0, Soft}, {10, Hard}, {99, Hard}}},
        {{40, 30, 5, 20, 5}, {{0, Hard}, {99, Soft}}, false},
    };
    const Eatable food;
    for (const auto& [chances, rolls, hasFood] : cases)
        for (const auto& [roll, kind] : rolls) {
            // The chances are indexed by Kind, so the enum order has to match both the arrays
            // above and the item list of the chest.
            const Chest::RandomChest settings{.StickerChance = chances[Sticker],
                                              .StickerPackChance = chances[Pack],
                                              .EatChance = chances[Food],
                                              .HardChance = chances[Hard],
                                              .SoftChance = chances[Soft]};
            const auto chest = DrawContents(settings, hasFood ? &food : nullptr, roll);
            // Without food the item list starts at Soft, so each later kind moves down by one:
            // Hard is at index 1 instead of 2.
            EXPECT_EQ(SelectPrize(*chest), chest->AllItems().at(hasFood ? kind : kind - 1)) << "roll " << roll;
        }
}

TEST_F(ChestDrawTest, FoodIsPlainAndFromTheOpenStoresOrTheNext) {
    ::Config::TofkinConfig::EatConfig config;
    const auto sell = [&](int level, const char* id) -> Eatable& {
        FoodStoreSettings& store = config.FoodStores.emplace_back();
        store.UnlockLevel = level;
        Eatable& food = *store.StoreProducts.emplace_back(std::make_shared<Eatable>());
        food.Id = id;
        // The food is held by a shared pointer, so this reference stays valid when later calls add
        // more stores.
        return food;
    };
    sell(1, "button").IsStoreButton = true;
    sell(1, "tutorial").TutorItem = true;
    sell(1, "potion").Potion = PotionEnum::MegaPotion;
    // All three foods are in stores open at level 3, but each has a mark that rules it out, and
    // with no candidate left the result is null.
    EXPECT_EQ(SelectEat(config, 3), nullptr);

    // The stores are added out of level order, so the next one to open has to be found by its
    // level and not by its position. At level 3 that is the store of level 5, and the one of level
    // 9 stays out.
    sell(9, "far");
    sell(3, "open");
    sell(5, "next");
    std::set<std::string> drawn;
    for (int i = 0; i < 100; ++i)
        drawn.insert(SelectEat(config, 3)->Id);
    // A hundred draws make it all but certain that both foods turn up. The set sorts them by name,
    // hence "next" before "open".
    EXPECT_THAT(drawn, ElementsAre("next", "open"));
}

class ChestsTest : public ShopTest {
protected:
    struct Reports : Stat::IStatSender {
        void SendEvent(GameEvents, std::map<std::string, std::string> entry) override {
            // Keeps the first key in sorted order and drops the values. The entry must not be
            // empty, or there would be no first element to read.
            keys.push_back(entry.begin()->first);
        }
        void SendSimpleEvent(GameEvents) override {}
        std::vector<std::string> keys;
    };

    void StartAtLevel(int level, const std::string& givens = {}) {
        // Each game starts with 10 coins and 10 crystals, and the balances expected below build on
        // that. The level line comes first, followed by the extra givens of the test.
        StartWith(10, 10, fmt::format("given CharacterParams.Experience.Level {}\n {}", level, givens));
        // The recorder joins after the start, so what is reported while the game starts does not
        // reach the keys.
        StatSender::Instance().Add(reports);
    }
    static Tofkin::Store::ChestsParams& Earned() { return State().ItemsParams.ChestsParams; }
    static auto& Food() { return State().ItemsParams.FoodParams.AvailableEat(); }
    void TapChest() { Lines("wait-for TreasureChest\n wait 1.5\n tap TreasureChest"); }
    void OpenChest() {
        TapChest();
        Lines("tap Card1\n tap ChestWindow/CloseButton");
    }

    const std::shared_ptr<Reports> reports = std::make_shared<Reports>();
};

// One timed chest is waiting, and its draw can land on nothing but a sticker.
constexpr char OnlyStickers[] = R"(given ItemsParams.ChestsParams.AvailableTimeChest [{}]
    given-content config/chests TimeChest {StickerChance: 100, EatChance: 0, SoftChance: 0, HardChance: 0, StickerPackChance: 0}
)";

TEST_F(ChestsTest, EveryShippedLevelHasChestsThatFillTheCardsAndPay) {
    StartAtLevel(2);
    const Chest::ChestConfig& config = *Configs().ChestConfig;
    for (const Chest::RandomChest& c : std::initializer_list<Chest::RandomChest>{config.RandomChest, config.TimeChest})
        EXPECT_EQ(c.EatChance + c.SoftChance + c.HardChance + c.StickerChance + c.StickerPackChance, 100);

    std::map<int, int> chests;
    for (const auto& chest : config.Chests) {
        ++chests[chest->Level];
        EXPECT_EQ(chest->AllItemsCount(), 4) << chest->Id;
        // A chest carries its own picture of the food, which has to stay the same as the one in
        // the food config.
        for (const auto& food : chest->Eatable)
            EXPECT_EQ(Configs().EatablesConfig->Get(food->Id)->Sprite(), food->Sprite) << chest->Id;
    }
    // Starts at level 2 and runs until the level before has no next one, so a level added to the
    // config is checked as well.
    for (int level = 2; Configs().LevelsConfig->ToNextLevel(level - 1) != 0; ++level) {
        const auto isChest = [](const Platform::Picture& icon) { return icon && icon.Name().starts_with("chests/"); };
        EXPECT_GT(chests[level], 0) << level;
        // Icons of other rewards are left out by their name. The chest icons that remain must
        // match the number of chests the level really gives.
        EXPECT_EQ(std::ranges::count_if(Configs().LevelsConfig->Get(level).ChestIcons, isChest), chests[level])
            << level;
    }
}

TEST_F(ChestsTest, EachKindOfPrizeGoesWhereItBelongs) {
    StartAtLevel(1, "allow-error \"с id: gone\"");
    // The second argument becomes the end of the report key, as in "Soft_Plus_Key".
    const auto give = [](const Chest::ChestItem& item) { The<Prize::ChestPrizeFactory>().Handle(&item, "Key"); };
    Chest::CurrencyItem money;
    for (const auto& [currency, value] :
         {std::pair{Currencies::Soft, 25}, {Currencies::Hard, 0}, {Currencies::Video, 9}}) {
        money.Currency = currency;
        money.CurrencyValue = value;
        give(money);
    }
    EXPECT_EQ(Money(), Balance(35, 10));
    // Hard is reported even though its value was 0, while Video neither changes a balance nor is
    // reported.
    EXPECT_THAT(reports->keys, ElementsAre("Soft_Plus_Key", "Hard_Plus_Key"));

    const size_t portions = Food().size();
    Chest::EatableItem food;
    for (const char* id : {"pizza", "gone"}) {
        food.Id = id;
        give(food);
    }
    // An unknown food id adds nothing and logs the error allowed at the start, so two prizes give
    // one portion.
    ASSERT_EQ(Food().size(), portions + 1);
    EXPECT_EQ(Food().back()->Id, "pizza");

    Lines("remember packs AlbumParams._stickerPackCount\n remember hand AlbumParams._stickersHand.count");
    give(Chest::StickerItem());
    give(Chest::StickerPackItem());
    // A plain item of the base type is accepted and gives nothing, so the counts below rise by one
    // each.
    give(Chest::ChestItem());
    Lines("expect state AlbumParams._stickerPackCount == $packs + 1\n"
          "expect state AlbumParams._stickersHand.count == $hand + 1");
}

// One of another build is passed over, and kept for that build.
TEST_F(ChestsTest, LevelChestsComeBeforeTimedOnesAndAnUnknownOneWaitsInTheSave) {
    StartAtLevel(5, R"(given ItemsParams.ChestsParams.AvailableChests [{"Id": "gone"}, {"Id": "level-5-bonus"}]
                       given ItemsParams.ChestsParams.AvailableTimeChest [{}])");
    TapChest();
    Lines("tap Card1\n tap Card2\n tap ChestWindow/CloseButton");
    // Turning a second card pays nothing more: the chest gives its 5 crystals once, and one report
    // is sent.
    EXPECT_EQ(Money(), Balance(10, 15));
    EXPECT_THAT(reports->keys, ElementsAre("Hard_Plus_Open_Chest_Level"));
    ASSERT_EQ(Earned().AvailableChests.size(), 1u);
    EXPECT_EQ(Earned().AvailableChests[0]->Id, "gone");
    EXPECT_EQ(Earned().AvailableTimeChest.size(), 1u);
    // The unknown chest is still first in the level list, but it does not block the timed one.
    OpenChest();
    EXPECT_TRUE(Earned().AvailableTimeChest.empty());
    EXPECT_EQ(Earned().AvailableChests.size(), 1u);
}

TEST_F(ChestsTest, OneModelAndNoLevelChestsAreEnoughAndANewChestReplacesTheStandingOne) {
    StartAtLevel(3, R"(given-content config/chests Chests []
                       given-content scenes/GameScene children.ChestController.ChestController._chestModels [chests/royal])");
    Lines("wait-for TreasureChest");
    // A chest is already standing here. After the delay there must still be one, not two.
    The<ChestController>().ShowNextChestDellay();
    Lines("wait 5\n expect count TreasureChest == 1\n tap HungerButton\n expect hidden TreasureChest");
}

TEST_F(ChestsTest, AChestPaidInCrystalsOpensToo) {
    StartAtLevel(2);
    TapChest();
    Lines("tap BuyButton\n tap PayButton\n wait-for Card1");
    // No earned chest was given, so this one has to be bought, for 2 of the 10 crystals.
    EXPECT_EQ(Money(), Balance(10, 8));
    // No card has been turned yet, so this report comes from the purchase and not from the prize.
    EXPECT_THAT(reports->keys, ElementsAre("Hard_to_Soft_Open_Chest"));
    Lines("tap Card1\n tap ChestWindow/CloseButton\n wait-for HungerButton\n expect hidden ChestPriceWindow");
}

TEST_F(ChestsTest, AReturnChestMayBeLeftUnopenedAndReportsUnderItsOwnKey) {
    StartAtLevel(1, "given-content config/chests RandomChest "
                    "{SoftChance: 100, EatChance: 0, HardChance: 0, StickerChance: 0, StickerPackChance: 0}");
    // With false as the first argument the window can be closed before any card is turned, and
    // nothing is paid. With true, below, the close button is still hidden after a wait.
    The<ChestController>().ShowNonConsumableChestView(false, true);
    Lines("tap ChestWindow/CloseButton\n wait-for HungerButton");
    EXPECT_EQ(Money(), Balance(10, 10));

    The<ChestController>().ShowNonConsumableChestView(true, true);
    Lines("wait 1\n expect hidden ChestWindow/CloseButton\n tap Card1");
    EXPECT_THAT(reports->keys, ElementsAre("Soft_Plus_Open_Chest_Return"));
}

// The game is stopped dead as soon as the card is turned.
TEST_F(ChestsTest, APrizeIsSavedWithItsChestUsedUp) {
    // Pairs the chance that is raised to 100 with the state path that has to grow from its prize.
    const std::pair<const char*, const char*> prizes[] = {
        {"StickerChance", "AlbumParams._stickersHand.count"},
        {"SoftChance", "Money._money.Soft"},
        {"HardChance", "Money._money.Hard"},
        {"EatChance", "ItemsParams.FoodParams.AvailableEat.count"},
    };
    for (const auto& [chance, gained] : prizes) {
        // Builds the whole list of chances with one at 100, for example "StickerChance: 100,
        // EatChance: 0, SoftChance: 0" and so on. Naming all five keeps the shipped values from
        // mixing in.
        std::string chances;
        for (const std::string_view each :
             {"StickerChance", "EatChance", "SoftChance", "HardChance", "StickerPackChance"})
            chances += fmt::format("{}{}: {}", chances.empty() ? "" : ", ", each, each == chance ? 100 : 0);
        Each(chance, [&] {
            // The doubled braces are escapes for fmt and come out as single ones in the script.
            StartAtLevel(2, fmt::format("given ItemsParams.ChestsParams.AvailableTimeChest [{{}}]\n"
                                        "given-content config/chests TimeChest {{{}}}",
                                        chances));
            TapChest();
            // The value is remembered before the card is turned and compared after the restart.
            // Prize and used chest must both be in the save at the moment of the kill: if one were
            // missing, the player would lose the prize or could open the same chest again.
            Lines(fmt::format(R"(remember gained {0}
                             tap Card1
                             kill
                             start
                             wait-for HungerButton
                             expect state {0} > $gained
                             expect state ItemsParams.ChestsParams.AvailableTimeChest.count == 0
                             quit)",
                              gained));
        });
    }
}

TEST_F(ChestsTest, WithTheAlbumCompleteFoodStandsInForASticker) {
    StartAtLevel(2, OnlyStickers);
    // The loop ends only if GetOriginalSticker(true) brings the album closer to completion. It has
    // to finish before the chest is tapped, so that the draw finds no sticker left to give.
    while (!The<AlbumStickerRandomizer>().IsAlbumComplete())
        The<AlbumStickerRandomizer>().GetOriginalSticker(true);
    const size_t portions = Food().size();
    TapChest();
    Lines("tap Card1");
    ASSERT_EQ(Food().size(), portions + 1);
    const auto& cards = Scenes::FindComponent<SelectChestView>()->ChestViewItems;
    // The turned card shows the food that was really given, while another card still shows the
    // sticker picture.
    EXPECT_EQ(cards[0]->Image->picture, Food().back()->Sprite());
    EXPECT_EQ(cards[3]->Image->picture, Configs().ChestConfig->TimeChest.Sticker);
}

TEST_F(ChestsTest, PlayEarnsOneChestARunAndNoneAtTheFirstLevel) {
    StartAtLevel(1, "given-content config/timed-chests AndroidTime 1");
    Wait(61);
    // The same wait earns a chest at level 2 below, so it is the level that holds it back here.
    EXPECT_TRUE(Earned().AvailableTimeChest.empty());
    The<LevelController>().LvlChangedSubject.OnNext(2);
    Wait(61);
    EXPECT_EQ(Earned().AvailableTimeChest.size(), 1u);
    The<LevelController>().LvlChangedSubject.OnNext(3);
    Wait(61);
    // Neither the new level nor another full wait brings a second chest in the same run.
    EXPECT_EQ(Earned().AvailableTimeChest.size(), 1u);
}

TEST_F(ChestsTest, PlayEarnsNoChestBeyondTheMostThatWait) {
    StartAtLevel(2, R"(given-content config/timed-chests AndroidTime 1
                       given ItemsParams.ChestsParams.AvailableTimeChest [{},{},{},{},{},{}])");
    Wait(61);
    // In the test above this wait earned a chest at level 2, so here it is the six already waiting
    // that stop a seventh.
    EXPECT_EQ(Earned().AvailableTimeChest.size(), 6u);
}

}
