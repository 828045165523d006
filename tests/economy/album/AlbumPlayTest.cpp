/*
 * Plays the sticker album by touch and checks the shipped album configuration. A test first writes
 * sticker lists and money into the save, or replaces the album's content, and then starts the game
 * through OpenAlbum or TapLockedFloor. Stickers wait in the hand, are dragged to the slot that
 * carries their id, and finish pictures, pages, blocks and at last the album, each with its own
 * reward window. Expected money and items are worked out from the same configuration that the game
 * loads.
 */
#include "base/di/Container.h"
#include "core/config/ConfigProvider.h"
#include "core/state/GameStateProvider.h"
#include "economy/album/AlbumConfig.h"
#include "economy/money/Money.h"
#include "platform/canvas/Graphic.h"
#include "platform/data/Content.h"
#include "platform/render/Graphics.h"
#include "rooms/ObjectSpawner.h"
#include "support/PlayTest.h"

#include <set>

namespace {

using namespace Tofkin;
using Tofkin::Config::Album::AlbumConfig;

class AlbumPlayTest : public PlayTest {
protected:
    static Tofkin::GameState::GameState& State() { return *GameStateProvider::Loaded(); }
    static int Balance(Currencies currency) { return State().Money.GetMoneyVal(currency); }
    // The sticker that the hand shows.
    static std::string TopSticker() {
        // Asks the album for the stickers it can show, so an id without a slot is passed over even
        // when it comes first in the saved hand. If nothing can be shown, at(0) throws.
        const AlbumConfig& album = SceneObject::Builder().Resolve<ConfigProviderProxy>()->AlbumConfig();
        return State().AlbumParams.GetHandStickersToShow(album).at(0);
    }

    // The ids of whole pictures, each followed by a comma: {"bath", 2} gives "bath-1", "bath-2",
    static std::string Ids(std::initializer_list<std::pair<const char*, int>> pictures) {
        std::string ids;
        for (const auto& [name, count] : pictures)
            for (int i = 1; i <= count; ++i)
                ids += fmt::format("\"{}-{}\",", name, i);
        return ids;
    }
    static std::string HomeIds() { return Ids({{"breakfast", 2}, {"bath", 2}, {"birthday", 4}}); }

    // Replaces the whole list in the save, so it is called before the game starts. One trailing
    // comma is dropped, which lets callers join results of Ids with written ids.
    void Give(const char* list, std::string ids) {
        if (ids.ends_with(','))
            ids.pop_back();
        Lines(fmt::format("given AlbumParams.{} [{}]", list, ids));
    }
    // One page, with no rare sticker and no chance of a new one in a pack, and crystals for one single sticker.
    void OneKitePage() {
        // The page has one picture of three slots, so here three kite stickers are already a
        // complete album, while the shipped picture has four.
        Lines("given-content config/album Blocks [{RandomSettings: {OriginalStickerChances: "
              "[{StickersCollectedPercentage: 100}]}, "
              "Pages: [{Images: [{Slots: [{Id: kite-1}, {Id: kite-2, x: 1}, {Id: kite-3, x: 2}]}]}]}]");
        Lines("given Money._money.Hard 5");
    }
    void OpenAlbum() { Lines("include common/returning-player.play\n tap Back/Album\n wait-for ContentsButton"); }

    // The playroom's last floor is a reward of the album.
    void TapLockedFloor() {
        // Goes through the upgrade screen of the room to the floors, and one step back reaches the
        // last of them. The tap on its lock then opens what the tests look at.
        Lines(R"(include common/returning-player.play
                 tap UpgradeButton
                 tap ThisRoom
                 tap Categories/Floor
                 tap Panel/Previous
                 tap Actions/Lock
                 wait 0.5)");
    }

