/*
 * Tests drawing stickers from packs, buying single ones, unlocking reward items and refusing
 * malformed albums. Rules are traced by hand on a small album of five stickers, while the shipped
 * album is played to its end and has its rewards checked against the item configs. The randomizer
 * changes the sticker state and the wallet of the booted game, so the tests note the coins
 * beforehand and compare differences.
 */
#include "core/CoreTest.h"
#include "core/config/PrefabProvider.h"
#include "core/services/StatSender.h"
#include "economy/album/AlbumItemBlocker.h"
#include "economy/album/AlbumStickerRandomizer.h"
#include "platform/data/Content.h"
#include "presentation/wardrobe/CustomizationItemsConfig.h"

#include <set>

namespace {

using namespace Tofkin;
using namespace Tofkin::Config::Album;
using testing::HasSubstr;

// Two blocks; the second draws like the first. No sticker is new by chance until half of a block is owned.
constexpr const char* SmallAlbum = R"(
Chances: [1000000, 1, 1]
DublicateRewards: [100, 200, 300]
StickersInPackCount: 3
Blocks:
  - RewardItem: hat
    RandomSettings:
      MinOriginalCountInPack: 1
      SpecialConditionPacks: [{Number: 2, SpecialConditionsRarity: [Rare]}]
      DublicateRewards: [1, 2, 3]
      OriginalStickerChances:
        - {StickersCollectedPercentage: 100, OriginalChance: 100}
        - {StickersCollectedPercentage: 50, OriginalChance: 0}
    Pages:
      - Images:
          - {RewardItem: rug, Slots: [{Id: a1}, {Id: a2, x: 1}]}
          - {Slots: [{Id: a3, y: 1}, {Id: a4, x: 1, y: 1, Rarity: Rare}]}
  - Pages: [{Images: [{RewardItem: hat, Slots: [{Id: b1, Rarity: Uncommon}]}]}]
)";

class StickerDrawTest : public CoreTest {
protected:
    // The small album is provided before Boot, so that the game starts with it instead of the
    // shipped one.
    void BootSmall() {
        Platform::Content::Provide("config/album", SmallAlbum);
        Boot();
    }
    // Each has a generator of its own.
    static std::shared_ptr<AlbumStickerRandomizer> NewDraw() { return std::make_shared<AlbumStickerRandomizer>(); }
    Album::AlbumParams& Stickers() const { return State().AlbumParams; }
    int Coins() const { return pet->Money().GetMoneyVal(Currencies::Soft); }
    // Puts the stickers straight into the album, even those that were never in the hand.
    void Paste(std::initializer_list<const char*> ids) const {
        for (const char* id : ids)
            Stickers().MoveStickerToAlbum(id);
    }
};

TEST_F(StickerDrawTest, PacksAlwaysCompleteTheShippedAlbumAndGiveEachStickerOnce) {
    Boot();
    const AlbumConfig& config = *Configs().AlbumConfig;
    const size_t total = config.GetSlots().size();
    // Saves go to the game loaded last. With that one gone, thousands of stickers don't each write the file.
    GameStateProvider().Init();
    for (int seed = 0; seed < 100; ++seed) {
        SCOPED_TRACE(seed);
        Stickers() = {};
        const auto draw = NewDraw();
        std::set<std::string> seen;
        int block = 0;
        for (size_t packs = 0; !draw->IsAlbumComplete(); ++packs) {
            // With at least one new sticker in a pack, n stickers take at most n packs. The bound
            // also ends a draw that would otherwise go on for ever.
            ASSERT_LT(packs, total) << "every pack holds a new sticker";
            int coins = Coins();
            for (const StickerFromPackResult& sticker : draw->GetStickersFromStickerPack()) {
                ASSERT_EQ(seen.insert(sticker.Slot->Id).second, sticker.Original) << sticker.ToString();
                ASSERT_EQ(sticker.DublicateReward > 0, !sticker.Original);
                // exchange stores the new block and returns the previous one: from sticker to
                // sticker the index may stay or rise, but not fall.
                const int before = std::exchange(block, config.Locate(sticker.Slot->Id)->BlockIndex);
                ASSERT_LE(before, block);
                coins += sticker.DublicateReward;
            }
            ASSERT_EQ(Coins(), coins);
        }
        EXPECT_EQ(seen.size(), total);
        EXPECT_EQ(Stickers().StickerHandCount(), total);
    }
}

