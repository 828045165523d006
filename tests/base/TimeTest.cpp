#include "base/di/Container.h"
#include "base/time/CurrentTimeProvider.h"
#include "base/time/NotificationAndroidService.h"
#include "base/time/RuntimeTimer.h"
#include "platform/device/Notifications.h"
#include "support/EngineTest.h"

#include <fstream>

using testing::IsEmpty;
using testing::SizeIs;
using namespace Qel::TimeManagement;

class RuntimeTimerTest : public EngineTest {
public:
    void Ring() { ran += "ring "; }

protected:
    RuntimeTimerTest() {
        VendraDI::SceneObjectBuilder::Create()
            .RegisterSingleton<CurrentTimeProvider>()
            .RegisterSingleton<RuntimeTimer>();
        timer = Node::Create("TimeUpdater")->AddComponent<TimerUpdater>()->RunTimeTimer.Get();
    }

    Action Note(std::string word) {
        return {this, [this, word] { ran += word + " "; }};
    }

    RuntimeTimer* timer;
    std::string ran;
};

TEST_F(RuntimeTimerTest, ClockIsLocalTimeLabelledUtcAndIgnoresManualChanges) {
    clock.zoneOffset = TimeSpan::FromHours(3);
    clock.Advance(500);
    clock.manualChangeSeconds = 500;
    EXPECT_EQ(timer->CurrentTimeProvider->CurrentTimeUtc().ToIso(), "2026-01-01T15:00:00Z");
}

using GameClockTest = EngineTest;

// Once the account server has told its time, the game's clock is the server's in this computer's zone, here and in the
// runs after, which may hear nothing. Setting the clock by hand still moves it by nothing.
TEST_F(GameClockTest, GoesByTheAccountServerOnceItHasToldItsTime) {
    using Platform::Time::HearServerTime;
    const auto now = [] { return CurrentTimeProvider().CurrentTimeUtc().ToIso(); };
    clock.zoneOffset = TimeSpan::FromHours(3);
    // This computer is a day behind.
    const int64_t server = clock.now.ToUnixSeconds() + 24 * 60 * 60;
    HearServerTime(server);
    EXPECT_EQ(now(), "2026-01-02T15:00:00Z");
    // An answer that took long to come, as over a slow network, tells a time some seconds old, and changes nothing.
    clock.Advance(30);
    HearServerTime(server);
    EXPECT_EQ(now(), "2026-01-02T15:00:30Z");

    Restart();
    clock.Advance(600);
    clock.manualChangeSeconds = 600;
    EXPECT_EQ(now(), "2026-01-02T15:00:30Z");
    // An hour more moves it, as a clock set by hand between runs does.
    HearServerTime(server + 30 + 3600);
    EXPECT_EQ(now(), "2026-01-02T16:00:30Z");
    Restart();
    EXPECT_EQ(now(), "2026-01-02T16:00:30Z");
}

// Within a boot of the computer, the game follows its clock, so a new reading of the server's is the server's clock
// moving. Across boots it is the computer's: what was taken on the server's clock stays there, and only what was taken
// on the guess that the boot started with moves.
TEST_F(GameClockTest, WhatWasOnTheServersClockStaysThereInTheNextBoot) {
    namespace Time = Platform::Time;
    constexpr int64_t Day = 24 * 60 * 60, Hour = 60 * 60;
    std::vector<MomentMove> moves;
    const auto hear = [&](int64_t unixSeconds) {
        moves.clear();
        const Subscription heard = Time::BaseMoved().Add(
            Callback<MomentMove>::Unowned([&](const MomentMove& move) { moves.push_back(move); }));
        Time::HearServerTime(unixSeconds);
        heard.Dispose();
    };
    // This computer is a day behind.
    hear(clock.now.ToUnixSeconds() + Day);
    const Time::ClockBase heard = Time::Base();
    EXPECT_TRUE(heard.OnServerClock());
    EXPECT_EQ(heard.seconds, Day);
    const DateTime gift = CurrentTimeProvider().CurrentTimeUtc() + TimeSpan::FromHours(24);
    Restart();
    EXPECT_EQ(Time::Base(), heard) << "the same boot";

    // Set right while it was off for an hour, by a day that the boot can't know of.
    clock.Restart();
    clock.Advance(static_cast<double>(Day + Hour));
    Restart();
    EXPECT_EQ(Time::Base(), (Time::ClockBase{Day, {}})) << "carried: a guess";
    EXPECT_TRUE(Time::MoveOnto(heard).MovesNothing()) << "nothing tells the guess wrong yet";
    Time::KeepOnServerClock({gift});
    const DateTime stamp = CurrentTimeProvider().CurrentTimeUtc();
    hear(clock.now.ToUnixSeconds());
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0](gift), gift) << "on the server's clock";
    EXPECT_EQ(moves[0](stamp), stamp - TimeSpan::FromHours(24)) << "taken on the guess";
    EXPECT_EQ(moves[0](DateTime()), DateTime()) << "never set";
    EXPECT_TRUE(Time::MoveOnto(heard).MovesNothing()) << "a record of the boot before";
    EXPECT_EQ(Time::MoveOnto({Day, {}})(stamp), stamp - TimeSpan::FromHours(24)) << "a record taken on the guess";
    EXPECT_TRUE(Time::MomentsOnServerClock().empty()) << "all is on the server's clock now";

    // Within the boot, the server's clock moves, and everything with it.
    hear(clock.now.ToUnixSeconds() + Hour);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0](gift), gift + TimeSpan::FromHours(1));
    Restart();
    EXPECT_EQ(Time::MoveOnto(Time::ClockBase{0, Time::Base().heardIn})(gift), gift + TimeSpan::FromHours(1));
    // A reading as close as a slow answer's puts a carried base on the server's clock, and moves nothing.
    clock.Restart();
    Restart();
    EXPECT_FALSE(Time::Base().OnServerClock());
    hear(clock.now.ToUnixSeconds() + Hour + 20);
    EXPECT_TRUE(moves.empty());
    EXPECT_EQ(Time::Base(), (Time::ClockBase{Hour, clock.BootId()}));
}

