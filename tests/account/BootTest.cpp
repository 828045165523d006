#include "account/boot/Boot.h"

#include "account/AccountTest.h"
#include "account/boot/PreloadService.h"
#include "platform/canvas/Image.h"
#include "platform/net/Net.h"
#include "promo/crosspromo/PopupManager.h"

namespace {

using Services::AccountServices;

constexpr const char* CutOff = "The servers have not answered in time";

// The whole game against an account server that takes the connection and then, from one request on, says nothing.
class SilentServerTest : public AccountTest {
protected:
    SilentServerTest() {
        wholeGame = true;
        // A silent request holds the frame this long in wall time, once.
        OnEveryStart([] { Platform::Net::HoldTimeForTransfers(0.3); });
        for (const char* late : {"Fail to recieve remote config", "Validation Error", "CloudSave -> fail to load",
                                 "[SheetRemoteConfigs] Fail to load file", "Tokens has expired"})
            AllowError(late);
    }

    void ExpectPet(int coins) { Lines(fmt::format("expect state Money._money.Soft == {}", coins)); }

    // The game seconds from the start to the start scene, which replaces the boot's. Whatever window the boot opens is
    // closed as soon as it shows, as a parent would.
    double SecondsToTheStartScene() {
        const DateTime started = clock.now;
        Start();
        WaitUntil(
            "the start scene",
            [&] {
                for (const char* way : {"HelloStart", "PhoneClose"})
                    if (Shows(way))
                        Tap(way);
                return !Scenes::Get("Boot");
            },
            300);
        const double seconds = static_cast<double>(clock.now.ticks - started.ticks) / TimeSpan::TicksPerSecond;
        WaitUntil("the game", [&] {
            if (Shows("FailWindow/Sheet/Dismiss"))
                Tap("FailWindow/Sheet/Dismiss");
            return !WhyUnreachable("HungerButton");
        });
        return seconds;
    }

    // Long enough for every late answer to have come.
    void LetTheServerAnswer() {
        options.realTime = true;
        Wait(2);
        options.realTime = false;
    }
};

TEST_F(SilentServerTest, TheChildPlaysTheLocalPetWithinSecondsAndNothingLateReplacesIt) {
    ChangeComputer();
    Lines("given TuttorialComplete true\n given MovieShown true\n given-pref Movie 1\n given Money._money.Soft 777");
    Boot();
    SignIn();
    Quit();

    const std::pair<const char*, std::string> silences[] = {
        {"everything", "*"},
        {"the switch", "/api/remoteconfig/com.vidlo.tofkin/android/google"},
        {"the login's refresh", "/api/refresh/"},
        {"the download", CloudPath},
    };
    int coins = 10;
    for (const auto& [what, path] : silences) {
        SCOPED_TRACE(what);
        // Play on this computer that the cloud hasn't seen.
        Lines(fmt::format("given Money._money.Soft {}", ++coins));
        const std::string cloud = Cloud();
        if (path == "/api/refresh/")
            clock.Advance(AccountServices::AccessSeconds);
        server.web.Stall(path);
        const double seconds = SecondsToTheStartScene();
        EXPECT_LE(seconds, 10) << "a few seconds at the logo, and no more";
        ExpectPet(coins);

        int restarts = 0;
        const Subscription restarting = Solvex::Glimra::Boot::Instance->Restarted.Add(this, [&] { ++restarts; });
        server.web.Restore(path);
        LetTheServerAnswer();
        Wait(1);
        ExpectPet(coins);
        EXPECT_EQ(restarts, 0) << "a late answer starts nothing again";
        EXPECT_FALSE(Shows("PhoneClose") || Shows("HelloStart") || Shows("FailWindow/Sheet"));
        if (path.starts_with("/api/remoteconfig/")) {
            EXPECT_FALSE(Solvex::Glimra::PreloadService::Instance->IsPluginAwailable) << "a late switch is dropped";
        }
        Quit();
        EXPECT_EQ(Cloud(), cloud) << "a game that didn't begin on the download uploads nothing";

        // With the server well again, the play goes up.
        Boot();
        ExpectPet(coins);
        Quit();
        EXPECT_NE(Cloud(), cloud);
    }
}

// The whole game with the advertising servers as they ship: a player who is signed in gets popups on their schedule.
class PromotionBootTest : public AccountTest {
protected:
    PromotionBootTest() {
        wholeGame = true;
        OnEveryStart([this] {
            Platform::Content::Override("config/settings", promo.SettingsYaml());
            Platform::Net::HoldTimeForTransfers(0.3);
        });
    }

    // A parent who signed in and answered the ads' consent at an earlier start.
    void SignedInBefore() {
        ChangeComputer();
        Lines(
            "given TuttorialComplete true\n given MovieShown true\n given-pref Movie 1\n given Money._money.Soft 321\n"
            "given-device-pref AdsAgreement 1");
        Boot();
        SignIn();
        Quit();
    }

    std::string PictureOf(const std::string& name) {
        return Find(name)->GetComponent<Platform::Image>()->picture.Name();
    }

    Services::PromoServices promo{Services::Certificate(folder.path)};
};

// The popups' first fetch is a long chain of requests, which the start doesn't wait for: here its first request goes
// unanswered until the child is in the room.
TEST_F(PromotionBootTest, TheRoomDoesNotWaitForThePopupsWhichComeWholeOnTheirSchedule) {
    SignedInBefore();

    const std::string schedule = "/api/adsapp/popup-payed-configs/";
    promo.web.Stall(schedule);
    Boot();
    EXPECT_EQ(CountLogged(CutOff), 0) << "the start had nothing to give up on";
    EXPECT_FALSE(Shows("PopupLoading")) << "no loading bar of the popups over the room";
    Lines("expect state Money._money.Soft == 321");
    ASSERT_TRUE(CrossPromo::Program::PopupManager::Instance);
    EXPECT_FALSE(CrossPromo::Program::PopupManager::CanShowPopupPayedApp());

    // The first popup comes with its own pictures, the first wait after they are in.
    promo.web.Restore(schedule);
    EXPECT_FALSE(TryWaitUntil([&] { return Shows("Popup"); }, 25));
    WaitFor("Popup/LinkButton", 20);
    EXPECT_NE(PictureOf("Popup/LinkButton"), "promo/popup/play-green");
    EXPECT_NE(PictureOf("Popup/Backdrop"), "promo/popup/backdrop-day");
    EXPECT_FALSE(Shows("PopupLoading"));
}

// The popups' template is asked for before their scheduler starts. A server that says nothing there is given up on,
// and its loading bar goes with it rather than staying over the room.
TEST_F(PromotionBootTest, APopupServerThatIsGivenUpOnLeavesNoLoadingBarOverTheRoom) {
    SignedInBefore();

    const std::string template_ = "/api/adsapp/ftp-creds/";
    promo.web.Stall(template_);
    Restart();
    WaitUntil("the popups' bar at the logo", [&] { return Shows("PopupLoading"); });
    PastTheBoot();
    EXPECT_EQ(CountLogged(CutOff), 1);
    WaitUntil("the game", [&] { return !WhyUnreachable("HungerButton"); });
    EXPECT_FALSE(Shows("PopupLoading")) << "no loading bar of the popups over the room";
    promo.web.Restore(template_);
    Wait(70);
    EXPECT_FALSE(Shows("PopupLoading"));
}

}