TEST_F(StickerDrawTest, FollowsTheBlocksRulesAndChances) {
    BootSmall();
    const auto draw = NewDraw();
    const int coins = Coins();
    draw->GetStickersFromStickerPack();
    EXPECT_EQ(Stickers().StickerHandCount(), 1);
    EXPECT_FALSE(Stickers().HasSticker("a4"));
    // One of the 3 stickers must be new, and the chance of 0 makes the other two duplicates. They
    // repeat the common one just drawn and pay 1 + 1 at the block's own rate, not the album's 100.
    EXPECT_EQ(Coins(), coins + 2);

    // The second pack forces the rare one, and exactly half still counts as the lower row.
    draw->GetStickersFromStickerPack();
    EXPECT_EQ(Stickers().StickerHandCount(), 2);
    EXPECT_TRUE(Stickers().HasSticker("a4"));

    // A pack stays within its block, even when that fills up.
    draw->GetStickersFromStickerPack();
    // The guaranteed new sticker makes 3 of 4, or 75%, which falls in the row with a chance of
    // 100, so the next is new too. The third can then only be a duplicate.
    EXPECT_EQ(Stickers().StickerHandCount(), 4);
    EXPECT_EQ(Stickers().StickerPackOpenedIndex, 3);
    draw->GetStickersFromStickerPack();
    EXPECT_TRUE(Stickers().HasSticker("b1"));
    EXPECT_EQ(std::pair(Stickers().StickerPackBlockIndex, Stickers().StickerPackOpenedIndex), std::pair(1, 1));
}

TEST_F(StickerDrawTest, AStickerHeldTwiceNeitherCompletesTheAlbumNorBreaksTheDraw) {
    BootSmall();
    const auto draw = NewDraw();
    Paste({"a1", "a2", "a3", "a4"});
    // With a1 in both the album and the hand, the two add up to 5, the size of the album, though
    // b1 is missing. Completeness has to go by distinct stickers.
    Stickers().AddNewSticker("a1");
    EXPECT_FALSE(draw->IsAlbumComplete());
    EXPECT_EQ(draw->GetOriginalSticker(true), "b1");
    EXPECT_TRUE(draw->IsAlbumComplete());

    struct Sink : Stat::IStatSender {
        void SendEvent(GameEvents, std::map<std::string, std::string> entries) override {
            key = entries.begin()->first;
        }
        void SendSimpleEvent(GameEvents) override {}
        std::string key;
    };
    const auto sink = std::make_shared<Sink>();
    StatSender::Instance().Add(sink);
    const int coins = Coins();
    draw->GetStickersFromStickerPack();
    // All three are the Uncommon b1, paid at the album's second rate, 200, rather than the first
    // block's 2.
    EXPECT_EQ(Coins(), coins + 3 * 200);
    EXPECT_EQ(sink->key, "Soft_Plus_Album_Dublicate_UnCommon_End");
}

TEST_F(StickerDrawTest, TheSingleStickerFinishesAPictureOrElseIsRare) {
    BootSmall();
    const auto draw = NewDraw();
    EXPECT_EQ(draw->SingleSticker(), "a4");
    Paste({"a1"});
    EXPECT_EQ(draw->SingleSticker(), "a4");
    // The first picture lacks only a2, which goes before the rare one, while SingleSticker still
    // answers a4. The picture of b1 lacks just one sticker too, but it lies in the next block and
    // isn't offered.
    EXPECT_EQ(draw->SetSpecialSlotSingleSticker(), "a2");
    Stickers().AddNewSticker("a2");
    // A sticker in the hand counts as owned: the first picture now lacks nothing, and the offer
    // falls back to the rare one.
    EXPECT_EQ(draw->SetSpecialSlotSingleSticker(), "a4");
}

