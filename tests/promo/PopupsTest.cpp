/*
 * Plays the promotional popups through their whole course: boot, timed or requested showing,
 * downloads and caching, carousel, and the ways in which the servers can fail. A test lays down
 * server answers and template overrides, starts the game and follows the screen with ComesAfter,
 * whose clock starts at each call, so the expected waits chain from one to the next. StartPaid
 * calls the boot by hand with a VIP flag, while the free edition boots without such a call.
 * Answers changed after a start reach only later requests, which the failing-carousel test relies
 * on.
 */
#include "platform/canvas/Image.h"
#include "platform/data/Files.h"
#include "platform/data/Preferences.h"
#include "promo/PromoTest.h"
#include "promo/crosspromo/Boot.h"
#include "promo/crosspromo/PopupManager.h"
#include "support/ReadFile.h"

using namespace CrossPromo::Program;
using Platform::AssetBundle;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

class PopupsTest : public PromoTest {
protected:
    // These waits, 5 s before the first popup and 8 s before a later one, are the numbers that the
    // tests below spell out in their expectations.
    PopupsTest() { Schedule(R"({"first_timer": 5, "regular_timer": 8, "carousel": false})"); }

    void Schedule(const std::string& json) {
        // The same answer is put at both addresses, so a schedule holds whichever of them the
        // started edition asks.
        services.Change("adsapp/popup-payed-configs", json);
        services.Change("adsapp/app-settings", json);
    }

    void StartPaid(bool vip, double seconds = 10) {
        Restart();
        RunToEnd(Boot::Instance->Construct(vip), seconds);
    }

    void StartFreeWithoutAds() {
        // Both changes come before Start, because Author's override is applied as the game starts.
        services.Change("adsapp/get-ads-sdk-settings", R"({"released_state": false})");
        Author("{CrossPromo: {CrossPromo.Program.Boot: {_freeApp: true}}}");
        Start();
    }

    // Closes that many popups, and gives the apps that they promoted.
    std::vector<std::string> Watch(int count) {
        std::vector<std::string> apps;
        while (std::ssize(apps) < count) {
            Tap(WaitFor("Popup/CloseButton"));
            // Closing leaves an event whose Value is the app's id. An entry is "name json", so the
            // cut at the first '{' leaves the JSON alone, and {"Value":"pond-band"} gives
            // pond-band. An entry without a brace would make substr throw.
            apps.push_back(
                Platform::Value::ParseJson(events.back().substr(events.back().find('{'))).At("Value").AsText());
        }
        return apps;
    }

    Platform::Picture PictureOf(const std::string& name) {
        return Find(name)->GetComponent<Platform::Image>()->picture;
    }
};

TEST_F(PopupsTest, AVipGetsPicturePopupsOnSchedule) {
    services.Change("remoteconfig/enabling-time", "1");
    services.Change("remoteconfig/closing-delay", "3");
    StartPaid(true);
    EXPECT_FALSE(Shows("PopupLoading"));
    // ComesAfter allows a quarter of a second either way, so 5 + 2 means between 6.75 and 7.25 s
    // after the boot ended. The next waits chain from the popup's coming: the link button after
    // 1.5 s, the close button 4 s after that, 5.5 s in all.
    EXPECT_TRUE(ComesAfter("Popup", 5 + 2));
    EXPECT_TRUE(WhyUnreachable("MoreGames"));
    EXPECT_TRUE(ComesAfter("Popup/LinkButton", 0.5 + 1));
    EXPECT_TRUE(ComesAfter("Popup/CloseButton", 1 + 3));
    Tap("Popup/CloseButton");

    // The schedule outlives its scene: in an empty one the next popup still comes 8 + 2 s after
    // the last was closed.
    Scenes::Load("Empty");
    EXPECT_TRUE(ComesAfter("Popup", 8 + 2));
    // This booth has no window manager, and the parental gate stands on its own.
    Tap(WaitFor("Popup/LinkButton"));
    EXPECT_THAT(record.urls, testing::IsEmpty());
    Lines("include common/gate-pass.play");
    EXPECT_THAT(record.urls, testing::ElementsAre("https://apps.example/pond-band?from=tofkin"));
    EXPECT_EQ(events.back(), R"(Popup redirect click {"Name":"Popup redirect click","Value":"pond-band","Count":2})");
    EXPECT_EQ(CountEvents("App run"), 1);
    EXPECT_EQ(CountEvents("Popup view"), 2);

    PopupManager::Instance->AccoundDeleted();
    // Thirty seconds are well over the 8 + 2 s of a round, so no popup by then means that the
    // schedule has ended.
    Wait(30);
    EXPECT_FALSE(Shows("Popup"));
    EXPECT_THAT(record.log, Each(Not(HasSubstr(services.ftp.password))));
}

