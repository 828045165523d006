/*
 * Runs in-app purchases against the running game and checks what they credit, save and show. Many
 * are launched by id through InappController, and the rest start with a touch in a store or offer
 * window. Money and CurrentOffer read the live game state, so a test about saving has to kill or
 * restart the game before it looks. Deferred offers are followed through State().CurrentOffer,
 * which purchases and ended showings move on. The period arithmetic of the free gifts and the text
 * of the raised price are tested without starting a game.
 */
#include "economy/ShopTest.h"
#include "economy/purchases/DefferredOffers.h"
#include "economy/purchases/HardStoreController.h"
#include "economy/purchases/OfferViews.h"
#include "minigames/MinigamesConfig.h"
#include "platform/canvas/Button.h"
#include "presentation/wardrobe/CustomizationItemsConfig.h"

using namespace Tofkin;

namespace {

class PurchasesTest : public ShopTest {
protected:
    static void Launch(const std::string& id) { The<InappController>().LaunchBuy(id); }
    // Follows CurrentOffer without checking it, so it may be called only while a record exists.
    // The test that resets the record never calls it.
    static std::string CurrentOffer() { return State().CurrentOffer->Settings->Purchase->Id; }

    // The shipped rotation, with showings of 20 and 30 seconds.
    static inline const std::string ShortShowings =
        "[{InitAfter: config/packs#offer-treasure, Purchase: config/packs#offer-treats, DelayTime: 3600, ShowTime: 20},"
        " {InitAfter: config/packs#offer-treats, Purchase: config/packs#offer-treasure, DelayTime: 86400, ShowTime: "
        "30}]";
};

TEST_F(PurchasesTest, GoodsAreGivenOnceAndSavedAtOnce) {
    // Goods are credited on an event, so running Init again must not make them arrive twice. With
    // a doubled handler the amounts expected below would be too high.
    StartWith(0, 0);
    // As when the game scene is loaded again.
    The<PurchasesSucceedController>().Init();
    Launch("crystals-pouch");
    Launch("offer-treats");
    Launch(Configs().MinigamesConfig->PurchaseX2Settings.Purchase->Id);
    // Kill stops the game without an orderly quit, so what is read after the next start can only
    // come from saves made at the purchases themselves.
    Kill();
    Lines("start\n wait-for HungerButton");
    EXPECT_EQ(Money(), Balance(150, 30));
    EXPECT_EQ(State().MinigamesParams.SoftMultiplier, 2);
    EXPECT_TRUE(State().IsAnyPurchaseSucceeded);
    // A purchase in the restarted game still credits once: crystals go from 30 to 40 while the
    // coins stay at 150.
    Launch("crystals-pouch");
    EXPECT_EQ(Money(), Balance(150, 40));
}

TEST_F(PurchasesTest, APurchaseThatDoesNotSucceedGivesNothing) {
    StartWith(0, 0);
    AllowError("Can't find purchase with id nothing");
    Launch("nothing");
    // Cancelling is the player's own choice and must stay silent. The hidden check that follows
    // covers both the unknown id and this result, and only the Failed result may open the message.
    The<InappController>().PurchaseProcessCompleted.Raise(PurchaseResult::Cancelled, "crystals-pouch");
    Lines("expect log \"Can't find purchase\"\n expect hidden MessageWindow");
    The<InappController>().PurchaseProcessCompleted.Raise(PurchaseResult::Failed, "crystals-pouch");
    // A pref under the pack's id marks it as bought, so a failed purchase must leave none behind.
    Lines("wait 0.5\n expect text Message contains \"didn't go through\"\n expect pref crystals-pouch == null");
    EXPECT_EQ(Money(), Balance(0, 0));
    EXPECT_FALSE(State().IsAnyPurchaseSucceeded);
}

TEST_F(PurchasesTest, TheWardrobePackAddsWhatIsMissingAndCelebrates) {
    StartWith(0, 0);
    const auto& pack = Configs().CustomizationItemsConfig->PurchaseSettings;
    const auto& ids = pack.Purchase->ItemIds;
    auto& clothes = State().ItemsParams.ClothesParams;
    // One item of the pack is owned beforehand. The final list must therefore equal the pack
    // without a duplicate, and only the items that were really added may count as new.
    clothes.AddAvailableItem(ids.front());
    std::string heard;
    // Every call builds a fresh viewer whose callbacks write to the same string, so a callback
    // from a viewer that was already closed would show up in it.
    const auto offer = [&] {
        const auto viewer = std::make_shared<PurchaseViewerStandard>(pack.ViewSettings, pack.Purchase, "xx");
        viewer->OnSucceeded = {this, [&] { heard += fmt::format("{} owned;", clothes.AvailableItems().size()); }};
        viewer->OnButtonAcceptClick = {this, [&] { heard += "accepted"; }};
        The<PurchaseOfferControllerStandard>().ShowOffer(viewer);
    };

    // An offer that was closed doesn't mind other purchases.
    offer();
    Tap("WardrobePackWindow/**/CloseButton");
    // If the closed viewer still listened, this purchase would add "1 owned;" to the string, since
    // only the first item is owned at this point.
    Launch("coin-doubler");

    offer();
    Lines("tap WardrobePackWindow/**/BuyButton\n tap AcceptButton\n wait-gone WardrobePackWindow 1");
    // The count in the string shows that the items were already added when OnSucceeded ran, and
    // the order shows that acceptance came after it.
    EXPECT_EQ(heard, fmt::format("{} owned;accepted", ids.size()));
    EXPECT_EQ(clothes.AvailableItems(), ids);
    EXPECT_FALSE(clothes.NewItemsContains(ids.front()));
    EXPECT_TRUE(clothes.NewItemsContains(ids.back()));
    EXPECT_EQ(Money(), Balance(pack.Purchase->MoneySoft, pack.Purchase->MoneyHard));
}

TEST_F(PurchasesTest, APackTakenAgainInTheSameOpenStoreConfirmsWhatItCredits) {
    // The very short TimerDuration brings the daily gift back while the store is still open. The
    // same tile then credits 10 the first time and 5 the second, 15 together, and the window has
    // to name the amount really given. The second tap on Add must not stack another store on the
    // first.
    StartWith(0, 0, "given-content config/album TimerDuration 0.002");
    Lines(R"(
        tap Crystals/Add
        tap CrystalStore/**/Crystals/Add
        expect count CrystalStore == 1
        tap TakeButton[0]
        expect text PackTakenWindow/**/Count "+10"
        tap OkButton
        wait-until state AlbumParams.IsDailyCristalsAvailable == true
        tap TakeButton[0]
        expect text PackTakenWindow/**/Count "+5"
        expect state Money._money.Hard == 15)");
}

TEST_F(PurchasesTest, OnceTheDailyGiftIsTakenEveryTileLooksTaken) {
    StartWith(0, 0);
    // Reads whether each tile's button can be pressed. Comparing with a vector of three values
    // also fixes the number of tiles at three.
    const auto takeable = [] {
        std::vector<bool> each;
        for (const Ref<OfferView>& tile : Scenes::FindComponents<OfferView>())
            each.push_back(tile->BuyButton->IsInteractable());
        return each;
    };
    Lines("tap Crystals/Add");
    EXPECT_EQ(takeable(), std::vector<bool>(3, true));
    Lines("tap TakeButton[1]\n tap OkButton\n wait-gone PackTakenWindow 1");
    EXPECT_EQ(takeable(), std::vector<bool>(3, false));
    // This tile was not the one taken, but the gift is shared by all three, so the tap must leave
    // the 20 crystals from the middle tile unchanged.
    Lines("tap TakeButton[2]\n expect state Money._money.Hard == 20");
}

TEST(FreeOffersPeriodTest, MovesOnByWholePeriods) {
    const DateTime end = DateTime::FromCalendar({2026, 3, 2, 10});
    // Pairs of hours past the end and hours the end must move. One hour early moves nothing, and
    // one hour late moves a full 24. At 51 hours two periods have passed and the third is running,
    // so the end moves 72. At exactly 48 it moves 48 and lands on the present moment.
    for (const auto& [hoursLate, hoursMoved] : {std::pair(-1, 0), {1, 24}, {51, 72}, {48, 48}}) {
        Album::AlbumParams album;
        album.IsDailyCristalsAvailable = album.IsSingleStickerAvailable = false;
        album.TimerEnd = end;
        album.AdvancePeriod(end + TimeSpan::FromHours(hoursLate), 24);
        EXPECT_EQ((album.TimerEnd - end).TotalHours(), hoursMoved);
        EXPECT_EQ(album.IsDailyCristalsAvailable, hoursLate > 0);
        EXPECT_EQ(album.IsSingleStickerAvailable, hoursLate > 0);
    }
}

TEST_F(PurchasesTest, TwoPacksAreChosenAmongThoseNeverBoughtAndATapTakesOne) {
    // The pref marks crystals-chest as already bought, which keeps it out of the choice.
    StartWith(0, 0, "given-pref crystals-chest 1");
    auto& store = The<HardStoreController>();
    store.ShowHardStore();
    const auto second = [&](int money) {
        Tofkin::Config::Purchases::PurchaseHardMoney pack;
        pack.Money = money;
        return store.GetSecondViewer(pack);
    };
    // The amount asked for is never offered back: 5 gives 10 and 10 gives 5. The choice goes up
    // for 1 and 6, which give 5 and 10, and down for 20, which gives 10.
    for (const auto& [money, chosen] : {std::pair(1, 5), {5, 10}, {6, 10}, {10, 5}, {20, 10}})
        EXPECT_EQ(second(money)->Purchase->Money, chosen) << money;

    // The two viewers are the packs of 5 and 10. Taking the first credits 10 crystals because a
    // pack counts double the first time.
    store.ShowComplexOffer(second(1), second(5));
    Lines("tap First/BuyButton\n tap OkButton");
    EXPECT_EQ(Money(), Balance(0, 10));
    // Later siblings are drawn over earlier ones, so the fader covers the pack that was not taken
    // and leaves the taken one in front.
    EXPECT_LT(Find("Second")->SiblingIndex(), Find("TwoPacksWindow/**/Fader")->SiblingIndex());
    EXPECT_GT(Find("First")->SiblingIndex(), Find("TwoPacksWindow/**/Fader")->SiblingIndex());
}

TEST_F(PurchasesTest, TheBeginnerButtonsGoAtOnce) {
    // Puts a BeginnerPackView with a single Buy button into an existing template, so the view can
    // be tested without a screen of its own.
    StartWith(
        0, 0,
        R"(given-content templates/shop/sparkles . {BeginnerPackView: {_buttonsInapBeginner: [Buy]}, children: {Buy: {Button: {}}}})");
    const Ref<Node> view = Template("shop/sparkles").Instantiate();
    Step();
    EXPECT_EQ(view->ChildCount(), 0);
    // The button is gone by now, and switching the view off and on again must still run through a
    // step without an error.
    view->SetActive(false);
    view->SetActive(true);
    Step();
}

TEST_F(PurchasesTest, PurchasesMoveTheDeferredOffersOn) {
    StartWith(0, 0);
    EXPECT_EQ(CurrentOffer(), "offer-treats");
    Launch("offer-treats");
    EXPECT_EQ(CurrentOffer(), "offer-treasure");

    // The start time is saved, so a restart must not reset it. Buying something else keeps the
    // same offer but begins its waiting time anew, which is why the time grows while the id stays.
    const DateTime before = State().CurrentOffer->InitedTime;
    Lines("restart 60\n wait-for HungerButton");
    EXPECT_EQ(State().CurrentOffer->InitedTime, before);
    Launch("crystals-pouch");
    EXPECT_EQ(CurrentOffer(), "offer-treasure");
    EXPECT_GT(State().CurrentOffer->InitedTime, before);

    // Buying the second offer leads back to the first, so the rotation runs in a circle, and the
    // returning offer starts in the Common state.
    Launch("offer-treasure");
    EXPECT_EQ(CurrentOffer(), "offer-treats");
    EXPECT_EQ(State().CurrentOffer->State, DefferedOffer::State::Common);
}

TEST_F(PurchasesTest, ASavedOfferThatIsNoLongerConfiguredRestartsTheRotation) {
    StartWith(0, 0, R"(given CurrentOffer {"Settings":{"Purchase":{"Id":"withdrawn"}},"State":1})");
    EXPECT_EQ(CurrentOffer(), "offer-treats");
}

TEST_F(PurchasesTest, ADeferredOfferNeedsNoSavedRecordAndIsForgottenWithItsWindow) {
    StartWith(0, 0, "given-content config/deferred-offers DefferredSettings " + ShortShowings);
    // With no record at all, the game has to make one before the button can open its window.
    State().CurrentOffer.reset();
    Lines("tap TreatsOffer\n wait-for OfferWindow 1\n wait 15\n expect visible OfferWindow\n wait-gone OfferWindow 6");
    // Neither the countdown nor the back key leaves an offer behind that would object to other purchases.
    Launch("crystals-pouch");
    // The first window closed by its countdown of 20 seconds, this one by the back key. Afterwards
    // offer-treats is bought by id, and its 150 coins must arrive exactly once.
    Lines("tap TreatsOffer\n wait-for OfferWindow 1\n back");
    Launch("crystals-pouch");
    Launch("offer-treats");
    Lines("expect state Money._money.Soft == 150");
}

TEST_F(PurchasesTest, AnOfferWindowCountsItsShowingDownAndClosesAtItsEnd) {
    StartWith(0, 0);
    // A showing lasts 7200 seconds, so after half a minute the timer reads a little under 1:59:30.
    Lines("tap TreatsOffer\n wait-for OfferWindow 1\n wait 30\n expect text OfferWindow/**/Timer contains \"1:59:\"");
    const DateTime end = State().CurrentOffer->EndTime;
    EXPECT_EQ((end - State().CurrentOffer->StartShowTime).TotalSeconds(), 7200);

    // The showing goes on while the window is closed, and across a restart.
    Lines("back\n restart 600\n wait-for HungerButton\n tap TreatsOffer\n wait-for OfferWindow 1\n"
          "expect text OfferWindow/**/Timer contains \"1:49:\"\n back");
    EXPECT_EQ(State().CurrentOffer->EndTime, end);
    Lines("quit");

    // Once it has ended, the next opening begins another, of the time that is configured then.
    Lines("given-content config/deferred-offers DefferredSettings " + ShortShowings +
          "\n restart 7200\n wait-for HungerButton\n tap TreasureOffer\n wait-for OfferWindow 1\n"
          "expect text OfferWindow/**/Timer \"0:0:30\"\n wait 25\n expect visible OfferWindow\n"
          "wait-gone OfferWindow 6");
    EXPECT_EQ(State().CurrentOffer->Settings->Purchase->Id, "offer-treats");
    EXPECT_GT(State().CurrentOffer->StartShowTime, end);
}

TEST(DeferredPriceTest, IsThirtyPercentHigher) {
    using DefferedOffer::DefferedViewer;
    // The result is rounded to a whole number: 149.00 times 1.3 is 193.7 and becomes 194. A comma
    // works as the decimal sign too, so 1,99 gives 2.587 and then 3. The two spaces before the
    // currency are part of the exact result. Text without a number gives no price.
    EXPECT_EQ(DefferedViewer::HigherPrice("149.00 RUB"), "194  RUB");
    EXPECT_EQ(DefferedViewer::HigherPrice("1,99 €"), "3  €");
    EXPECT_EQ(DefferedViewer::HigherPrice("xx"), std::nullopt);
}

}
