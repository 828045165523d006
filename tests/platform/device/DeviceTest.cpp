/*
 * Exercises the static device services by recording what they report back: opened addresses, due
 * notifications, pressed alerts and the locale's language. The fixtures stand in for the outside
 * world, with a clock that the test advances and permission answers scripted beforehand. Handlers
 * are registered first and the action follows, so the recorded order is what gets compared.
 */
#include "platform/device/App.h"
#include "platform/device/Notifications.h"
#include "platform/device/Prompts.h"
#include "platform/device/SystemInfo.h"
#include "support/EngineTest.h"

using namespace Platform;
using testing::ElementsAre;

using DeviceTest = EngineTest;

TEST_F(DeviceTest, OnlyWebAddressesAreOpened) {
    std::vector<std::string> opened;
    App::UrlOpened().Add(this, [&](const std::string& url) { opened.push_back(url); });
    // A file address, an option, a path, an empty string and a web address with a line break are
    // refused. The last one passes, so the scheme is compared without regard to case.
    for (const char* url :
         {"file:///etc/passwd", "--help", "/bin/sh", "", "https://a.example/\nb", "HTTPS://a.example"})
        App::OpenUrl(url);
    EXPECT_THAT(opened, ElementsAre("HTTPS://a.example"));
}

TEST_F(DeviceTest, AGateDecidesWhetherAnAddressOpensAndWhatFollowsWaitsForIt) {
    std::vector<std::string> heard;
    App::UrlOpened().Add(this, [&](const std::string& url) { heard.push_back(url); });
    std::vector<Action> asked;
    // The gate stores the open action instead of running it, so nothing opens until the test calls
    // it. The file address is refused before the gate hears of it, and OpenUrl returns true while
    // the gate is still undecided.
    App::SetGate([&](const std::string& url, Action open) {
        heard.push_back("asked for " + url);
        asked.push_back(std::move(open));
    });
    EXPECT_FALSE(App::OpenUrl("file:///etc/passwd"));
    EXPECT_TRUE(App::OpenUrl("https://a.example/", {this, [&] { heard.push_back("then"); }}));
    EXPECT_TRUE(App::OpenUrl("https://b.example/"));
    EXPECT_THAT(heard, ElementsAre("asked for https://a.example/", "asked for https://b.example/"));
    // Running the same action twice opens the address and calls the follow-up once. The action for
    // b.example is left alone, so that address does not open.
    asked.at(0)();
    asked.at(0)();
    EXPECT_THAT(heard, ElementsAre("asked for https://a.example/", "asked for https://b.example/", "https://a.example/",
                                   "then"));
}

TEST_F(DeviceTest, NotificationsFallDueOnceAndRepeatsSkipWhatWasMissed) {
    clock.zoneOffset = TimeSpan::FromHours(3);
    Notifications::RegisterChannel({.id = "main"});
    const DateTime soon = Time::LocalNow().AddSeconds(60);
    const int once = Notifications::Schedule({.channel = "main", .fireTime = soon});
    const int daily =
        Notifications::Schedule({.channel = "main", .fireTime = soon, .repeatInterval = TimeSpan::FromDays(1)});
    // Cancelled at once, so its id must not turn up among the due ones below.
    Notifications::Cancel(Notifications::Schedule({.channel = "main", .fireTime = soon}));
    EXPECT_TRUE(Notifications::TakeDue().empty());

    // After 2.5 days the daily one has passed soon, soon + 1 day and soon + 2 days, yet it comes
    // due once. It then waits for soon + 3 days, while the single one has left the schedule.
    clock.Advance(2.5 * 86400);
    EXPECT_THAT(Notifications::TakeDue(), ElementsAre(testing::Field(&LocalNotification::id, once),
                                                      testing::Field(&LocalNotification::id, daily)));
    EXPECT_THAT(Notifications::Scheduled(),
                ElementsAre(testing::Field(&LocalNotification::fireTime, soon + TimeSpan::FromDays(3))));
}

TEST_F(DeviceTest, AnAlertsButtonMayAskForAPermissionAndShowTheNextAlert) {
    Permissions::Script("microphone", {PermissionAnswer::Refused, PermissionAnswer::Granted});
    std::function<void()> explain = [&] {
        const Callback<PermissionAnswer> answered{this, [&](PermissionAnswer answer) {
                                                      if (answer != PermissionAnswer::Granted)
                                                          explain();
                                                  }};
        // The button is pressed after explain has returned, so answered is copied into the action;
        // a reference to that local would dangle.
        Alerts::Show({.pressed = {this, [=] { Permissions::Request("microphone", answered); }}});
    };
    explain();
    int presses = 0;
    // The first press is refused, which shows a second alert; the second is granted and shows
    // none, so the loop ends at 2.
    for (; Alerts::Showing(); ++presses) {
        EXPECT_FALSE(Permissions::IsGranted("microphone"));
        Alerts::Press();
        Step();
    }
    EXPECT_EQ(presses, 2);
    EXPECT_TRUE(Permissions::IsGranted("microphone"));
}

TEST(SystemLanguageTest, ComesFromTheLocalesName) {
    EXPECT_EQ(LanguageOfLocale("ru_RU.UTF-8"), SystemLanguage::Russian);
    EXPECT_EQ(LanguageOfLocale("C.UTF-8"), SystemLanguage::English);
    // The code before the underscore is compared whole: "rue" starts with "ru" but is not Russian.
    EXPECT_EQ(LanguageOfLocale("rue_UA"), SystemLanguage::Unknown);
}