    void PasteTopSticker() {
        // The id is read before the press because it also names the slot on the page. Carrying the
        // sticker to the middle makes the album turn to the right page, and the slot's Pulse shows
        // that it is ready to receive. Releasing earlier would not hit the slot.
        const std::string id = TopSticker();
        Press("HandSticker");
        MoveTo(Play::Targets::FromCanvas({540, 600}), 0.1);
        const Ref<Node> pulse = WaitFor(id + "/Pulse", 3);
        Wait(0.4);
        MoveTo(pulse, 0.05);
        Release();
    }
};

TEST_F(AlbumPlayTest, PastingTheWholeAlbumPaysEachRewardOnce) {
    // Pages come out of order, and second copies come after their pages and blocks are finished. The album has no
    // slot for "gone-1", which waits in the hand for the build that has.
    Give("_stickersHand", R"("gone-1",)" + HomeIds() + R"("breakfast-1",)" +
                              Ids({{"snowman", 4},
                                   {"kite", 4},
                                   {"camp", 6},
                                   {"picnic", 3},
                                   {"rain", 4},
                                   {"beach", 4},
                                   {"kite", 1},
                                   {"space", 6},
                                   {"train", 2},
                                   {"sea", 4},
                                   {"sea", 1}}));
    OpenAlbum();
    // Starts from the current balances and adds each page's reward once. The second copies of
    // breakfast-1, kite-1 and sea-1 must therefore pay nothing.
    std::map<Currencies, int> expected{{Currencies::Soft, Balance(Currencies::Soft)},
                                       {Currencies::Hard, Balance(Currencies::Hard)}};
    const auto config = Platform::Content::Load<AlbumConfig>("config/album");
    for (const auto* page : config->GetPages())
        expected[page->Currency] += page->RewardMoney;

    std::string shown;
    // Stops at one because gone-1 can never be pasted.
    while (State().AlbumParams.StickerHandCount() > 1) {
        PasteTopSticker();
        Wait(1.1);
        // The order matters where one sticker opens several windows. Each is closed before the
        // next name is looked up, so sea-4 gives "p!B" in a single pass: its page, then the album,
        // then the block.
        for (const auto& [window, letter] :
             {std::pair{"PageReward", 'p'}, {"AlbumComplete", '!'}, {"BlockReward", 'B'}, {"PictureReward", 'i'}})
            if (!WhyHidden(window)) {
                shown += letter;
                if (letter == '!') {
                    Wait(1);
                    Shot("album-complete.png");
                }
                Back();
                Step(2);
            }
    }
    // The last sticker finishes a picture with a reward too, which the block's window shows.
    EXPECT_EQ(shown, "ippB"
                     "pppippB"
                     "pip!B");
    for (const auto& [currency, balance] : expected)
        EXPECT_EQ(Balance(currency), balance);
    // Seven items in all: one for each of the three blocks, three from the picture windows, and
    // one from the picture that the last sticker finishes.
    Lines(R"(expect state UpgradeParams._newItems.count == 4
             expect state ItemsParams.ClothesParams._newItems.count == 3
             expect text Counter "8/9"
             expect state AlbumParams._stickersHand[0] == "gone-1"
             expect hidden HandSticker)");
}

TEST_F(AlbumPlayTest, TheShippedAlbumIsWorthFinishing) {
    using namespace Tofkin::Config::Album;
    // The album is opened only because the spawner that supplies the sticker pictures lives in the
    // scene. The rest is read from the content.
    OpenAlbum();
    const auto config = Platform::Content::Load<AlbumConfig>("config/album");
    EXPECT_EQ(config->Blocks.size(), 3u);
    EXPECT_GE(config->GetPages().size(), 8u);
    EXPECT_TRUE(std::ranges::any_of(config->Blocks, [](const Block& block) { return block.Pages.size() == 5; }));
    for (const Block& block : config->Blocks)
        EXPECT_FALSE(block.RewardItem.empty());

    std::set<std::string> scenes;
    std::set<Rarity> rarities;
    std::set<bool> uprights;
    int rewarded = 0;
    const auto& spawner = *Scenes::FindComponent<Spawner::ObjectSpawner>();
    for (const CollectibleImage* image : config->GetImages()) {
        // Cuts off the number after the last dash, so breakfast-1 and breakfast-2 count as one
        // scene, breakfast.
        const std::string& first = image->Slots.front().Id;
        scenes.insert(first.substr(0, first.rfind('-')));
        uprights.insert(image->Vertical());
        rewarded += !image->RewardItem.empty();
        // Row by row, and all of one picture the same way up.
        EXPECT_TRUE(std::ranges::is_sorted(image->Slots, {}, [](const Slot& slot) {
            return std::pair(slot.y, slot.x);
        })) << first;
        for (const Slot& slot : image->Slots) {
            rarities.insert(slot.Rarity);
            EXPECT_EQ(slot.Vertical, image->Vertical()) << slot.Id;
            const Platform::Picture sticker = spawner.GetStickerSprite(slot.Id);
            EXPECT_TRUE(sticker) << slot.Id;
            if (sticker) {
                // Finding some picture is not enough. Its name must end in the slot's own id, or a
                // sticker that shows another one's picture would pass.
                EXPECT_TRUE(sticker.Name().ends_with("/" + slot.Id)) << slot.Id;
            }
        }
    }
    EXPECT_GE(scenes.size(), 12u);
    EXPECT_GE(config->GetSlots().size(), 36u);
    EXPECT_EQ(rarities.size(), 3u);
    EXPECT_EQ(uprights.size(), 2u);
    EXPECT_GT(rewarded, 0);
}

TEST_F(AlbumPlayTest, APackOfDuplicatesPaysBackItsCrystalsAtTheExchangeRate) {
    using namespace Tofkin::Config::Album;
    const auto config = Platform::Content::Load<AlbumConfig>("config/album");
    const int rate =
        Platform::Content::Load<::Config::TofkinConfig::CurencyStock::CurencyStockConfig>("config/exchange")
            ->SoftForOneHard;
    // What the commonest duplicates pay, in coins for every crystal of each offer.
    const int leastForAPack = config->StickersInPackCount * std::ranges::min(config->DublicateRewards);
    for (const PurchaseSlot& offer : config->PurchaseSlots)
        EXPECT_GE(leastForAPack * offer.StickerPackCount, offer.Price * rate) << offer.EventName;
    EXPECT_TRUE(std::ranges::is_sorted(config->DublicateRewards)) << "a rarer sticker pays more";

    // The dearest crystals a pack, bought and opened by touch.
    const auto dearest = std::ranges::max_element(config->PurchaseSlots, {}, [](const PurchaseSlot& offer) {
        // The division is done in double. Whole numbers would cut off the fraction and could make
        // offers look equally dear.
        return static_cast<double>(offer.Price) / offer.StickerPackCount;
    });
    // With every sticker already pasted, whatever a pack contains is a duplicate.
    std::string everySticker;
    for (const Slot* slot : config->GetSlots())
        everySticker += fmt::format("\"{}\",", slot->Id);
    Give("_stickersAlbum", everySticker);
    // Exactly the price in crystals and no coins, so the purchase must leave 0 crystals, and all
    // coins counted at the end come from duplicates.
    Lines(fmt::format("given Money._money {{\"Soft\": 0, \"Hard\": {}}}", dearest->Price));
    OpenAlbum();
    // Offers are numbered from 1 on the screen, hence the index plus one. The outer loop opens
    // each pack bought, and the inner one taps through each sticker in it.
    Lines(fmt::format(R"(tap PackButton
                         wait 0.5
                         tap Offer{}/BuyButton
                         tap OkButton
                         expect state Money._money.Hard == 0
                         tap PackButton
                         wait 0.5
                         repeat {}
                           tap Table/Pack
                           wait 1
                           repeat {}
                             tap 540,980
                             wait 0.6
                             tap 540,980
                             wait 1
                           end
                         end
                         expect hidden PackScreen)",
                      dearest - config->PurchaseSlots.begin() + 1, dearest->StickerPackCount,
                      config->StickersInPackCount));
    // At least, not exactly, because rarer duplicates pay more than the lowest reward.
    EXPECT_GE(Balance(Currencies::Soft), dearest->Price * rate);
}

