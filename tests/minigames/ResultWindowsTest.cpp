/*
 * Opens the game's result and offer windows directly on a returning player's save and checks what
 * they report and draw. Open shows a window from a template and logs its closing, and OpenOffer
 * also logs payment. The log in events therefore holds both what happened and in which order. Taps
 * and waits go in as script lines, while the confetti test compares captured pictures pixel by
 * pixel.
 */
#include "minigames/ResultWindows.h"

#include "platform/canvas/Text.h"
#include "platform/render/Graphics.h"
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
    // Init has not been called on this offer, so it has no price: the tap reports "paid" and the
    // hard money still stands at 10.
    Lines("tap PayButton\n wait-gone MinigameContinue\n expect state Money._money.Hard == 10");
    EXPECT_THAT(events, ElementsAre("paid"));
}

TEST_F(ResultWindowsTest, AnOfferForAVideoRunsOutUnlessItsButtonIsTapped) {
    OpenOffer()->Init({0, Currencies::Video});
    // The two waits bracket the countdown's end between 4.8 and 5.2 seconds.
    Lines("wait 4.8\n expect visible Countdown\n wait 0.4\n expect hidden MinigameContinue");
    OpenOffer()->Init({0, Currencies::Video});
    Lines("tap WatchButton\n wait 10\n expect visible MinigameContinue");
    // Two offers were opened but one "close" is logged: the first ran out, and the second was
    // still open after 10 seconds.
    EXPECT_THAT(events, ElementsAre("close"));
}

TEST_F(ResultWindowsTest, TheDoublerOnOfferShowsWhatItWouldPay) {
    const auto results = Open<MinigameResultWindow>("minigames/results");
    results->BuySoftMultiplier.Add(this, [this] { events.push_back("buy"); });
    results->SetMoney(12345);
    results->SetMultiplier(2);
    results->SetMultiplied(false);
    // The tap reports "buy" but buys nothing by itself, so BoughtX2 stays hidden. The offer shows
    // the product, 12345 * 2 = 24690.
    Lines(R"(tap OfferX2
             expect text MinigameResult/**/Coins/Amount "12,345"
             expect text OfferX2/Amount "24,690"
             expect hidden BoughtX2
             back)");
    EXPECT_THAT(events, ElementsAre("buy", "close"));
}

// The burst is a party around the results, not over them: while it flies, no piece covers a letter.
TEST_F(ResultWindowsTest, TheConfettiLeavesEveryLetterOfTheResultsToBeRead) {
    Open<MinigameResultWindow>("minigames/results");
    Shot("results-confetti.png");
    const Ref<Node> confetti = Find("MinigameResult/**/Confetti");
    const auto texts = Find("MinigameResult")->GetComponentsInChildren<Platform::Text>();
    const auto capture = [&](bool withConfetti, bool withTexts) {
        const Vec3 scale = confetti->LocalScale();
        // A scale of zero takes the confetti out of the picture, and the old scale is put back
        // right after the capture, so the burst goes on for the next sample.
        confetti->SetLocalScale(withConfetti ? scale : Vec3(0));
        for (const auto& text : texts)
            text->SetEnabled(withTexts);
        const Platform::Bitmap picture = Platform::Graphics::Capture();
        confetti->SetLocalScale(scale);
        for (const auto& text : texts)
            text->SetEnabled(true);
        return picture;
    };
    // Sums the differences of red, green and blue and leaves out alpha. The threshold of 60, out
    // of a possible 765, ignores faint changes.
    const auto differ = [](const Platform::Bitmap& one, const Platform::Bitmap& other, size_t pixel) {
        int difference = 0;
        for (size_t channel = 0; channel < 3; ++channel)
            difference += std::abs(one.rgba[pixel * 4 + channel] - other.rgba[pixel * 4 + channel]);
        return difference > 60;
    };

    int letters = 0, covered = 0;
    for (int frame = 0; frame < 60; frame += 5, Step(5)) {
        const Platform::Bitmap all = capture(true, true), plain = capture(false, true), bare = capture(false, false);
        for (size_t pixel = 0; pixel < all.rgba.size() / 4; ++pixel)
            if (differ(plain, bare, pixel)) {
                ++letters;
                covered += differ(all, plain, pixel);
            }
    }
    // Twelve samples add up here, so one pixel can count up to twelve times. The minimum keeps the
    // test from passing on a window with hardly any text.
    EXPECT_GT(letters, 10000);
    EXPECT_LT(covered, letters / 100) << covered << " of " << letters;
}

}