TEST_F(PopupsTest, AHostCanHoldTheScheduleAndHearsOfEachPopup) {
    StartPaid(true);
    std::string heard;
    GamePause::GamePaused().Add(this, [&] { heard += "covered "; });
    GamePause::GameUnpaused().Add(this, [&] { heard += "free "; });
    PopupManager::SetPause(true);
    // The first wait runs out under the pause, so CanShowPopup is already true, yet nothing
    // appears. On release only the last 2 s are left, not 5 + 2.
    Wait(20);
    EXPECT_TRUE(PopupManager::Instance->CanShowPopup());
    PopupManager::SetPause(false);
    EXPECT_TRUE(ComesAfter("Popup", 2));
    Watch(1);
    EXPECT_FALSE(PopupManager::Instance->CanShowPopup());
    // One pair for the one popup: SetPause itself raises neither event.
    EXPECT_EQ(heard, "covered free ");
}

TEST_F(PopupsTest, OthersGetOneOnlyByAskingOutsideTheWaits) {
    StartPaid(false);
    for (const double wait : {5, 8}) {
        Tap("MoreGames");
        // A tap during the wait is dropped, not remembered: even 20 s past its end, 25 s and in
        // the second round 28 s, nothing has come. The next tap brings the popup at once.
        Wait(wait + 20);
        EXPECT_FALSE(Shows("Popup"));
        Tap("MoreGames");
        EXPECT_TRUE(ComesAfter("Popup", 0));
        Watch(1);
    }
}

TEST_F(PopupsTest, TheButtonShowsOnlyWhileATapCanBringAPopup) {
    OnEveryStart([] {
        Platform::Content::Override("scenes/Booth", "children: {Game: {children: {MoreGames: {PopupButtonListener: "
                                                    "{_hideWithoutPopups: true}}}}}");
    });
    StartPaid(false);
    EXPECT_FALSE(Shows("MoreGames"));
    EXPECT_TRUE(ComesAfter("MoreGames", 5));
    Tap("MoreGames");
    EXPECT_TRUE(ComesAfter("Popup", 0));
    EXPECT_FALSE(Shows("MoreGames"));
    Watch(1);
    EXPECT_TRUE(ComesAfter("MoreGames", 8));

    // Settings that don't come, and popups that are off.
    AllowError("popup-payed-configs fail");
    AllowError("Fail to getting payed settings");
    services.web.Script("/api/adsapp/popup-payed-configs/", {500, ""});
    StartPaid(false);
    Wait(20);
    EXPECT_FALSE(Shows("MoreGames"));
    // StartFreeWithoutAds calls Start, not Restart as StartPaid does, so the running game is ended
    // first.
    Lines("quit");
    StartFreeWithoutAds();
    Wait(20);
    EXPECT_FALSE(Shows("MoreGames"));
}

TEST_F(PopupsTest, AVideoPopupCanBeClosedWhenItEndsOrCantBePlayed) {
    services.Change("remoteconfig/view-presenter-type", R"("video")");
    services.Change("remoteconfig/caching", "false");
    StartPaid(true);
    for (int show = 0; show < 2; ++show) {
        WaitFor("Popup");
        EXPECT_TRUE(ComesAfter("Popup/LinkButton", 1 + 0.5));
        EXPECT_EQ(PictureOf("Poster/Picture").Size(), Vec2(432, 560));
        EXPECT_TRUE(ComesAfter("Popup/CloseButton", 4));
        Watch(1);
    }
    // With bytes that are no video, the player isn't held for the length of one: the close button
    // comes after 0.5 s instead of 1.5 + 4.
    services.ftp.Put("apps/rocket-hop.mp4", "no video");
    StartPaid(true);
    WaitFor("Popup");
    EXPECT_TRUE(ComesAfter("Popup/CloseButton", 0.5));
}

TEST_F(PopupsTest, TheCarouselShowsEveryAppInEachTurn) {
    Schedule(R"({"carousel": true, "carousel_count": 5, "regular_timer": 0})");
    StartPaid(true);
    const auto first = Watch(3);
    const auto second = Watch(3);
    EXPECT_THAT(first, testing::UnorderedElementsAre("pond-band", "rocket-hop", "snail-paints"));
    EXPECT_THAT(second, testing::UnorderedElementsAreArray(first));
    // If the first turn is A, B, C, the second may run B, C, A or C, B, A, but A has to come last.
    EXPECT_EQ(second.back(), first.front());
}