TEST_F(AlbumPlayTest, NoNumberIsDrawnOverTheStickerThatAFingerCarries) {
    Give("_stickersHand", R"("breakfast-2")");
    OpenAlbum();
    // The sticker is held a little off the centre of its slot and not released, so that both
    // numbers lie near the carried picture when the images are taken.
    Lines(R"(press HandSticker
             move 540,600 0.1
             wait-for breakfast-2/Pulse 3
             wait 0.4
             move breakfast-2@60,-80 0.1
             wait 0.5)");
    Shot("album-carried.png");
    // The numbers of the sticker and of its slot, which lies beneath it.
    std::vector<Ref<Platform::Graphic>> numbers;
    for (const char* owner : {"HandSticker", "breakfast-2"})
        for (const auto& graphic : Find(owner)->GetComponentsInChildren<Platform::Graphic>())
            if (std::set<std::string>{"Common", "Uncommon", "Rare", "Number"}.contains(graphic->GetNode().Name()))
                numbers.push_back(graphic);
    // Both numbers must have been found. With an empty list the two images would be equal and the
    // test would prove nothing.
    ASSERT_EQ(std::ranges::count(numbers, "Number", [](const auto& each) { return each->GetNode().Name(); }), 2);
    // Switches only the numbers and then turns them on again. No game time passes between the two
    // captures, so any difference comes from the numbers alone.
    const auto capture = [&](bool withNumbers) {
        for (const auto& number : numbers)
            number->SetEnabled(withNumbers);
        const Platform::Bitmap picture = Platform::Graphics::Capture();
        for (const auto& number : numbers)
            number->SetEnabled(true);
        return picture;
    };
    const Platform::Bitmap with = capture(true), without = capture(false);
    const Platform::Rect sticker = Play::Targets::ScreenRect(*Find("HandSticker"));
    int pixels = 0, covered = 0;
    for (int y = 0; y < with.height; ++y)
        for (int x = 0; x < with.width; ++x)
            if (sticker.Contains({x + 0.5f, with.height - y - 0.5f})) {
                ++pixels;
                // Compares three bytes of the pixel and leaves out the fourth.
                covered += std::memcmp(with.At(x, y), without.At(x, y), 3) != 0;
            }
    // Guards against a rectangle that is empty or off the screen, for which zero covered pixels
    // would mean nothing.
    EXPECT_GT(pixels, 10000);
    EXPECT_EQ(covered, 0) << "of " << pixels;
    // It shows the number still, beside the picture.
    EXPECT_NE(with.rgba, without.rgba);
}

