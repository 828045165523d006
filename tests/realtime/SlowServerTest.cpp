#include "account/AccountTest.h"
#include "account/boot/Boot.h"
#include "platform/canvas/Image.h"
#include "platform/net/Net.h"

namespace {

using Services::HttpsServer;

constexpr const char* CutOff = "The servers have not answered in time";

// The whole game in a real window, as a player has it: a frame lasts as long as it does, and no transfer holds it, so a
// server's answer takes the time that it takes. The account and advertising servers answer at the pace that a test
// sets; the advertising ones want neither ads nor popups.
class SlowServerTest : public AccountTest {
protected:
    SlowServerTest() {
        wholeGame = true;
        options.window = true;
        promo.Change("adsapp/get-ads-sdk-settings", R"({"released_state": false})");
        promo.Change("adsapp/popup-payed-settings", R"({"released_state": false})");
        OnEveryStart([this] { Platform::Content::Override("config/settings", promo.SettingsYaml()); });
        for (const char* late :
             {"Fail to recieve remote config", "CloudSave -> fail to load", "[SheetRemoteConfigs] Fail to load file"})
            AllowError(late);
    }

    // Each answer of both comes that long after its request, or `drip` bytes at a time, or never.
    void Pace(double seconds, size_t drip = 0, bool silent = false) {
        for (HttpsServer* web : {&server.web, &promo.web}) {
            web->Delay(seconds);
            web->Drip(drip);
            if (silent)
                web->Stall("*");
            else
                web->Restore("*");
        }
    }

    // A returning player, signed in, whose local record is in step with the cloud, and whose parent answered the ads'
    // consent at an earlier start.
    void SignedIn() {
        ChangeComputer();
        Lines(
            "given TuttorialComplete true\n given MovieShown true\n given-pref Movie 1\n given Money._money.Soft 500\n"
            "given-device-pref AdsAgreement 1");
        Boot();
        SignIn();
        Quit();
    }

    // Game seconds, which pass as a player's do, from the start to the playroom. The greeting and the Fail window are
    // closed as soon as they show, as a parent would; failWindows counts the second. Each frame's length on the wall
    // clock goes to the given function too.
    double SecondsToTheRoom(const std::function<void(double)>& eachFrame = {}, double most = 90) {
        const DateTime started = clock.now;
        Start();
        auto lastFrame = std::chrono::steady_clock::now();
        longestFrame = 0;
        WaitUntil(
            "the playroom",
            [&] {
                const auto now = std::chrono::steady_clock::now();
                const double frame = std::chrono::duration<double>(now - lastFrame).count();
                longestFrame = std::max(longestFrame, frame);
                lastFrame = now;
                if (eachFrame)
                    eachFrame(frame);
                if (Shows("HelloStart"))
                    Tap("HelloStart");
                if (Shows("FailWindow/Sheet/Dismiss")) {
                    ++failWindows;
                    Tap("FailWindow/Sheet/Dismiss");
                }
                return !WhyUnreachable("HungerButton");
            },
            most);
        return static_cast<double>(clock.now.ticks - started.ticks) / TimeSpan::TicksPerSecond;
    }

    void ExpectPet(int coins) { Lines(fmt::format("expect state Money._money.Soft == {}", coins)); }