// The file that carries the server's clock from run to run names the boot in which it was heard. Only this boot's puts
// the game on the server's clock; anything else there is a guess, and a file past its bound is no clock at all.
TEST_F(GameClockTest, TheKeptServerClockIsHeardOnlyInItsOwnBoot) {
    namespace Time = Platform::Time;
    const std::pair<std::string, Time::ClockBase> cases[] = {
        {"86400\n", {86400, {}}},
        {"86400\n" + clock.BootId() + "\n", {86400, clock.BootId()}},
        {"86400\nanother boot\n", {86400, {}}},
        {"86400\n" + clock.BootId(), {86400, clock.BootId()}},
        {"86400\n" + std::string(200, 'x') + "\n", {0, {}}},
        {"a day\n" + clock.BootId() + "\n", {0, {}}},
    };
    for (const auto& [text, base] : cases) {
        std::ofstream(dataFolder / "server-clock") << text;
        Restart();
        EXPECT_EQ(Time::Base(), base) << text.substr(0, 20);
    }
}

// Hearing the server's time changes the base of the clock, not the time: what is due in a minute is due in a minute,
// whether the server's clock is found ten years ahead, or found right again.
TEST_F(RuntimeTimerTest, DueMomentsMoveWithTheBaseOfTheClock) {
    using Platform::Time::HearServerTime;
    constexpr int64_t TenYears = 3653LL * 24 * 60 * 60;
    for (const int64_t ahead : {TenYears, int64_t{0}, int64_t{-24 * 60 * 60}}) {
        ran.clear();
        timer->Invoke(Note("built"), 60);
        Run(30);
        HearServerTime(clock.now.ToUnixSeconds() + ahead);
        Run(20);
        EXPECT_EQ(ran, "") << ahead;
        Run(11);
        EXPECT_EQ(ran, "built ") << ahead;
    }
}

TEST_F(RuntimeTimerTest, EachActionHasOneEntryAndRunsOnceItIsPast) {
    timer->Invoke(Note("a"), 10);
    timer->Invoke(Note("a"), 10);
    timer->Invoke({this, &RuntimeTimerTest::Ring}, 5);
    timer->Invoke({this, &RuntimeTimerTest::Ring}, 20);
    clock.Advance(10);
    timer->Update();
    EXPECT_EQ(ran, "");
    Run(1);
    EXPECT_EQ(ran, "a a ");
    Run(15);
    EXPECT_EQ(ran, "a a ring ");
}

TEST_F(RuntimeTimerTest, PassSurvivesWhatItsActionsDo) {
    const Action cancelled = Note("cancelled");
    timer->Invoke({this, [&] { timer->Cancel(cancelled); }}, -1);
    timer->Invoke({this, [&] { timer->Invoke(Note("new"), -1); }}, -1);
    timer->Invoke(cancelled, -1);
    timer->Invoke({this, [] { throw std::runtime_error("broken"); }}, -1);
    timer->Invoke(Note("last"), -1);
    EXPECT_EQ(ErrorOf([&] { timer->Update(); }), "broken");
    EXPECT_EQ(ran, "");
    timer->Update();
    EXPECT_EQ(ran, "last new ");
}

using NotificationServiceTest = EngineTest;

TEST_F(NotificationServiceTest, SchedulesOnTheMainChannelAndCancels) {
    using namespace Qel::NotificationAndroid;
    NotificationAndroidService::Init();
    Notification hungry{.Message = "Hungry"};
    Notification sleepy{.Message = "Sleepy", .RepeatTime = TimeSpan::FromDays(1)};
    NotificationAndroidService::Create(hungry);
    NotificationAndroidService::Create(sleepy);
    NotificationAndroidService::CancelScheduledNotification(hungry.NotificationId);

    ASSERT_THAT(Platform::Notifications::Scheduled(), SizeIs(1));
    const auto left = Platform::Notifications::Scheduled().front();
    EXPECT_EQ(std::tie(left.id, left.channel, left.text, left.repeatInterval),
              std::tuple(sleepy.NotificationId, "main", "Sleepy", sleepy.RepeatTime));
    NotificationAndroidService::CancelAllScheduledNotifications();
    EXPECT_THAT(Platform::Notifications::Scheduled(), IsEmpty());
}

TEST_F(NotificationServiceTest, EpochTimeIsUniversalAndRoundsHalvesToEven) {
    using Qel::NotificationAndroid::NotificationAndroidService::ToEpochTime;
    clock.zoneOffset = TimeSpan::FromHours(3);
    const DateTime moment = DateTime::FromCalendar({2026, 1, 1}, DateTime::Kind::Utc);
    EXPECT_EQ(ToEpochTime(moment + TimeSpan{5'000}), 1'767'225'600'000);
    EXPECT_EQ(ToEpochTime(moment + TimeSpan{15'000}), 1'767'225'600'002);
    EXPECT_EQ(ToEpochTime(moment.WithKind(DateTime::Kind::Local)), 1'767'225'600'000 - 3 * 3'600'000);
}