TEST_F(AlbumPlayTest, AFarPageIsThreeTurnsAwayAndAPauseEndsTheDrag) {
    // With the first block done, the pages of the first two blocks are open, 2 + 5 = 7. The
    // snowman is on the last of them, hence the counter 7/7.
    Give("_stickersAlbum", HomeIds());
    Give("_stickersHand", R"("snowman-1")");
    OpenAlbum();
    Lines(R"(forget
             press HandSticker
             move 540,500 0.1
             wait-for snowman-1/Pulse 3
             expect text Counter "7/7"
             wait 1)");
    EXPECT_EQ(std::ranges::count(record.sounds, "SFX0015_Album"), 3);
    // The pause takes the card out of the finger, and it must go back to the hand instead of being
    // lost, so the hand still counts 1. The page before shows camp-1 as 24, because 8 stickers of
    // the first block and 15 of kite, picnic, beach and rain come before it.
    Lines(R"(away 5
             wait-until sound SFX0049_CardIn
             tap PrevButton
             wait 1
             expect visible camp-1
             expect text camp-1 "24"
             expect state AlbumParams._stickersHand.count == 1)");
}

TEST_F(AlbumPlayTest, ARewardsButtonLeavesTheAlbumForTheItem) {
    Give("_stickersAlbum", R"("breakfast-1")");
    Give("_stickersHand", R"("breakfast-2")");
    OpenAlbum();
    PasteTopSticker();
    // The pasted sticker completes the breakfast picture, whose reward belongs in the kitchen.
    // Going back from the upgrade screen leads to the room, not to the album.
    Lines(R"(tap PictureReward/**/LookButton
             wait-for KitchenUpgrades 3
             expect hidden AlbumScreen
             expect hidden Actions/Lock
             back
             wait-for HungerButton 3)");
}