TEST_F(StickerDrawTest, TheBoughtSingleStickerIsNewOrElsePaysItsCoins) {
    BootSmall();
    const auto draw = NewDraw();
    // No picture lacks only one and the rare one is held, and at a quarter owned no sticker is new by chance.
    Stickers().AddNewSticker("a4");
    std::set<std::string> offers;
    for (int i = 0; i < 20; ++i)
        offers.insert(draw->SetSpecialSlotSingleSticker());
    // As a4 is the only sticker held, a duplicate offer could only be a4, and twenty tries give it
    // the chance to show.
    EXPECT_THAT(offers, testing::Not(testing::Contains("a4")));
    const int coins = Coins();
    const StickerFromPackResult bought = draw->GiveSingleSticker();
    EXPECT_TRUE(bought.Original);
    EXPECT_TRUE(Stickers().HasSticker(bought.Slot->Id));
    EXPECT_EQ(Stickers().StickerHandCount(), 2);
    EXPECT_EQ(Coins(), coins);

    // Once every sticker is owned, the offer pays as a duplicate of a complete album does.
    Paste({"a1", "a2", "a3", "b1"});
    EXPECT_EQ(draw->SetSpecialSlotSingleSticker(), "b1");
    const StickerFromPackResult again = draw->GiveSingleSticker();
    EXPECT_FALSE(again.Original);
    EXPECT_EQ(again.DublicateReward, 200);
    EXPECT_EQ(Coins(), coins + 200);
    EXPECT_EQ(Stickers().StickerCount(), 5);
}

TEST_F(StickerDrawTest, ItemsUnlockByPastingAndABlockOutranksAPicture) {
    BootSmall();
    container->RegisterInstance(std::make_shared<PrefabProviderProxy>());
    const auto blocker = std::make_shared<AlbumItemBlocker>();
    EXPECT_FALSE(blocker->IsItemBlockedInAlbum("lamp"));
    // The second picture names no RewardItem, so an empty id must not pass for its reward.
    EXPECT_FALSE(blocker->IsItemBlockedInAlbum(""));
    Paste({"a1", "b1"});
    Stickers().AddNewSticker("a2");
    EXPECT_TRUE(blocker->IsItemBlockedInAlbum("rug"));
    Paste({"a2"});
    EXPECT_FALSE(blocker->IsItemBlockedInAlbum("rug"));
    // The hat is the reward of both the first block and the finished picture of b1. The block
    // decides, so the hat waits for a3 and a4.
    EXPECT_TRUE(blocker->IsItemBlockedInAlbum("hat"));
    Paste({"a3", "a4"});
    EXPECT_FALSE(blocker->IsItemBlockedInAlbum("hat"));
}

TEST_F(StickerDrawTest, AnAlbumThatCannotBeDrawnOrLaidOutIsRefused) {
    int count = 0;
    // Each row replaces the first match of a text in SmallAlbum and gives part of the expected
    // error. The text has to occur there, or find returns npos and replace throws. In the third
    // row, two new stickers per pack face a list with one rarity.
    for (const auto& [from, to, problem] : {std::array{"[1000000, 1, 1]", "[1, 0, 1]", "positive weight"},
                                            {"Percentage: 100", "Percentage: 99", "row for 100"},
                                            {"InPack: 1", "InPack: 2", "a rarity for each"},
                                            {"a2, x: 1", "a2, x: 1, y: 1", "full rectangle"},
                                            {"Id: b1", "Id: a1", "two slots"}}) {
        std::string yaml = SmallAlbum;
        yaml.replace(yaml.find(from), std::strlen(from), to);
        const std::string name = fmt::format("config/broken-{}", ++count);
        Platform::Content::Provide(name, yaml);
        EXPECT_THAT(ErrorOf([&] { Platform::Content::Load<AlbumConfig>(name); }), HasSubstr(problem));
    }
}

TEST_F(StickerDrawTest, EveryShippedRewardIsAnItemThatCostsNothing) {
    Boot();
    // The empty id lets pictures without a reward pass.
    std::set<std::string> free{""};
    for (const auto& decoration : Configs().UpgradableItemsConfig->CustomizationItems)
        if (decoration->CurrencyPrice.Price == 0 && !decoration->AvailableOnStart)
            free.insert(decoration->Id);
    for (const auto& clothes : Configs().CustomizationItemsConfig->Items())
        if (clothes->Type == Customization::CustomizationItemTypes::Free)
            free.insert(clothes->Id);
    for (const Block& block : Configs().AlbumConfig->Blocks)
        EXPECT_THAT(free, testing::Contains(block.RewardItem));
    for (const CollectibleImage* image : Configs().AlbumConfig->GetImages())
        EXPECT_THAT(free, testing::Contains(image->RewardItem));
}

}
