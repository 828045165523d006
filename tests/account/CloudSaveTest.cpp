#include "account/AccountTest.h"
#include "account/boot/Boot.h"
#include "account/session/PlayerPrefs.h"
#include "base/di/Container.h"
#include "base/state/LocalPlayerPrefs.h"
#include "base/time/CurrentTimeProvider.h"
#include "core/config/ConfigProvider.h"
#include "core/state/GameStateProvider.h"
#include "core/state/SaveController.h"
#include "platform/canvas/Text.h"
#include "platform/data/Crypto.h"
#include "platform/data/DataNotices.h"
#include "platform/data/Files.h"
#include "platform/net/Net.h"
#include "play/SavedData.h"
#include "rooms/upgrades/TimeUpgradeController.h"
#include "support/EngineTest.h"
#include "support/ReadFile.h"

#include <fstream>

namespace PlayerPrefs = PhoneLogin::Utility::PlayerPrefs;
namespace PhoneLoginApi = PhoneLogin::Program::PhoneLoginApi;
namespace TokenLifeHelper = PhoneLogin::TokenLifeHelper;
using Platform::Value;
using Qel::State::LocalPlayerPrefs;
using Services::AccountServices;

namespace {

using CloudTextTest = EngineTest;

TEST_F(CloudTextTest, KeepsTheOrderOfInsertionAndMasksValues) {
    EXPECT_EQ(PlayerPrefs::ToText(), "{}");
    PlayerPrefs::SetString("Z", "old");
    PlayerPrefs::SetInt("A", -5);
    PlayerPrefs::SetString("Z", R"(a"b{c}d\#)");
    const std::string text = PlayerPrefs::ToText();
    EXPECT_EQ(text, R"({"Z":"a#QuM#b#OBM#c#CBM#d\#","A":"-5"})");

    PlayerPrefs::SetString("Gone", "soon");
    PlayerPrefs::ReadText(text);
    EXPECT_EQ(PlayerPrefs::GetString("Z"), R"(a"b{c}d\#)");
    EXPECT_EQ(PlayerPrefs::GetInt("A"), -5);
    EXPECT_EQ(PlayerPrefs::GetInt("Z", 7), 7);
    EXPECT_FALSE(PlayerPrefs::HasKey("Gone"));
}

TEST_F(CloudTextTest, ReadsTheCompletePairsOfAnyText) {
    const std::pair<const char*, const char*> cases[] = {
        {" {\n \"a\" : \"#\" ,\n \"b\":\"#QuM\" }\n", R"({"a":"#","b":"#QuM"})"},
        {R"({"a":"1","b)", R"({"a":"1"})"},
        {R"({"a":"x\"y"})", R"({"a":"x\"})"},
        {"<html>", "{}"},
    };
    for (const auto& [text, read] : cases) {
        PlayerPrefs::ReadText(text);
        EXPECT_EQ(PlayerPrefs::ToText(), read) << text;
    }
}

// The whole game, in which the number of coins tells one pet from another.
class CloudSaveTest : public AccountTest {
protected:
    CloudSaveTest() { wholeGame = true; }

    void BootWithPet(int coins) {
        ChangeComputer();
        Lines(fmt::format("given TuttorialComplete true\n given MovieShown true\n given-pref Movie 1\n"
                          "given Money._money.Soft {}",
                          coins));
        Boot();
    }
    void ExpectPet(int coins) { Lines(fmt::format("expect state Money._money.Soft == {}", coins)); }

    // Only the save made on quitting puts it there.
    std::string PutPetInCloud(int coins) {
        BootWithPet(coins);
        SignIn();
        Quit();
        EXPECT_THAT(Cloud(), testing::StartsWith(R"({"PlayerPrefsSaveKey":")"));
        return Cloud();
    }

    void SaveInEveryWay() {
        Tofkin::SaveController::SaveState();
        Away(5);
        Wait(0.1);
        Quit();
    }
};

TEST_F(CloudSaveTest, ThePetFollowsToAnotherComputer) {
    PutPetInCloud(777);
    BootWithPet(5);
    SignIn();
    ExpectPet(777);
    EXPECT_EQ(replacedShown, 1) << "the pet of this computer is kept aside";
    SaveInEveryWay();
    Boot();
    ExpectPet(777);
    EXPECT_EQ(replacedShown, 1);
    EXPECT_TRUE(Session::IsSignedIn());
}

// Two computers on one account take turns, each one playing and quitting before the other starts. Each cloud copy grew
// from the record of the computer that starts next, and holds all that was played there: it replaces it with a line in
// the log only.
TEST_F(CloudSaveTest, EverydaySwitchesBetweenTwoComputersKeepNothingAsideAndTellNobody) {
    Lines("given-setting debug.showButton true");
    PutPetInCloud(100);
    const auto first = options.dataFolder;
    BootWithPet(5);
    SignIn();
    ExpectPet(100);
    EXPECT_EQ(replacedShown, 1) << "the second computer's own pet is kept aside once";
    Quit();
    const auto second = options.dataFolder;
    const auto keptFiles = [&] {
        size_t count = 0;
        for (const auto& folder : {first, second})
            for (const auto& entry : std::filesystem::directory_iterator(folder))
                count += entry.path().filename().string().starts_with("PlayerPrefsSaveKey.replaced");
        return count;
    };
    const size_t kept = keptFiles();

    int coins = 100;
    for (int turn = 0; turn < 20; ++turn) {
        SCOPED_TRACE(turn);
        options.dataFolder = turn % 2 == 0 ? first : second;
        Boot();
        ExpectPet(coins);
        Lines("wait 1.1\n tap DebugButton\n tap Soft100\n back\n wait-gone DebugPanel 1");
        coins += 100;
        Away(5);
        Quit();
    }
    EXPECT_EQ(replacedShown, 1);
    EXPECT_EQ(keptFiles(), kept);
    EXPECT_EQ(CountLogged("grew from the local record"), 20);
    options.dataFolder = first;
    Boot();
    ExpectPet(coins);
}

TEST_F(CloudSaveTest, ASignInDuringTheBootLoadsTheCloudToo) {
    PutPetInCloud(777);
    ChangeComputer();
    AllowError("Quick access Validation Error");
    Lines(R"(given Money._money.Soft 5
             given-device-pref Tokens "{\"access\": \"no\", \"refresh\": \"tokens\"}"
             start
             wait-for PhoneClose)");
    int restarts = 0;
    const Subscription restarting = Solvex::Glimra::Boot::Instance->Restarted.Add(this, [&] { ++restarts; });
    SignIn();
    ExpectPet(777);
    EXPECT_EQ(replacedShown, 1);
    EXPECT_EQ(restarts, 0) << "the boot's own load is enough";
}

TEST_F(CloudSaveTest, AGameThatHasNotReadTheCloudNeverOverwritesIt) {
    const std::string saved = PutPetInCloud(777);
    AllowError("CloudSave -> fail to load");
    const Services::HttpsServer::Reply failures[] = {
        {500, "{\"error\":\"down\"}"}, {401, ""}, {200, "<html>Busy</html>"}, {200, saved.substr(0, 99)}};
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.status);
        const size_t callsBefore = Calls(CloudPath).size();
        server.web.Script(CloudPath, failure);
        BootWithPet(5);
        SignIn();
        ExpectPet(5);
        SaveInEveryWay();
        // The same at the next start, with the login restored.
        Boot();
        SaveInEveryWay();
        // A refused token is refreshed, and the download asked once more.
        EXPECT_EQ(Calls(CloudPath).size(), callsBefore + (failure.status == 401 ? 4 : 2)) << "only the two downloads";
    }
    server.web.Restore(CloudPath);
    EXPECT_EQ(replacedShown, 0);
    Boot();
    ExpectPet(777);
    EXPECT_EQ(replacedShown, 1) << "the pet played on the failed downloads is kept aside";
}

// The sign-in window that a lost login opens during the boot, with the server failing at one step after another.
TEST_F(CloudSaveTest, NoFailureOnTheWayInDuringTheBootLetsTheLocalGameOverwriteTheCloud) {
    const std::string saved = PutPetInCloud(777);
    for (const char* error : {"Quick access Validation Error", "Regist Error", "CloudSave -> fail to load"})
        AllowError(error);
    const std::pair<std::string, Services::HttpsServer::Reply> failures[] = {
        {std::string("/api/registration/") + Phone, {500, ""}},
        {"/api/login/", {500, ""}},
        {"/api/login/", {200, "<html>Busy</html>"}},
        {CloudPath, {503, ""}},
        {CloudPath, {200, "{\"PlayerPrefsSaveKey\":\"eyJ"}},
    };
    for (const auto& [path, reply] : failures) {
        SCOPED_TRACE(path + " " + reply.body);
        const size_t callsBefore = Calls(CloudPath).size();
        ChangeComputer();
        Lines(R"(given TuttorialComplete true
                 given MovieShown true
                 given-pref Movie 1
                 given Money._money.Soft 5
                 given-device-pref Tokens "{\"access\": \"no\", \"refresh\": \"tokens\"}"
                 start
                 wait-for PhoneClose)");
        server.web.Script(path, reply);
        RequestCode();
        if (TryWaitUntil([&] { return Shows("CodeBack"); }, 2))
            Platform::SmsRetriever::Current().Deliver(server.LastSms());
        // Whatever the windows say, the child goes on to the game.
        WaitUntil("the game", [&] {
            for (const char* way : {"HelloStart", "FailWindow/Sheet/Dismiss", "CodeBack", "PhoneClose"})
                if (Shows(way))
                    Tap(way);
            return !!Scenes::Get("GameScene");
        });
        AwaitStartScene();
        ExpectPet(5);
        SaveInEveryWay();
        server.web.Restore(path);
        EXPECT_EQ(Cloud(), saved);
        const auto calls = Calls(CloudPath);
        EXPECT_TRUE(std::ranges::none_of(calls.begin() + static_cast<ptrdiff_t>(callsBefore), calls.end(),
                                         [](const auto& call) { return call.method == "PUT"; }));
    }
}

TEST_F(CloudSaveTest, SavesAreHeldWhileTheDownloadRunsAndAfterItHasTimedOut) {
    const std::string saved = PutPetInCloud(777);
    AllowError("CloudSave -> fail to load: ConnectionError");
    BootWithPet(5);
    server.web.Stall(CloudPath);
    Platform::Net::HoldTimeForTransfers(2);
    SignIn();
    Tofkin::SaveController::SaveState();
    WaitUntil("the time-out", [&] { return CountLogged("fail to load") > 0; });
    server.web.Restore(CloudPath);
    Wait(1);
    AwaitStartScene();
    SaveInEveryWay();
    EXPECT_EQ(Cloud(), saved);
}

void SaveMark(const std::string& mark) {
    LocalPlayerPrefs::SetString("Mark", mark);
    LocalPlayerPrefs::Save(true);
}

// A cloud copy of an older build carries no lineage. It replaces this computer's pet, which is kept aside, and the
// window says plainly that there is no telling where the copy grew from, with the file that keeps the pet.
TEST_F(CloudSaveTest, ACloudCopyWithoutALineageIsSaidToBeOfNoKnownOrigin) {
    const std::pair<const char*, const char*> languages[] = {{"English", "There's no telling whether it was continued"},
                                                             {"Russian", "Неизвестно, является ли она продолжением"}};
    for (const auto& [language, words] : languages) {
        SCOPED_TRACE(language);
        Lines(fmt::format("device language {}", language));
        BootWithPet(777);
        SignIn();
        LocalPlayerPrefs::DeleteKey(LocalPlayerPrefs::LineageKey);
        SaveMark("from an older build");
        Quit();
        BootWithPet(5);
        std::string message, path;
        whileNoticeShows = [&] {
            message = Find("DataNotice/**/Message")->GetComponent<Platform::Text>()->text;
            path = Find("DataNotice/**/Path")->GetComponent<Platform::Text>()->text;
            Shot(fmt::format("data-notice-no-lineage-{}.png", language));
        };
        SignIn();
        whileNoticeShows = nullptr;
        ExpectPet(777);
        EXPECT_THAT(message, testing::HasSubstr(words));
        EXPECT_EQ(path, (options.dataFolder / "PlayerPrefsSaveKey.replaced").string());
        Quit();
    }
}

// Two computers on one account take turns, a few minutes apart, each with a clock of its own. The server's clock goes
// on from one to the other.
class TwoClocksTest : public CloudSaveTest {
protected:
    TwoClocksTest() {
        serverNow = [this] { return clock.now.ToUnixSeconds() - _ahead; };
        // The account is gone before the other computer is unlinked from it.
        AllowError("Unlink fail for device");
    }

    struct Pet {
        float happiness, hunger, fatigue, purity, face;
        size_t chests;
    };

    // The pet as the first computer finds it after a dozen turns, with each computer's clock that far ahead of the
    // server's. Each time on an account of its own.
    Pet PlayTurns(int64_t firstAhead, int64_t secondAhead) {
        SetClockAhead(firstAhead);
        PutPetInCloud(100);
        const auto first = options.dataFolder;
        SetClockAhead(secondAhead);
        BootWithPet(5);
        SignIn();
        Quit();
        const auto second = options.dataFolder;
        for (int turn = 0; turn < 12; ++turn) {
            clock.Advance(10 * 60);
            const bool onFirst = turn % 2 == 1;
            SetClockAhead(onFirst ? firstAhead : secondAhead);
            options.dataFolder = onFirst ? first : second;
            Boot();
            Wait(2);
            Quit();
        }
        clock.Advance(10 * 60);
        SetClockAhead(firstAhead);
        options.dataFolder = first;
        Boot();
        const auto& state = *Tofkin::GameStateProvider::Loaded();
        const auto& needs = state.CharacterParams;
        const Pet pet{needs.Happiness.Value,  needs.Hunger.Value,
                      needs.Fatigue.Value,    needs.Purity.Value,
                      needs.PurityFace.Value, state.ItemsParams.ChestsParams.AvailableTimeChest.size()};
        // So that the next turns begin with a pet of their own.
        Await(Session::Instance->DeleteAccount({}));
        Quit();
        return pet;
    }

private:
    // Moves to the clock of another computer: the server's time goes on as it was.
    void SetClockAhead(int64_t seconds) {
        clock.now = clock.now + TimeSpan::FromSeconds(static_cast<double>(seconds - _ahead));
        _ahead = seconds;
    }

    // This computer's clock minus the server's.
    int64_t _ahead = 0;
};

TEST_F(TwoClocksTest, ComputersWhoseClocksAreWrongCountTheTimeAwayAsRightOnesDo) {
    constexpr int64_t Hour = 60 * 60;
    const Pet right = PlayTurns(0, 0);
    const Pet wrong = PlayTurns(Hour, -24 * Hour);
    EXPECT_GT(right.happiness, 30) << "the turns themselves leave the pet well";
    // A second more or less on the way of the server's time may tip a tick of the fastest need.
    for (const auto& [need, value, expected] : {std::tuple{"happiness", wrong.happiness, right.happiness},
                                                {"hunger", wrong.hunger, right.hunger},
                                                {"fatigue", wrong.fatigue, right.fatigue},
                                                {"purity", wrong.purity, right.purity},
                                                {"face", wrong.face, right.face}})
        EXPECT_NEAR(value, expected, 0.1) << need;
    EXPECT_EQ(wrong.chests, right.chests);
}

// One computer whose clock is off the server's by some seconds, or a server whose clock is off the right time, over
// starts a few minutes apart. A correction of the game's clock must never count as time that passed: each measure is
// compared with the same starts on right clocks.
class WrongClockTest : public CloudSaveTest {
protected:
    static constexpr int64_t Minute = 60, Hour = 60 * Minute, Day = 24 * Hour, Years10 = 3653 * Day;

    WrongClockTest() {
        serverNow = [this] { return clock.now.ToUnixSeconds() - _ahead + serverAhead; };
        AllowError("Unlink fail for device");
    }

    struct Pet {
        float happiness, hunger, fatigue, purity;
        size_t chests;
        int crystals;
        // Until the next free pack of crystals; -1 before the first.
        double giftHours;
        // Until the first build ends; -1 without one.
        double buildHours;
    };

    static Tofkin::GameState::GameState& State() { return *Tofkin::GameStateProvider::Loaded(); }
    static DateTime GameNow() { return Qel::TimeManagement::CurrentTimeProvider().CurrentTimeUtc(); }

    Pet Measure() {
        const auto& state = State();
        const auto& needs = state.CharacterParams;
        return {needs.Happiness.Value,
                needs.Hunger.Value,
                needs.Fatigue.Value,
                needs.Purity.Value,
                state.ItemsParams.ChestsParams.AvailableTimeChest.size(),
                state.Money.GetMoneyVal(Tofkin::Store::Currencies::Hard),
                state.AlbumParams.TimerEnd == DateTime() ? -1 : (state.AlbumParams.TimerEnd - GameNow()).TotalHours(),
                state.UpgradeParams.TimeUpgrades.empty()
                    ? -1
                    : (state.UpgradeParams.TimeUpgrades.front()->UpgradeEndTime - GameNow()).TotalHours()};
    }

    static void ExpectSameNeeds(const Pet& wrong, const Pet& right, const std::string& what) {
        // A second more or less on the way of the server's time may tip a tick of the fastest need.
        for (const auto& [need, value, expected] : {std::tuple{"happiness", wrong.happiness, right.happiness},
                                                    {"hunger", wrong.hunger, right.hunger},
                                                    {"fatigue", wrong.fatigue, right.fatigue},
                                                    {"purity", wrong.purity, right.purity}})
            EXPECT_NEAR(value, expected, 0.1) << what << ": " << need;
        EXPECT_EQ(wrong.chests, right.chests) << what;
    }

    static void ExpectSame(const Pet& wrong, const Pet& right, const std::string& what) {
        ExpectSameNeeds(wrong, right, what);
        EXPECT_EQ(wrong.crystals, right.crystals) << what << ": crystals";
        EXPECT_NEAR(wrong.giftHours, right.giftHours, 0.01) << what << ": the next gift";
        EXPECT_NEAR(wrong.buildHours, right.buildHours, 0.01) << what << ": the build";
    }

    static void StartBuild(const char* furniture) {
        const auto& config =
            *SceneObject::Builder().Resolve<Tofkin::ConfigProviderProxy>()->ConfigProvider().UpgradableItemsConfig;
        SceneObject::Builder().Resolve<Tofkin::TimeUtils::TimeUpgradeController>()->AddUpgrade(config.Find(furniture));
    }

    // Moves to a clock this far ahead of the server's: the server's time goes on as it was.
    void SetClockAhead(int64_t seconds) {
        clock.now = clock.now + TimeSpan::FromSeconds(static_cast<double>(seconds - _ahead));
        _ahead = seconds;
    }

    // A start that hears no server: nothing answers where it is.
    void BootOffline() {
        UseAccountServer(R"({"account": {"_ip": "https://127.0.0.1:9"}})");
        AllowError("Couldn't connect to server");
        AllowError("Fail to recieve remote config");
        Boot();
        UseAccountServer(server.SettingsYaml());
    }

    // Takes the crystal store's free pack, if it has one now.
    void TakeGift() {
        Lines("tap Crystals@128,0\n wait 0.5");
        if (State().AlbumParams.IsDailyCristalsAvailable)
            Lines("tap TakeButton[1]\n tap OkButton");
        Lines("back\n wait 0.5");
    }

    // A new computer, whose first start hears no server, takes the day's gift; ten minutes later it starts with the
    // server, which a parent signs in to, and the gift is looked for again.
    Pet FirstStartOffline(int64_t ahead) {
        ChangeComputer();
        SetClockAhead(ahead);
        Lines("given TuttorialComplete true\n given MovieShown true\n given-pref Movie 1");
        BootOffline();
        TakeGift();
        Quit();
        clock.Advance(10 * Minute);
        Boot();
        SignIn();
        TakeGift();
        return Measure();
    }

    // The pet that went up, as a computer with a right clock finds it after the same minutes.
    Pet FromCloud() {
        Quit();
        SetClockAhead(0);
        BootWithPet(5);
        SignIn();
        const Pet pet = Measure();
        // So that the next turns begin with a pet of their own.
        Await(Session::Instance->DeleteAccount({}));
        Quit();
        return pet;
    }

    int64_t serverAhead = 0;

private:
    // This computer's clock minus the server's.
    int64_t _ahead = 0;
};

TEST_F(WrongClockTest, AFirstStartWithoutTheServerCountsAsOneWithARightClock) {
    const Pet right = FirstStartOffline(0);
    const Pet rightUp = FromCloud();
    EXPECT_GT(right.hunger, 90) << "ten minutes take little";
    EXPECT_EQ(right.chests, 0u);
    EXPECT_NEAR(right.giftHours, 24 - 10.0 / 60, 0.02) << "one gift a day, the first taken ten minutes ago";
    for (const int64_t ahead : {-Day, Day, -3 * Hour}) {
        const std::string what = fmt::format("a clock {} h ahead", ahead / Hour);
        ExpectSame(FirstStartOffline(ahead), right, what);
        ExpectSame(FromCloud(), rightUp, what + ", in the cloud");
    }
}

// Signed in, so that every start hears the server.
TEST_F(WrongClockTest, AServerWhoseClockSwingsCountsTheHoursAsTheyPass) {
    const auto play = [this](int64_t swing) {
        ChangeComputer();
        serverAhead = 0;
        BootWithPet(5);
        SignIn();
        Quit();
        for (int start = 1; start <= 8; ++start) {
            clock.Advance(static_cast<double>(Hour));
            serverAhead = start % 2 == 1 ? swing : 0;
            Boot();
            Wait(2);
            if (start < 8)
                Quit();
        }
        const Pet pet = Measure();
        Await(Session::Instance->DeleteAccount({}));
        Quit();
        return pet;
    };
    const Pet right = play(0);
    EXPECT_GT(right.hunger, 20) << "eight hours leave the pet fed";
    ExpectSame(play(12 * Hour), right, "a server 12 h ahead at every other start");
}

// A build takes a minute. Started while the server's clock was ten years ahead, it ends when it would with a right one;
// so does one during which an answer comes from that far-off server, as one that was slow to come would.
TEST_F(WrongClockTest, ABuildStartedOnAFarOffServerClockEndsInItsTime) {
    using Tofkin::TimeUtils::TimeUpgradeController;
    const auto play = [this](int64_t farOff, bool late) {
        ChangeComputer();
        serverAhead = late ? 0 : farOff;
        Lines("given TuttorialComplete true\n given MovieShown true\n given-pref Movie 1\n"
              "given Money._money.Soft 100");
        Boot();
        const auto& furniture =
            *SceneObject::Builder().Resolve<Tofkin::ConfigProviderProxy>()->ConfigProvider().UpgradableItemsConfig;
        SceneObject::Builder().Resolve<TimeUpgradeController>()->AddUpgrade(furniture.Find("bedroom-lamp-1"));
        Wait(5);
        if (late) {
            serverAhead = farOff;
            Platform::Time::HearServerTime(serverNow());
        }
        Wait(5);
        Quit();
        clock.Advance(20);
        serverAhead = 0;
        Boot();
        const auto& upgrades = State().UpgradeParams;
        const double left = upgrades.TimeUpgrades.empty()
                                ? -1
                                : (upgrades.TimeUpgrades.front()->UpgradeEndTime - GameNow()).TotalSeconds();
        Wait(std::clamp(left - 5, 0.0, 60.0));
        const bool early = upgrades.AvailableItemsContains("bedroom-lamp-1");
        Wait(10);
        return std::tuple{left, early, upgrades.AvailableItemsContains("bedroom-lamp-1"),
                          State().Money.GetMoneyVal(Tofkin::Store::Currencies::Hard)};
    };
    const auto [rightLeft, rightEarly, rightBuilt, rightCrystals] = play(0, false);
    // A minute less the ten seconds played, the twenty away, and what the start takes.
    EXPECT_GT(rightLeft, 10);
    EXPECT_LT(rightLeft, 30);
    EXPECT_FALSE(rightEarly);
    EXPECT_TRUE(rightBuilt);
    for (const bool late : {false, true}) {
        const auto [left, early, built, crystals] = play(Years10, late);
        EXPECT_NEAR(left, rightLeft, 2) << "the time that the build has left" << (late ? ", heard late" : "");
        EXPECT_FALSE(early) << late;
        EXPECT_TRUE(built) << "done when it would be with a right server" << (late ? ", heard late" : "");
        EXPECT_EQ(crystals, rightCrystals) << "and nothing paid" << (late ? ", heard late" : "");
    }
}

// The computer's clock moves while it is off, and the server, right throughout, is heard at the starts before and
// after: a wrong clock set right, or a flat battery. What was written on the server's clock stays on it.
TEST_F(WrongClockTest, AClockThatMovedWhileTheComputerWasOffMovesNothingThatWasOnTheServersClock) {
    constexpr int64_t Years30 = 10957 * Day;
    const auto play = [this](int64_t before, int64_t after) {
        ChangeComputer();
        SetClockAhead(before);
        Lines("given TuttorialComplete true\n given MovieShown true\n given-pref Movie 1\n"
              "given Money._money.Soft 1000");
        Boot();
        TakeGift();
        // Two hours and a quarter.
        StartBuild("bedroom-bed-2");
        Wait(2);
        Quit();
        clock.Advance(static_cast<double>(Hour));
        clock.Restart();
        SetClockAhead(after);
        Boot();
        TakeGift();
        return Measure();
    };
    const Pet right = play(0, 0);
    EXPECT_GT(right.hunger, 90) << "an hour takes little";
    EXPECT_EQ(right.chests, 0u);
    EXPECT_NEAR(right.giftHours, 23, 0.01);
    EXPECT_NEAR(right.buildHours, 1.25, 0.01);
    for (const auto& [before, after, what] : {std::tuple{-Day, int64_t{0}, "a day behind, then set right"},
                                              {Day, 0, "a day ahead, then set right"},
                                              {Hour, Hour, "an hour ahead at both"},
                                              {0, -Years30, "right, then thirty years back"}})
        ExpectSame(play(before, after), right, what);
}

// A clock set right while the computer was off, then a start that hears no server: the game can't tell the change from
// time that passed, and counts it once. The next start, with the server, counts it no second time: it counts what a
// start without the server would.
TEST_F(WrongClockTest, AClockSetRightAndAStartWithoutTheServerCountTheChangeOnce) {
    const auto play = [this](int64_t before, bool server) {
        ChangeComputer();
        SetClockAhead(before);
        Lines("given TuttorialComplete true\n given MovieShown true\n given-pref Movie 1");
        Boot();
        TakeGift();
        Quit();
        clock.Advance(static_cast<double>(Hour));
        clock.Restart();
        SetClockAhead(0);
        BootOffline();
        TakeGift();
        Quit();
        clock.Advance(static_cast<double>(Hour));
        if (server)
            Boot();
        else
            BootOffline();
        return Measure();
    };
    for (const int64_t before : {-Day, Day}) {
        const std::string what = fmt::format("a clock {} h ahead, set right", before / Hour);
        const Pet withServer = play(before, true);
        ExpectSameNeeds(withServer, play(before, false), what);
        if (before > 0) {
            EXPECT_NEAR(withServer.giftHours, 22, 0.01) << what << ": the gift comes when the server's clock says";
        }
    }
}

// A server's clock that somebody wrote into the data folder, ten years off, is a base like any other.
TEST_F(WrongClockTest, AHandEditedServerClockMovesNothing) {
    const auto play = [this](bool edit) {
        ChangeComputer();
        BootWithPet(5);
        Quit();
        if (edit)
            std::ofstream(options.dataFolder / "server-clock") << Years10 << "\n";
        clock.Advance(static_cast<double>(Hour));
        BootOffline();
        const Pet offline = Measure();
        Quit();
        clock.Advance(static_cast<double>(Hour));
        Boot();
        return std::pair{offline, Measure()};
    };
    const auto [rightOffline, right] = play(false);
    const auto [offline, back] = play(true);
    ExpectSame(offline, rightOffline, "with the edited clock");
    ExpectSame(back, right, "with the server again");
}

class CloudStoreTest : public AccountTest {
protected:
    // Another computer signs in, as the game does loading the record again, and saves: its upload puts it in step with
    // the cloud. Gives its data folder.
    std::filesystem::path InStepOnANewComputer() {
        ChangeComputer();
        Boot();
        SignIn();
        LocalPlayerPrefs::SetInstanceNull();
        SaveMark("in step");
        Quit();
        return options.dataFolder;
    }
};

std::string ReloadedMark() {
    LocalPlayerPrefs::SetInstanceNull();
    return LocalPlayerPrefs::GetString("Mark");
}

TEST_F(CloudStoreTest, ADownloadThatOutlastsTheBootsLimitIsNotOverwrittenEither) {
    Boot();
    SignIn();
    SaveMark("cloud");
    Quit();
    const std::string saved = Cloud();

    // The token expires after the login is restored, so that the load needs two slow requests.
    server.web.Stall(CloudPath);
    Start();
    Platform::Net::HoldTimeForTransfers(2);
    WaitUntil("the sign-in", Session::IsSignedIn);
    server.web.Stall("/api/refresh/");
    clock.Advance(AccountServices::AccessSeconds);
    Wait(30);
    server.web.Restore("/api/refresh/");
    options.realTime = true;
    WaitUntil("the download", [&] { return Calls(CloudPath).back().method == "GET"; });
    options.realTime = false;
    WaitFor("FailWindow/Sheet/Dismiss");
    AwaitStartScene();
    SaveMark("local");

    server.web.Restore(CloudPath);
    options.realTime = true;
    Wait(1);
    EXPECT_FALSE(PlayerPrefs::LoadedRevision()) << "the late answer is dropped";
    SaveMark("local again");
    Quit();
    EXPECT_EQ(Cloud(), saved);
}

TEST_F(CloudStoreTest, AnAccountWithoutACloudCopyMayBeAnsweredWithNotFound) {
    AllowError("CloudSave -> fail to load");
    server.web.Script(CloudPath, {404, ""});
    Boot();
    SignIn();
    server.web.Restore(CloudPath);
    SaveMark("first");
    Wait(0.1);
    EXPECT_NE(Cloud(), "");
}

TEST_F(CloudStoreTest, ExpiredTokensAreRefreshedForSavingAndLoading) {
    Boot();
    SignIn();
    clock.Advance(AccountServices::AccessSeconds);
    SaveMark("refreshed");
    Wait(0.1);
    PlayerPrefs::DeleteAll();
    clock.Advance(AccountServices::AccessSeconds);
    Await(PlayerPrefs::Load());
    EXPECT_TRUE(PlayerPrefs::HasKey(LocalPlayerPrefs::GameDataSaveKey));
    EXPECT_EQ(ReloadedMark(), "refreshed");
    EXPECT_EQ(Calls("/api/refresh/").size(), 2u);

    AllowError("Tokens has expired");
    const std::string saved = Cloud();
    clock.Advance(AccountServices::RefreshSeconds);
    SaveMark("too late");
    Wait(0.1);
    EXPECT_EQ(Cloud(), saved);
    EXPECT_FALSE(Platform::Preferences::HasKey("Tokens"));
}

TEST_F(CloudStoreTest, TheLastSaveGetsThroughThoughItsTokenHasJustExpired) {
    Boot();
    SignIn();
    clock.Advance(AccountServices::AccessSeconds);
    SaveMark("last");
    Quit();
    Boot();
    EXPECT_EQ(ReloadedMark(), "last");
    EXPECT_EQ(Calls("/api/refresh/").size(), 1u) << "the new pair was kept";
}

TEST_F(CloudStoreTest, ADeletedAccountsRecordDoesNotComeBack) {
    Boot();
    SignIn();
    SaveMark("deleted");
    Await(Session::Instance->DeleteAccount({}));
    SaveMark("newer");
    SignIn();
    EXPECT_EQ(ReloadedMark(), "newer");
}

// A computer in step with the cloud plays once while its download fails. Before its next start, another one may play.
TEST_F(CloudStoreTest, PlayMadeWhileTheDownloadFailedGoesUpUnlessAnotherComputerHasPlayedSince) {
    AllowError("CloudSave -> fail to load");
    const Services::HttpsServer::Reply failures[] = {{500, ""}, {200, "<html>Busy</html>"}};
    for (const auto& [failure, anotherPlays] :
         {std::pair{failures[0], false}, {failures[1], false}, {failures[0], true}}) {
        SCOPED_TRACE(fmt::format("{} {}", failure.status, anotherPlays));
        const auto first = InStepOnANewComputer();
        server.web.Script(CloudPath, failure);
        Boot();
        SaveMark("while the download failed");
        Quit();
        server.web.Restore(CloudPath);
        if (anotherPlays) {
            ChangeComputer();
            Boot();
            SignIn();
            SaveMark("elsewhere");
            Quit();
            options.dataFolder = first;
        }

        const std::string winner = anotherPlays ? "elsewhere" : "while the download failed";
        Boot();
        EXPECT_EQ(ReloadedMark(), winner);
        EXPECT_EQ(std::filesystem::exists(first / "PlayerPrefsSaveKey.replaced"), anotherPlays);
        Wait(0.1);
        ChangeComputer();
        Boot();
        SignIn();
        EXPECT_EQ(ReloadedMark(), winner) << "in the cloud";
    }
}

// A computer in step with the cloud plays once while the server says that it takes the uploads, and keeps none of them.
// At the next start the cloud holds the copy that this computer had before: the play goes up over it.
TEST_F(CloudStoreTest, PlayWhoseUploadTheServerSaidItTookButDidNotKeepGoesUpAtTheNextStart) {
    const std::string answers[] = {"", "<html><body>Sign in to the free Wi-Fi</body></html>",
                                   std::string("\x8f\x00\xfe\x12", 4), R"({"status": "ok", "items": []})"};
    for (const std::string& answer : answers) {
        SCOPED_TRACE(answer);
        InStepOnANewComputer();
        server.Fail("PUT", CloudPath, 200, answer);
        Boot();
        SaveMark("not kept");
        Quit();
        server.StopFailing();
        Boot();
        EXPECT_EQ(ReloadedMark(), "not kept");
        EXPECT_FALSE(std::filesystem::exists(options.dataFolder / "PlayerPrefsSaveKey.replaced"));
        Wait(0.1);
        ChangeComputer();
        Boot();
        SignIn();
        EXPECT_EQ(ReloadedMark(), "not kept") << "in the cloud";
    }
}

// Play that the cloud hasn't seen, beside a base that has been damaged. Where the record can still tell that the cloud
// holds its own copy, it goes up; where it can't, the cloud's copy wins and the record is kept aside.
TEST_F(CloudStoreTest, PlayBesideADamagedBaseIsNeverReplacedWithoutATrace) {
    AllowError("CloudSave -> fail to load");
    // Each makes the stored value of the base from the text that the game wrote; a null deletes it.
    using Edit = std::function<Value(const std::string&)>;
    const auto set = [](Value value) { return Edit([value](const std::string&) { return value; }); };
    const auto member = [](std::string name, Value value) {
        return Edit([=](const std::string& text) {
            Value base = Value::ParseJson(text);
            base.Set(name, value);
            return Value(base.ToJson());
        });
    };
    Value manySent = Value::List();
    for (int i = 0; i < 100'000; ++i)
        manySent.Append(Value(fmt::format("copy {}", i)));
    const struct {
        const char* what;
        Edit edit;
        bool goesUp;
    } cases[] = {
        {"garbage", set(Value("{\"record\": \"x")), false},
        {"not a text", set(Value(5)), false},
        {"empty", set(Value("")), false},
        {"deleted", set(Value()), false},
        {"a cloud that is a number", member("cloud", Value(5)), false},
        {"a record that is a list", member("record", Value::List()), false},
        {"100 000 sent", member("sent", manySent), true},
        {"sent that is a number", member("sent", Value(5)), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        InStepOnANewComputer();
        server.web.Script(CloudPath, {500, ""});
        Boot();
        SaveMark("while the download failed");
        const std::string played = Platform::Preferences::GetString(LocalPlayerPrefs::GameDataSaveKey);
        Quit();
        server.web.Restore(CloudPath);
        Given([&] {
            Play::SavedData::SetDevicePreference(LocalPlayerPrefs::BaseKey,
                                                 c.edit(Platform::Preferences::GetString(LocalPlayerPrefs::BaseKey)));
        });

        const int logged = CountLogged("base of the saved preferences");
        Boot();
        EXPECT_EQ(ReloadedMark(), c.goesUp ? "while the download failed" : "in step");
        EXPECT_GT(CountLogged("base of the saved preferences"), logged);
        const auto replaced = options.dataFolder / "PlayerPrefsSaveKey.replaced";
        EXPECT_EQ(std::filesystem::exists(replaced), !c.goesUp);
        if (!c.goesUp && std::filesystem::exists(replaced)) {
            EXPECT_EQ(ReadFile(replaced), played);
        }
        Quit();
        EXPECT_LT(ReadFile(options.dataFolder / "preferences.json").size(), 100'000u);
    }
}

// Two computers are open on one account, both on the same download. The first plays and quits, and the server takes
// its upload; the second quits later, and its upload replaces the first one's.
TEST_F(CloudStoreTest, PlayThatAnotherComputerOverwroteInTheCloudIsKeptAside) {
    ChangeComputer();
    const auto first = options.dataFolder;
    Boot();
    SignIn();
    SaveMark("downloaded by both");
    Quit();
    const std::string bothDownloaded = Cloud();
    Boot();
    SaveMark("first");
    const std::string firstPlayed = Platform::Preferences::GetString(LocalPlayerPrefs::GameDataSaveKey);
    Quit();

    // The second computer's download came before the first one's upload.
    ChangeComputer();
    server.web.Script(CloudPath, {200, bothDownloaded});
    Boot();
    SignIn();
    server.web.Restore(CloudPath);
    EXPECT_EQ(ReloadedMark(), "downloaded by both");
    SaveMark("second");
    Quit();

    options.dataFolder = first;
    Boot();
    EXPECT_EQ(ReloadedMark(), "second");
    ASSERT_TRUE(std::filesystem::exists(first / "PlayerPrefsSaveKey.replaced"));
    EXPECT_EQ(ReadFile(first / "PlayerPrefsSaveKey.replaced"), firstPlayed);
    EXPECT_THAT(Platform::DataNotices::Take(),
                testing::Contains(Platform::DataNotices::Notice{Platform::DataNotices::Kind::Replaced,
                                                                (first / "PlayerPrefsSaveKey.replaced").string()}));
}

// Wherever the local record may hold play that the cloud copy lacks, it is kept aside before the cloud copy replaces
// it, and a parent is told where. The first computer is in step with the cloud, and the second has just downloaded that
// copy; the last start is on the computer that keeps its record.
TEST_F(CloudStoreTest, ACloudCopyThatDidNotGrowFromTheLocalRecordReplacesItOnlyOnceItIsKept) {
    using Platform::DataNotices::Kind;
    using Platform::Preferences::GetString;
    enum class Then { BothPlay, ServerGoesBack, SignedOutPet, DamagedLineage, OlderBuild, FullLineage, UploadFails };
    // Where the lineage can't be read, is missing, or is full and so may have forgotten the local record, the game
    // can't tell whether the cloud copy grew from it, and says so.
    const struct {
        const char* what;
        Then then;
        Kind told = Kind::Replaced;
    } cases[] = {
        {"two computers play from one download", Then::BothPlay},
        {"the server goes back", Then::ServerGoesBack},
        {"a sign-in over a pet played signed out", Then::SignedOutPet},
        {"a lineage that can't be read", Then::DamagedLineage, Kind::ReplacedUntold},
        {"a record of an older build", Then::OlderBuild, Kind::ReplacedUntold},
        {"a lineage full of other copies", Then::FullLineage, Kind::ReplacedUntold},
        {"play after the last upload that got there", Then::UploadFails},
    };
    AllowError("CloudSave -> fail to save");
    // As the game does, the record is loaded again after a sign-in.
    const auto signIn = [&] {
        SignIn();
        LocalPlayerPrefs::SetInstanceNull();
    };
    for (const auto& [what, then, told] : cases) {
        SCOPED_TRACE(what);
        const auto first = InStepOnANewComputer();
        const std::string inStep = Cloud();
        ChangeComputer();
        const auto second = options.dataFolder;
        std::filesystem::path keeps = first;
        std::string played, wins;
        switch (then) {
        case Then::BothPlay:
            Boot();
            signIn();
            SaveMark("second");
            played = GetString(LocalPlayerPrefs::GameDataSaveKey);
            Quit();
            options.dataFolder = first;
            server.web.Script(CloudPath, {200, inStep});
            Boot();
            server.web.Restore(CloudPath);
            SaveMark("first");
            Quit();
            // The first one's upload came last.
            options.dataFolder = second;
            keeps = second;
            wins = "first";
            break;
        case Then::ServerGoesBack: {
            Boot();
            signIn();
            SaveMark("second");
            Wait(0.1);
            const std::string wentBack = Cloud();
            SaveMark("second again");
            played = GetString(LocalPlayerPrefs::GameDataSaveKey);
            Quit();
            // The first computer finds the copy that the server went back to, which grew from its own.
            options.dataFolder = first;
            server.web.Script(CloudPath, {200, wentBack});
            Boot();
            server.web.Restore(CloudPath);
            EXPECT_EQ(ReloadedMark(), "second");
            EXPECT_FALSE(std::filesystem::exists(first / "PlayerPrefsSaveKey.replaced"));
            SaveMark("first");
            Quit();
            options.dataFolder = second;
            keeps = second;
            wins = "first";
            break;
        }
        case Then::SignedOutPet:
            Boot();
            SaveMark("signed out");
            played = GetString(LocalPlayerPrefs::GameDataSaveKey);
            signIn();
            keeps = second;
            wins = "in step";
            break;
        case Then::DamagedLineage:
        case Then::OlderBuild:
        case Then::FullLineage:
            Boot();
            signIn();
            // It still names the first computer's record.
            if (then == Then::DamagedLineage)
                LocalPlayerPrefs::SetString(LocalPlayerPrefs::LineageKey,
                                            LocalPlayerPrefs::GetString(LocalPlayerPrefs::LineageKey) + " 1234");
            else if (then == Then::OlderBuild)
                LocalPlayerPrefs::DeleteKey(LocalPlayerPrefs::LineageKey);
            else {
                // As after as many loads as it holds since the first computer's record.
                std::string lineage;
                for (char copy = 0; copy < 32; ++copy)
                    lineage += (copy ? " " : "") + Platform::Crypto::ToBase64(std::string(32, copy));
                LocalPlayerPrefs::SetString(LocalPlayerPrefs::LineageKey, lineage);
            }
            SaveMark("second");
            Quit();
            wins = "second";
            break;
        case Then::UploadFails:
            options.dataFolder = first;
            server.Fail("PUT", CloudPath, 500);
            Boot();
            SaveMark("not up");
            Quit();
            server.StopFailing();
            options.dataFolder = second;
            Boot();
            signIn();
            SaveMark("second");
            Quit();
            wins = "second";
            break;
        }
        if (keeps == first) {
            options.dataFolder = first;
            played = ReadFile(first / "preferences.json");
            played = Value::ParseJson(played).At(LocalPlayerPrefs::GameDataSaveKey).AsText();
        }
        if (then != Then::SignedOutPet)
            Boot();
        EXPECT_EQ(ReloadedMark(), wins);
        const auto kept = keeps / "PlayerPrefsSaveKey.replaced";
        ASSERT_TRUE(std::filesystem::exists(kept));
        EXPECT_EQ(ReadFile(kept), played);
        EXPECT_THAT(Platform::DataNotices::Take(),
                    testing::Contains(Platform::DataNotices::Notice{told, kept.string()}));
    }
}

// A folder stands where the local record would be kept. The cloud copy, which didn't grow from it, doesn't replace it:
// it plays on and goes up, and the other computer keeps its own record aside when it comes down there. Where the cloud
// copy comes from an older build, with no lineage, the window says that the game can't tell where it grew from.
TEST_F(CloudStoreTest, ALocalRecordThatCantBeKeptAsideIsNotReplaced) {
    using Platform::DataNotices::Kind;
    using Platform::DataNotices::Notice;
    AllowError("can't be kept aside");
    for (const bool olderBuild : {false, true}) {
        SCOPED_TRACE(olderBuild ? "from an older build" : "from this build");
        const auto first = InStepOnANewComputer();
        const std::string inStep = Cloud();
        ChangeComputer();
        const auto second = options.dataFolder;
        Boot();
        SignIn();
        EXPECT_EQ(ReloadedMark(), "in step");
        SaveMark("second");
        const std::string secondPlayed = Platform::Preferences::GetString(LocalPlayerPrefs::GameDataSaveKey);
        Quit();

        options.dataFolder = first;
        server.web.Script(CloudPath, {200, inStep});
        Boot();
        server.web.Restore(CloudPath);
        if (olderBuild)
            LocalPlayerPrefs::DeleteKey(LocalPlayerPrefs::LineageKey);
        SaveMark("first");
        const std::string firstPlayed = Platform::Preferences::GetString(LocalPlayerPrefs::GameDataSaveKey);
        Quit();
        options.dataFolder = second;
        std::filesystem::create_directories(second / "PlayerPrefsSaveKey.replaced/inside");
        // Not this one's: its record plays on and goes up.
        Boot();
        EXPECT_EQ(ReloadedMark(), "second");
        EXPECT_THAT(Platform::DataNotices::Take(),
                    testing::ElementsAre(Notice{olderBuild ? Kind::NotReplacedUntold : Kind::NotReplaced,
                                                (second / "PlayerPrefsSaveKey.replaced").string()}));
        Wait(0.1);
        EXPECT_EQ(Cloud(), fmt::format(R"({{"PlayerPrefsSaveKey":"{}"}})", secondPlayed));
        Quit();

        options.dataFolder = first;
        Boot();
        EXPECT_EQ(ReloadedMark(), "second");
        EXPECT_EQ(ReadFile(first / "PlayerPrefsSaveKey.replaced"), firstPlayed);
    }
}

// A token that the server refuses is taken as spent: it is refreshed once, and the call made again. Only a refresh
// that the server refuses too signs the child out; one that fails or goes unanswered keeps the login.
TEST_F(CloudStoreTest, ARefusedTokenIsRefreshedOnceAndOnlyARefusedRefreshSignsOut) {
    AllowError("Refresh Token Validation Error");
    AllowError("Tokens has expired");
    AllowError("CloudSave -> fail to save");
    const struct {
        const char* what;
        std::optional<Services::HttpsServer::Reply> refresh;
        bool refreshed, signedOut;
    } cases[] = {
        {"a new token that is refused too", Services::HttpsServer::Reply{200, ""}, true, false},
        {"a refresh that fails", Services::HttpsServer::Reply{500, ""}, false, false},
        {"a refresh that goes unanswered", std::nullopt, false, false},
        {"a refused refresh", Services::HttpsServer::Reply{401, ""}, false, true},
    };
    Boot();
    SignIn();
    Platform::Net::HoldTimeForTransfers(0.5);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string tokens = Platform::Preferences::GetString("Tokens");
        const size_t refreshes = Calls("/api/refresh/").size(), uploads = Calls(CloudPath).size();
        server.Fail("PUT", CloudPath, 401);
        if (!c.refresh)
            server.web.Stall("/api/refresh/");
        else if (c.refresh->status != 200)
            server.web.Script("/api/refresh/", *c.refresh);
        SaveMark("refused");
        Wait(c.refresh ? 0.1 : 61);
        server.StopFailing();
        server.web.Restore("/api/refresh/");

        EXPECT_EQ(Calls("/api/refresh/").size(), refreshes + 1);
        EXPECT_EQ(Calls(CloudPath).size(), uploads + (c.refreshed ? 2 : 1));
        EXPECT_EQ(Session::IsSignedIn(), !c.signedOut);
        EXPECT_EQ(Shows("PhoneClose"), c.signedOut) << "the sign-in is asked for";
        EXPECT_EQ(Platform::Preferences::HasKey("Tokens"), !c.signedOut);
        EXPECT_EQ(Platform::Preferences::GetString("Tokens") != tokens, c.refreshed || c.signedOut);
    }
    Tap("PhoneClose");
    const std::string cloud = Cloud();
    SaveMark("signed out");
    Wait(0.1);
    EXPECT_EQ(Cloud(), cloud);
}

// The server keeps real time, as tofkin-serve does, and the game keeps a clock of its own.
class ServerClockTest : public AccountTest {
protected:
    ServerClockTest() {
        options.realTime = true;
        serverNow = [this] { return static_cast<int64_t>(std::time(nullptr)) + _passed.load(); };
    }

    // The game's clock minus the server's.
    void SetClockOff(int64_t seconds) { clock.now = DateTime::FromUnixSeconds(serverNow() + seconds); }

    // Lets time pass on both clocks before the next start.
    void BootLater(int seconds) {
        Quit();
        _passed += seconds;
        clock.Advance(seconds);
        Boot();
    }

private:
    std::atomic<int64_t> _passed = 0;
};

TEST_F(ServerClockTest, AWrongClockKeepsTheChildSignedInAndThePlayGoingUp) {
    constexpr int Day = 24 * 60 * 60;
    int starts = 0;
    for (const int off : {AccountServices::AccessSeconds, Day, -Day}) {
        SCOPED_TRACE(off);
        ChangeComputer();
        SetClockOff(off);
        Boot();
        SignIn();
        // At the second start the access token has expired on the server.
        for (const int later : {60, AccountServices::AccessSeconds + 60}) {
            BootLater(later);
            EXPECT_TRUE(Session::IsSignedIn());
            const std::string cloud = Cloud();
            SaveMark(fmt::format("start {}", ++starts));
            Wait(0.1);
            EXPECT_NE(Cloud(), cloud) << "the play goes up";
        }
        EXPECT_EQ(CountLogged("the server has refused the access token"), 0);
    }
}

// Another computer deletes the account, while this one runs or before it starts again. This one is signed out at its
// next cloud call, and asked to sign in.
TEST_F(ServerClockTest, AnAccountDeletedElsewhereIsSignedOutAndAskedForAgain) {
    AllowError("Refresh Token Validation Error");
    AllowError("Tokens has expired");
    // The account is gone before the computers listed after the deleting one are unlinked.
    AllowError("Unlink fail for device");
    // Only the server's clock matters here.
    options.realTime = false;
    for (const bool running : {true, false}) {
        SCOPED_TRACE(running ? "running" : "starting");
        ChangeComputer();
        const auto first = options.dataFolder;
        Boot();
        SignIn();
        Quit();
        ChangeComputer();
        Boot();
        SignIn();
        const PhoneLogin::DTO::Tokens other = *TokenLifeHelper::GetTokens();
        if (!running)
            Await(Session::Instance->DeleteAccount({}));
        Quit();

        options.dataFolder = first;
        if (running) {
            Boot();
            ASSERT_TRUE(Session::IsSignedIn());
            ASSERT_TRUE(Await(PhoneLoginApi::DeleteAccount(other.access)).IsSuccess());
            SaveMark("after the deletion");
        } else {
            Restart();
        }
        WaitFor("PhoneClose");
        EXPECT_FALSE(Session::IsSignedIn() || Platform::Preferences::HasKey("Tokens"));
        EXPECT_FALSE(Shows("HelloStart"));
        EXPECT_FALSE(server.HasAccount(Phone));

        // A grown-up signs in there, to a new account, which the play then follows. The record is read again, as the
        // game does when it starts again on the cloud's copy.
        SignIn();
        LocalPlayerPrefs::SetInstanceNull();
        SaveMark("on the new account");
        Wait(0.1);
        EXPECT_NE(Cloud(), "");
    }
}

}