    Services::PromoServices promo{Services::Certificate(folder.path)};
    int failWindows = 0;
    // The wall seconds of the longest frame on the way to the room: while it lasts the window stands still.
    double longestFrame = 0;
};

TEST_F(SlowServerTest, AServerThatAnswersIsWaitedForHoweverSlowlyAndThePlayGoesUp) {
    SignedIn();
    int coins = 500;
    for (const double seconds : {0.0, 0.6, 1.5}) {
        SCOPED_TRACE(fmt::format("{} s an answer", seconds));
        // Play on this computer that the cloud hasn't seen.
        Lines(fmt::format("given Money._money.Soft {}", ++coins));
        const std::string cloud = Cloud();
        Pace(seconds);
        const double took = SecondsToTheRoom();
        fmt::print("To the playroom at {} s an answer: {:.1f} s\n", seconds, took);
        EXPECT_EQ(CountLogged(CutOff), 0);
        EXPECT_EQ(failWindows, 0);
        ExpectPet(coins);
        // The game began on the download, so its record goes up.
        EXPECT_TRUE(TryWaitUntil([&] { return Cloud() != cloud; }, 10)) << "the play reaches the cloud";
        Pace(0);
        Quit();
    }
}

// As over a weak connection: each answer comes in steps of a few kilobytes, and the cloud copy takes longer than a
// server may stay silent.
TEST_F(SlowServerTest, ACloudCopyThatComesSlowlyButSteadilyIsWaitedFor) {
    SignedIn();
    Lines("given Money._money.Soft 501");
    const std::string cloud = Cloud();
    const size_t step = cloud.size() / 12 + 1;
    ASSERT_GT(12 * HttpsServer::DripSeconds, Solvex::Glimra::Boot::SilenceSeconds);
    ASSERT_GT(static_cast<double>(step) / HttpsServer::DripSeconds * Solvex::Glimra::Boot::SilenceSeconds,
              4.0 * Platform::Net::PendingTransfer::MovingBytes);
    Pace(0, step);
    const double took = SecondsToTheRoom();
    fmt::print("To the playroom with answers of {} bytes every {} s: {:.1f} s\n", step, HttpsServer::DripSeconds, took);
    EXPECT_EQ(CountLogged(CutOff), 0);
    EXPECT_EQ(failWindows, 0);
    ExpectPet(501);
    EXPECT_TRUE(TryWaitUntil([&] { return Cloud() != cloud; }, 10)) << "the play reaches the cloud";
}

TEST_F(SlowServerTest, AServerThatIsSilentOrDripsLetsTheChildPlayWithinSeconds) {
    SignedIn();
    int coins = 500;
    for (const bool drip : {false, true}) {
        SCOPED_TRACE(drip ? "dripping" : "silent");
        Lines(fmt::format("given Money._money.Soft {}", ++coins));
        const std::string cloud = Cloud();
        Pace(0, drip ? 1 : 0, !drip);
        const double took = SecondsToTheRoom();
        fmt::print("To the playroom with a server that {}: {:.1f} s\n", drip ? "drips" : "is silent", took);
        EXPECT_LE(took, 12);
        ExpectPet(coins);
        Pace(0);
        Quit();
        EXPECT_EQ(Cloud(), cloud) << "a game that didn't begin on the download uploads nothing";
    }
}

// A parent signs in from the settings. A server that takes the code and never answers leaves it unchecked once the
// request has run out of time, as a player waits for it, and says nothing of a wrong code. Over a slow network a code
// is waited for: a wrong one is called wrong, and the right one signs in.
TEST_F(SlowServerTest, ACodeThatTheServerNeverAnswersIsNotCalledWrongAndASlowAnswerCounts) {
    ChangeComputer();
    Lines(
        "given TuttorialComplete true\n given MovieShown true\n given-pref Movie 1\n given-device-pref AdsAgreement 1");
    Boot();
    Lines("tap SettingsButton\n tap SignInButton\n wait-for PhoneClose");
    RequestCode();
    WaitFor("CodeBack", 10);
    const auto secondsSince = [this](DateTime moment) {
        return static_cast<double>(clock.now.ticks - moment.ticks) / TimeSpan::TicksPerSecond;
    };
    const auto type = [this](const char* code) {
        for (const char* digit = code; *digit; ++digit)
            Lines(fmt::format("tap Key{}", *digit));
    };

    Pace(0, 0, true);
    DateTime sent = clock.now;
    type("0427");
    WaitUntil(
        "the time-out", [&] { return Shows("UncheckedCode") || Shows("WrongCodeTop") || Shows("WrongCodeBottom"); },
        90);
    const double silent = secondsSince(sent);
    fmt::print("A code that the server never answers is told of after {:.1f} s\n", silent);
    EXPECT_TRUE(Shows("UncheckedCode"));
    EXPECT_FALSE(Shows("WrongCodeTop") || Shows("WrongCodeBottom"));
    EXPECT_NEAR(silent, Web::HttpBase::TimeOut, 3);

    // The server took that code all the same, so the parent has another sent.
    Pace(1.5);
    Lines("wait-for Resend 30\n tap Resend\n wait-for ResendCountdown 10");
    sent = clock.now;
    type("1111");
    WaitFor("WrongCodeTop", 10);
    fmt::print("A wrong code 1.5 s an answer: {:.1f} s\n", secondsSince(sent));
    EXPECT_FALSE(Shows("UncheckedCode"));
    sent = clock.now;
    type("0427");
    WaitFor("HelloStart", 20);
    fmt::print("The right code 1.5 s an answer, to the greeting: {:.1f} s\n", secondsSince(sent));
    EXPECT_TRUE(Session::IsSignedIn());
}

// The advertising servers as they ship, which give a player who is signed in popups, with their long first fetch. The
// cloud copy comes from another computer, so only a start that loads it has its pet.
TEST_F(SlowServerTest, WithPopupsTheRoomWaitsForTheCloudAndTheyComeAfterwardsOnTheirSchedule) {
    promo.Change("adsapp/get-ads-sdk-settings", R"({"released_state": true})");
    promo.Change("adsapp/popup-payed-settings", R"({"released_state": true})");
    Lines("given-setting debug.showButton true");
    SignedIn();
    const auto here = options.dataFolder;
    options.dataFolder = folder.path / "elsewhere";
    Lines(
        "given TuttorialComplete true\n given MovieShown true\n given-pref Movie 1\n given-device-pref AdsAgreement 1");
    Boot();
    SignIn();
    ExpectPet(500);
    Lines("wait 1.1\n tap DebugButton\n tap Soft100\n back\n wait-gone DebugPanel 1");
    Quit();

    options.dataFolder = here;
    Pace(0.6);
    const double took = SecondsToTheRoom();
    fmt::print("To the playroom at 0.6 s an answer, with popups: {:.1f} s\n", took);
    EXPECT_EQ(CountLogged(CutOff), 0);
    EXPECT_EQ(failWindows, 0);
    ExpectPet(600);
    EXPECT_TRUE(WhyHidden("PopupLoading")) << "no loading bar of the popups over the room";

    // The first popup, whole, once its files are in and its first wait is over.
    WaitFor("Popup/LinkButton", 60);
    EXPECT_NE(Find("Popup/LinkButton")->GetComponent<Platform::Image>()->picture.Name(), "promo/popup/play-green");
    EXPECT_NE(Find("Popup/Backdrop")->GetComponent<Platform::Image>()->picture.Name(), "promo/popup/backdrop-day");
}

// The popup template's catalog and its bundle are fetched while the game waits, one after the other. Together they hold
// the window no longer than one of them may: over a slow network, and where the bundle's server is silent.
TEST_F(SlowServerTest, WithPopupsTheStartHoldsTheWindowForOneWaitAtMost) {
    SignedIn();
    promo.Change("adsapp/get-ads-sdk-settings", R"({"released_state": true})");
    promo.Change("adsapp/popup-payed-settings", R"({"released_state": true})");
    AllowError("#AssetsBundlesLoader#");
    Services::SilentPort silent;
    for (const bool silentBundle : {false, true}) {
        SCOPED_TRACE(silentBundle ? "the bundle's server is silent" : "every byte late");
        Forget();
        promo.SlowFtp(0.3);
        if (silentBundle)
            promo.ftp.Put("AssetsBundles/Android/catalog_1_1.json",
                          fmt::format(R"({{"m_InternalIds": ["popups", "http://{}/{}"]}})", silent.Host(),
                                      Services::PromoServices::BundlePath));
        const double took = SecondsToTheRoom();
        fmt::print(
            "With popups over FTP 0.3 s slow each way{}: the playroom at {:.1f} s, the window held for {:.1f} s\n",
            silentBundle ? ", the bundle's server silent" : "", took, longestFrame);
        EXPECT_EQ(CountLogged(CutOff), 0);
        EXPECT_EQ(failWindows, 0);
        EXPECT_LT(longestFrame, Platform::Net::FtpBlockingSeconds + 1);
        EXPECT_EQ(CountLogged("Default-PopupManager Instantiated"), 1) << "the shipped template serves";
        Quit();
    }
}

// The popup template's catalog and bundle hold the window for their five seconds while a cloud copy is still coming,
// slowly but steadily. The account server went on sending all that time, so the start waits for it.
TEST_F(SlowServerTest, ACloudCopyStillComingWhileThePopupsHoldTheWindowIsWaitedFor) {
    SignedIn();
    // A cloud copy long enough that its download is under way whenever the template is fetched, in pieces well above
    // what counts as moving.
    Lines(fmt::format("given-pref Padding {}", std::string(30'000, 'x')));
    Boot();
    Quit();
    promo.Change("adsapp/get-ads-sdk-settings", R"({"released_state": true})");
    promo.Change("adsapp/popup-payed-settings", R"({"released_state": true})");
    AllowError("#AssetsBundlesLoader#");
    promo.SlowFtp(0.3);
    Lines("given Money._money.Soft 501");
    const std::string cloud = Cloud();
    ASSERT_GT(cloud.size(), 30'000u);
    const size_t step = cloud.size() / 40 + 1;
    ASSERT_GT(step, 2 * Platform::Net::PendingTransfer::MovingBytes);
    server.web.Drip(step);
    // Whether a download from the account server was under way on both sides of the longest frame.
    const std::string account = server.web.Host();
    const auto accountPending = [&] {
        return std::ranges::any_of(
            Platform::Net::PendingTransfers(),
            [&](const Platform::Net::PendingTransfer& transfer) { return transfer.server == account; });
    };
    bool pendingBefore = false;
    bool heldWhileComing = false;
    double heldFor = 0;
    const double took = SecondsToTheRoom(
        [&](double frame) {
            const bool pending = accountPending();
            if (frame > heldFor) {
                heldFor = frame;
                heldWhileComing = pendingBefore && pending;
            }
            pendingBefore = pending;
        },
        120);
    fmt::print("A cloud copy of {} bytes, {} every {} s, with popups over FTP 0.3 s slow each way: the playroom at "
               "{:.1f} s, the window held for {:.1f} s{}\n",
               cloud.size(), step, HttpsServer::DripSeconds, took, heldFor,
               heldWhileComing ? " while the cloud copy came" : "");
    ASSERT_GT(heldFor, Solvex::Glimra::Boot::SilenceSeconds) << "a frame held longer than a server may be silent";
    ASSERT_TRUE(heldWhileComing) << "the cloud copy was still coming on both sides of it";
    EXPECT_EQ(CountLogged(CutOff), 0);
    EXPECT_EQ(failWindows, 0);
    ExpectPet(501);
    EXPECT_TRUE(TryWaitUntil([&] { return Cloud() != cloud; }, 10)) << "the play reaches the cloud";
}

// Over a network that passes every byte a second and a half late, each reply of the FTP server comes well within the
// silence allowed, but a popup's file and pictures, each after a login and several commands, take far longer.
TEST_F(SlowServerTest, WithPopupsOverASlowNetworkTheirFilesComeAllTheSame) {
    // Before popups are on, so that none of their files is kept yet.
    SignedIn();
    promo.Change("adsapp/get-ads-sdk-settings", R"({"released_state": true})");
    promo.Change("adsapp/popup-payed-settings", R"({"released_state": true})");
    promo.SlowFtp(1.5);
    const DateTime started = clock.now;
    const auto wall = std::chrono::steady_clock::now();
    const double took = SecondsToTheRoom();
    EXPECT_EQ(CountLogged(CutOff), 0);
    WaitFor("Popup/LinkButton", 240);
    const double popup = static_cast<double>(clock.now.ticks - started.ticks) / TimeSpan::TicksPerSecond;
    const double walled = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
    fmt::print("With popups over FTP 1.5 s slow each way: the playroom at {:.1f} s, the window held for {:.1f} s, "
               "the first popup at {:.1f} s, {:.1f} s on the wall\n",
               took, longestFrame, popup, walled);
    EXPECT_NE(Find("Popup/LinkButton")->GetComponent<Platform::Image>()->picture.Name(), "promo/popup/play-green");
    EXPECT_NE(Find("Popup/Backdrop")->GetComponent<Platform::Image>()->picture.Name(), "promo/popup/backdrop-day");
}

}