TEST_F(PopupsTest, CachedFilesAreNotDownloadedAgain) {
    Author("{CrossPromo: {CrossPromo.Program.Boot: {_useAssetBundles: false}}}");
    // The rows build on each other: the first start fills the cache, the second finds all three
    // files there, and the third downloads them again because caching is off.
    for (const auto& [caching, downloads] : {std::pair{"true", 3u}, {"true", 0u}, {"false", 3u}}) {
        services.Change("remoteconfig/caching", caching);
        StartPaid(true);
        // The boot doesn't wait for them: the popup shows once they are in.
        WaitFor("Popup/LinkButton");
        EXPECT_EQ(services.ftp.TakeDownloads().size(), downloads);
        EXPECT_TRUE(PictureOf("Poster/Picture"));
    }
}

// It would stand in the way of every save there, at every start.
TEST_F(PopupsTest, AFolderInPlaceOfACachedFileIsMovedAsideOnceAndTheFileIsKeptInItsPlace) {
    Author("{CrossPromo: {CrossPromo.Program.Boot: {_useAssetBundles: false}}}");
    const Services::TemporaryFolder folder("tofkin-cache");
    options.dataFolder = folder.path;
    const auto cached = folder.path / "files/pond-band.png";
    // The inner folder makes the obstacle non-empty and is the mark by which it is known again
    // after the move.
    std::filesystem::create_directories(cached / "kept");
    for (const size_t downloads : {3u, 0u}) {
        StartPaid(true);
        WaitFor("Popup/LinkButton");
        EXPECT_EQ(services.ftp.TakeDownloads().size(), downloads);
        EXPECT_TRUE(PictureOf("Poster/Picture"));
    }
    const std::string aside = "kept as " + cached.string() + ".unreadable";
    EXPECT_EQ(std::ranges::count_if(record.log, [&](auto& line) { return line.ends_with(aside); }), 1);
    EXPECT_TRUE(std::filesystem::is_directory(cached.string() + ".unreadable/kept"));
    EXPECT_TRUE(std::filesystem::is_regular_file(cached));
    // The temporary folder is a local and is destroyed before the fixture, so the game that keeps
    // its data there has to end first.
    Quit();
}

TEST_F(PopupsTest, MissingOptionalPicturesLeaveThoseOfTheTemplate) {
    remove(services.ftp.root / "apps/pond-band-button.png");
    StartPaid(true);
    WaitFor("Popup/LinkButton");
    EXPECT_EQ(PictureOf("Popup/LinkButton").Name(), "promo/popup/play-green");
    // Only the button's picture was removed, so the backdrop is the counter-check: it did change
    // from the template's.
    EXPECT_NE(PictureOf("Popup/Backdrop").Name(), "promo/popup/backdrop-day");
}

TEST_F(PopupsTest, AServedBundleReplacesTheTemplateUnlessSomethingIsWrongWithIt) {
    StartPaid(true);
    WaitFor("AssetBundle-PopupManager/Popup/Star");
    EXPECT_TRUE(is_empty(options.dataFolder / "files/Assets"));

    AllowError("#AssetsBundlesLoader# Fail");
    // The cases go from bytes that don't unpack, through bundles without popups.yaml or with YAML
    // that doesn't parse, to well-formed files whose content can't make the popups. The node's
    // name tells that the built-in template was used instead.
    const std::string hostile[] = {
        "not a bundle",
        AssetBundle::Pack({}),
        AssetBundle::Pack({{"other.yaml", "template: promo/popups"}}),
        AssetBundle::Pack({{"popups.yaml", "Canvas: {}"}}),
        AssetBundle::Pack({{"popups.yaml", "Canvas: {"}}),
        AssetBundle::Pack({{"popups.yaml", "template: bundle/popups"}}),
        AssetBundle::Pack({{"popups.yaml", "{template: promo/popups, BannerPlacer: {}}"}}),
        AssetBundle::Pack(
            {{"popups.yaml", "{template: promo/popups, ViewPresenterFactory: {_imageViewPresenter: promo/boot}}"}}),
    };
    for (const std::string& bundle : hostile) {
        services.ftp.Put(services.BundlePath, bundle);
        StartPaid(true);
        EXPECT_EQ(PopupManager::Instance->GetNode().Name(), "Default-PopupManager") << bundle;
    }
}

TEST_F(PopupsTest, HostilePathsNeverReachTheSave) {
    AllowError("#FileUtils#");
    Lines("given-device-pref Precious 7");
    // The server does hold a file of that name, so a path that got through would download it and
    // put {} in place of the save.
    services.ftp.Put("preferences.json", "{}");
    for (const char* path : {"../preferences.json", "..", ""}) {
        services.Change("adsapp/file-path", fmt::format(R"({{"file_path": "{}"}})", path));
        StartPaid(true);
        Kill();
        EXPECT_THAT(ReadFile(options.dataFolder / "preferences.json"), HasSubstr("Precious")) << path;
    }
}

