#include "minigames/ResultWindows.h"

#include "support/PlayTest.h"
#include "ui/UiController.h"

namespace {

using namespace Tofkin;
using testing::ElementsAre;
using UI::View::MinigameResultWindow;
using UI::View::WatchAddWindow;

// For the uses of these windows that the games played in a window don't make.
class ResultWindowsTest : public PlayTest {
protected:
    void SetUp() override { Lines("include common/returning-player.play"); }

    template <class View> Ref<View> Open(const char* name) {
        const auto view = Scenes::FindComponent<UiController>()->ShowWindow<View>(Template(name));
        view->OnClose.Add(this, [this] { events.push_back("close"); });
        return view;
    }
    Ref<WatchAddWindow> OpenOffer() {
        const auto offer = Open<WatchAddWindow>("minigames/continue");
        offer->OnAddWatched.Add(this, [this] { events.push_back("paid"); });
        return offer;
    }

    std::vector<std::string> events;
};

TEST_F(ResultWindowsTest, AnOfferWithoutAPriceCountsAsPaid) {
    OpenOffer();
    Lines("tap PayButton\n wait-gone MinigameContinue\n expect state Money._money.Hard == 10");
    EXPECT_THAT(events, ElementsAre("paid"));
}

TEST_F(ResultWindowsTest, AnOfferForAVideoRunsOutUnlessItsButtonIsTapped) {
    OpenOffer()->Init({0, Currencies::Video});
    Lines("wait 4.8\n expect visible Countdown\n wait 0.4\n expect hidden MinigameContinue");
    OpenOffer()->Init({0, Currencies::Video});
    Lines("tap WatchButton\n wait 10\n expect visible MinigameContinue");
    EXPECT_THAT(events, ElementsAre("close"));
}

TEST_F(ResultWindowsTest, TheDoublerOnOfferShowsWhatItWouldPay) {
    const auto results = Open<MinigameResultWindow>("minigames/results");
    results->BuySoftMultiplier.Add(this, [this] { events.push_back("buy"); });
    results->SetMoney(12345);
    results->SetMultiplier(2);
    results->SetMultiplied(false);
    Lines(R"(tap OfferX2
             expect text MinigameResult/**/Coins/Amount "12,345"
             expect text OfferX2/Amount "24,690"
             expect hidden BoughtX2
             back)");
    EXPECT_THAT(events, ElementsAre("buy", "close"));
}

}
