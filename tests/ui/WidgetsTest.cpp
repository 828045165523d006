/*
 * Tests small widgets one at a time on a booted core, each built from a line of YAML or a
 * template. Make returns the component under test; the test then calls it directly, lets time pass
 * with Run or Step, and reads its value, text or events. Callbacks count into local variables,
 * which shows whether an event came once, repeatedly or not at all.
 */
#include "core/CoreTest.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/Text.h"
#include "ui/hud/CurrencyViews.h"
#include "ui/hud/SmallViews.h"
#include "ui/widgets/AnimatedNumber.h"
#include "ui/widgets/Feedback.h"
#include "ui/widgets/TimerView.h"
#include "ui/widgets/ToggleWithClick.h"

using namespace Tofkin;

struct WidgetsTest : CoreTest {
    WidgetsTest() { Boot(); }
    template <class T> Ref<T> Make(const std::string& yaml) { return Build(yaml)->GetComponent<T>(); }
};

TEST_F(WidgetsTest, ANumberQueuesAmountsEvenAcrossAStop) {
    const auto number = Make<AnimatedNumberText>("{Text: {}, AnimatedNumberText: {_wholeNumbers: true}}");
    number->SetValue(995);
    number->AddValue(5.7f, 1);
    // With whole numbers each amount loses its fraction before it is added: 995 + 5 + 2 = 1002.
    // Adding first and cutting later would give 1003.
    number->AddValue(2.7f, 1);
    Run(1.1);
    EXPECT_EQ(number->Text()->text, "1,000");
    Run(1);
    EXPECT_EQ(number->Text()->text, "1,002");

    number->AddValue(50, 1);
    number->AddValue(7, 1);
    // Stopping drops the 50 that is being counted but keeps the 7 waiting behind it. From 0 the
    // queue then runs 7 and 1, one second each, which makes 8 after 2.2 s.
    number->StopAddition();
    number->SetValue(0);
    number->AddValue(1, 1);
    Run(2.2);
    EXPECT_EQ(number->Value(), 8);
    number->AddValue(0, 1);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Can't add zero"));
}

TEST_F(WidgetsTest, ASliderReportsItsMaximum) {
    const auto slider = Make<AnimatedSlider>("{Slider: {maxValue: 10}, AnimatedSlider: {}}");
    int reached = 0;
    slider->MaxValueReached.Add(this, [&] { ++reached; });
    slider->AddValue(10, 0.51f);
    // The bar is full after about half of this time and stays so, yet the maximum is to be
    // reported once.
    Run(1);
    EXPECT_EQ(reached, 1);
}

TEST_F(WidgetsTest, ATimerCountsDownAndStopsWhenDisabled) {
    const auto timer = Make<TimerView>("{Text: {}, Slider: {}, TimerView: {_timeText: ., _slider: .}}");
    int ended = 0;
    const auto start = [&](float seconds) {
        timer->Init(Time::LocalNow().AddSeconds(seconds), seconds, {this, [&] { ++ended; }});
    };
    // A day and 3661 seconds shows as 1:1:1, with the day left out and no leading zeros. Exactly
    // one day would come out as 0:0:0 that way, but shows 23:59:59.
    start(86400 + 3661);
    EXPECT_EQ(timer->GetComponent<Platform::Text>()->text, "1:1:1");
    start(86400);
    EXPECT_EQ(timer->GetComponent<Platform::Text>()->text, "23:59:59");
    start(2.5f);
    Run(1.1);
    EXPECT_NEAR(timer->GetComponent<Platform::Slider>()->GetValue(), 1, 0.1);
    // Runs far past the end to show that the callback isn't repeated.
    Run(5);
    EXPECT_EQ(ended, 1);
    start(1);
    // Disabling drops the countdown: the end passes during the next 3 seconds without a call.
    timer->SetEnabled(false);
    Run(3);
    EXPECT_EQ(ended, 1);
}

TEST_F(WidgetsTest, AListenerRepeatsOnlyWhileItAloneIsHeld) {
    const auto one = Make<ButtonListener>("ButtonListener: {}"), other = Make<ButtonListener>("ButtonListener: {}");
    int downs = 0, ups = 0;
    one->BtnDown.Add(this, [&] { ++downs; });
    one->BtnUp.Add(this, [&] { ++ups; });
    one->OnPointerDown({});
    other->OnPointerDown({});
    Step(3);
    // Two listeners are held at once, so neither may repeat.
    EXPECT_EQ(downs, 0);
    // Destroying a held listener must give back its place in the shared count, or the first one
    // would stay blocked. It then fires once per step, three times, until it is released.
    other->GetNode().DestroyNow();
    Step(3);
    one->OnPointerUp({});
    Step(3);
    EXPECT_EQ(downs, 3);
    EXPECT_EQ(ups, 1);
    // The count is static and outlives the test, so a leftover would block listeners in later
    // ones.
    EXPECT_EQ(ButtonListener::CountDownBtn(), 0);
}

TEST_F(WidgetsTest, ADisabledToggleStillReportsTaps) {
    const auto toggle = Make<ToggleWithClick>("ToggleWithClick: {interactable: false}");
    int taps = 0;
    toggle->OnClick.Add(this, [&] { ++taps; });
    toggle->OnPointerClick({});
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(toggle->IsOn());
}

TEST_F(WidgetsTest, TheCoinIncomeStaysUntilEveryAmountIsCounted) {
    const auto income = Make<AnimatedSoftView>("template: shell/coin-income");
    Step();
    // The amounts come faster than they are counted, so they queue up. 65 is the 50 coins at hand
    // plus three times 5, and the view may fade only after the last of them.
    for (int i = 0; i < 3; ++i) {
        income->AddValue(5);
        Run(0.1);
    }
    Run(3);
    EXPECT_EQ(income->GetComponent<Platform::CanvasGroup>()->alpha, 1);
    EXPECT_EQ(income->GetComponentInChildren<Platform::Text>()->text, "65");
    Run(0.5);
    EXPECT_EQ(income->GetComponent<Platform::CanvasGroup>()->alpha, 0);
}

TEST_F(WidgetsTest, TheHintBubbleCopesWithAnyAgeAndNoSlot) {
    const auto bubble = Make<ParametrHintView>("ParametrHintView: {BubleAgePos: [[1, 10], [2, 20]]}");
    // Age 0 takes the first row, and 7, beyond the table, the last one. An empty slot leaves the
    // row's position as it is, while the slot given below lifts y from 20 to 80.
    bubble->SetAgePos(0, {});
    EXPECT_EQ(bubble->GetNode().LocalPosition(), Vec3(1, 10, 0));
    bubble->SetAgePos(7, Build("position: [0, 2]"));
    EXPECT_EQ(bubble->GetNode().LocalPosition(), Vec3(2, 80, 0));
}