TEST_F(PopupsTest, TheBootEndsWhicheverAnswerIsGarbled) {
    AllowError("The server's answer");
    for (const char* path : {"remoteconfig/closing-delay", "adsapp/ftp-creds/", "adsapp/file-path/",
                             "remoteconfig/caching", "adsapp/popup-payed-configs/", "adsapp/popup-payed-settings/"}) {
        // Status 200 makes this an answer that arrived but can't be read, which is handled apart
        // from a request that failed.
        services.web.Script(std::string("/api/") + path, {200, "<secret>"});
        StartPaid(true);
        EXPECT_TRUE(Boot::Instance->Constructed());
        EXPECT_FALSE(Shows("PopupLoading")) << path;
    }
    EXPECT_FALSE(PopupManager::Instance);
    EXPECT_THAT(record.log, Each(Not(HasSubstr("secret"))));
}

TEST_F(PopupsTest, ALoadingSceneWaitsForTheBootWhichWaitsForANetwork) {
    services.Change("adsapp/popup-payed-settings", R"({"vip_state": false})");
    Author("{CrossPromo: {PopupLoader: {_boot: ., _loadingImage: PopupLoading, _startSceneName: Empty}}}");
    Start();
    // The network goes after the start but before Construct, which is started without waiting for
    // its end because it can't finish yet.
    Platform::SystemInfo::Current().internetReachable = false;
    Boot::Instance->Construct(true).Start(this);
    Wait(10);
    EXPECT_FALSE(Scenes::Get("Empty"));
    Platform::SystemInfo::Current().internetReachable = true;
    WaitUntil(
        "the start scene", [] { return bool(Scenes::Get("Empty")); }, 4);
    EXPECT_THAT(record.log, Contains("#Boot# Popup plugin disabled"));
    EXPECT_FALSE(PopupManager::Instance);
}

TEST_F(PopupsTest, TheFreeEditionShowsAdsWhenItMayAndNoPopups) {
    Author("{CrossPromo: {CrossPromo.Program.Boot: {_freeApp: true}}}");
    Start();
    WaitFor("AdConsent");
    Lines("expect text Vendor \"https://tofkin.example/privacy\"\n tap Accept");
    WaitUntil("the boot", [] { return Boot::Instance->Constructed(); });
    EXPECT_EQ(Links::Privacy(), "https://tofkin.example/legal/privacy");
    EXPECT_TRUE(ComesAfter("AdInterstitial", 120));
    EXPECT_FALSE(PopupManager::Instance);
}

TEST_F(PopupsTest, TheFreeEditionBuildsOneSchedulerAndCopesWithAnEmptyCarousel) {
    Schedule(R"({"carousel": true, "carousel_count": 0})");
    StartFreeWithoutAds();
    // The free edition boots without this call, so Construct is asked a second time here; the
    // count below shows that no second scheduler came of it.
    RunToEnd(Boot::Instance->Construct(true));
    EXPECT_EQ(Scenes::FindComponents<PopupManager>().size(), 1u);
    Tap("MoreGames");
    // A tap that counted would bring the popup at once; it comes when the first wait of 5 s runs
    // out instead.
    EXPECT_TRUE(ComesAfter("Popup", 4.9));
    Watch(1);
    EXPECT_TRUE(ComesAfter("Popup", 8));
    EXPECT_THAT(Watch(2), Each("pond-band"));
}

TEST_F(PopupsTest, AFailingCarouselItemIsTriedThriceAndThenReplacedByTheFirstPopup) {
    AllowError("file-path");
    AllowError("Fail to getting file path");
    Schedule(R"({"carousel": true, "carousel_count": 1, "first_timer": 2})");
    StartFreeWithoutAds();
    // From the first popup's last download on, the server has only the list of apps.
    WaitUntil("the first popup", [&] { return exists(options.dataFolder / "files/pond-band-button.png"); });
    services.Change("adsapp/file-path", R"({"file_path": "[\"gone\"]"})");
    // The list must have arrived before the answer becomes null, or the list itself would fail
    // instead of the item in it.
    WaitUntil("the list", [&] { return std::ranges::count(record.log, R"(["gone"])") > 0; });
    services.Change("adsapp/file-path", "null");
    EXPECT_TRUE(Boot::Instance->Constructed()) << "the boot doesn't wait for the carousel";
    const auto failures = [&] {
        return std::ranges::count_if(record.log,
                                     [](auto& line) { return line.find("Fail to getting file path") != line.npos; });
    };
    // Two tries have failed by 59 s and the third by 61 s, which pins the last one to about a
    // minute after the list. After it the first popup's app is shown again.
    Wait(59);
    EXPECT_EQ(failures(), 2);
    Wait(2);
    EXPECT_EQ(failures(), 3);
    EXPECT_THAT(record.log, Contains(HasSubstr("Fail to getting file path: ProtocolError")).Times(3));
    EXPECT_THAT(Watch(2), Each("pond-band"));
}

}