TEST_F(AlbumPlayTest, TheSingleStickerIsOneTheChildLacks) {
    OneKitePage();
    Give("_stickersAlbum", R"("kite-1")");
    OpenAlbum();
    // The sticker costs 2 of the 5 crystals and lands in the hand. Since kite-1 is pasted, it can
    // only be kite-2 or kite-3.
    Lines(R"(tap DeckButton
             tap Single/**/BuyButton
             expect visible SingleSticker
             expect state Money._money.Hard == 3
             expect state AlbumParams._stickersHand.count == 1)");
    EXPECT_NE(TopSticker(), "kite-1");
}

// A duplicate would pay 2 coins for 2 crystals: a complete album is told so, and the card sells nothing.
TEST_F(AlbumPlayTest, TheSingleStickerOfACompleteAlbumIsNotSold) {
    OneKitePage();
    Give("_stickersAlbum", Ids({{"kite", 3}}));
    Lines("given Money._money.Soft 10");
    OpenAlbum();
    // The tap goes to a point on the card, since the parts that sell are hidden. The balances of 5
    // and 10 would reveal both a payment and the coins for a duplicate.
    Lines(R"(tap DeckButton
             wait 0.5
             expect visible Single/Complete
             expect hidden Single/Left
             expect hidden Single/Center
             tap Single@308,-74
             wait 1
             expect count SingleSticker == 0
             expect state Money._money.Hard == 5
             expect state Money._money.Soft == 10)");
}

TEST_F(AlbumPlayTest, ALockedDecorationLeadsToItsPageOnlyOnceEarlierBlocksAreDone) {
    const std::string outdoors =
        Ids({{"kite", 4}, {"picnic", 3}, {"beach", 4}, {"rain", 4}, {"camp", 6}, {"snowman", 4}});
    Give("_stickersAlbum", outdoors);
    TapLockedFloor();
    // The first block is missing, so the lock shows the picture but offers no way to the album.
    // The number 34 follows from the 8 stickers of the first block and the 25 outdoors. The quit
    // is needed so that the second half can write a new save.
    Lines(R"(expect text train-1 "34"
             expect hidden StickersButton
             tap train-1
             expect hidden AlbumScreen
             quit)");

    Give("_stickersAlbum", HomeIds() + outdoors);
    TapLockedFloor();
    // With both earlier blocks done the button appears. Back from the store leads to the album on
    // page 8 of 9, where the picture is, and back once more to the room.
    Lines(R"(shot album-picture-lock.png
             tap StickersButton
             wait-for StickerStore
             back
             wait-for AlbumScreen
             expect text Counter "8/9"
             back
             wait-for Back/Album)");
}

TEST_F(AlbumPlayTest, ABlocksRewardNamesItsPages) {
    // The first block has one page and the second, whose reward is the floor, has two. Pages are
    // counted through the whole album, so the lock names 2-3 and not 1-2.
    Lines("given-content config/album Blocks [{RandomSettings: {OriginalStickerChances: "
          "[{StickersCollectedPercentage: 100}]}, Pages: [{Images: [{Slots: [{Id: a}]}]}]}, "
          "{RewardItem: playroom-floor-2, Pages: [{Images: [{Slots: [{Id: b}]}]}, {Images: [{Slots: [{Id: c}]}]}]}]");
    TapLockedFloor();
    Lines(R"(expect text AlbumPagesLock/**/Range "2-3"
             shot album-pages-lock.png)");
}

}
