/*
 * Drives the advertisement plugin through its boot, against simulated ad networks and scripted
 * server answers, and watches the windows, events and stored preferences that result. Most tests
 * store the consent, run the boot to its end and then use the controller that it leaves behind.
 * Others break a step on purpose, or boot without the server. Timing carries much of the meaning:
 * waits are chosen to fall just before or after the timers that the server hands out.
 */
#include "platform/data/Preferences.h"
#include "promo/PromoTest.h"
#include "promo/ads/AdvertisementBoot.h"
#include "promo/ads/AdvertisementController.h"
#include "promo/game/BannerPlacer.h"

using namespace RovunoGames::AdvertisementPlugin;
using Ads::AdNetwork;
using Ads::Operation;
using testing::Contains;
using testing::HasSubstr;
namespace Preferences = Platform::Preferences;

namespace {

// Holds back both kinds of ads until its flag falls. Lifting it notifies nobody, so an ad that
// returns afterwards shows that the blocker was asked again.
struct Blocker : Object, IBannerBlocker, IInterstitialBlocker {
    void RemoveRestriction() override { blocks = false; }
    bool BannerDisplayBlocked() const override { return blocks; }
    bool InterstitialDisplayBlocked() const override { return blocks; }
    bool blocks = true;
};

class AdsTest : public PromoTest {
protected:
    // The waits below rest on these: the first interstitial is due 10 seconds after its timer
    // starts, and the next 4 seconds after one is closed.
    AdsTest() { services.Change("adsapp/get-ads-sdk-settings", R"({"first_timer": 10, "regular_timer": 4})"); }

    static Routine Construct() {
        return Scenes::FindComponent<AdvertisementBoot>()->Construct(false, 1, "Google", "com.game", "Android",
                                                                     "https://privacy.example");
    }

    void StartAds() {
        Restart();
        // Stored before the boot runs, so that the consent window does not come up and hold up the
        // test.
        Preferences::SetInt("AdsAgreement", 1);
        RunToEnd(Construct());
    }

    void OpenRewardedAd() {
        // Showing is requested from within the preload's callback, so it can't come before the ad
        // is loaded. The outcome is a plus for a reward and a minus for a clip closed too early.
        ads->TryPreloadRewardAD(
            {this, [this] {
                 ads->ShowReward({this, [this] { outcomes += "+"; }}, {this, [this] { outcomes += "-"; }});
             }});
        WaitFor("AdRewarded");
    }

    // Refers to the static instance itself, so it follows the controller through restarts and is
    // empty when a boot leaves none.
    const Ref<AdvertisementController>& ads = AdvertisementController::Instance;
    std::string outcomes;
};

TEST_F(AdsTest, ConsentIsAskedOnce) {
    Start();
    RunToEnd(Construct());
    Lines("wait-for AdConsent\n expect text Vendor \"https://privacy.example\"");
    // The default of -1 tells a stored 0, asked but not yet answered, from a missing key.
    EXPECT_EQ(Preferences::GetInt("AdsAgreement", -1), 0);
    Tap("Accept");
    WaitGone("AdConsent");
    Restart();
    RunToEnd(Construct());
    Wait(1);
    EXPECT_FALSE(Shows("AdConsent"));
    EXPECT_EQ(Preferences::GetInt("AdsAgreement"), 1);
}

TEST_F(AdsTest, TheBannerFollowsScenesScreensAndBlockers) {
    StartAds();
    BannerPlacer::Instance->SetActiveBanner(true);
    EXPECT_GT(PlaceOf(WaitFor("AdBanner/Strip")).y, 900);

    BannerPlacer::Instance->UpdateBannerOnScene("GameScene");
    Wait(2);
    // In the game scene the strip moves to the opposite edge, and the button checked next must not
    // overlap it.
    EXPECT_LT(PlaceOf(WaitFor("AdBanner/Strip")).y, 60);
    EXPECT_GE(Play::Targets::ScreenRect(*Find("MoreGames")).min.y,
              Play::Targets::ScreenRect(*Find("AdBanner/Strip")).Max().y);
    Scenes::Load("Empty");
    Wait(1);
    EXPECT_TRUE(ads->BannerShown());

    Blocker window;
    ads->SuspendDisplayBanner(window);
    Wait(9);
    EXPECT_FALSE(Shows("AdBanner"));
    window.RemoveRestriction();
    EXPECT_TRUE(ComesAfter("AdBanner", 2));

    BannerPlacer::Instance->SetActiveBanner(false);
    Wait(7);
    EXPECT_FALSE(Shows("AdBanner"));
    BannerPlacer::Instance->SetActiveBanner(true);
    WaitFor("AdBanner");
    ads->ChangeSubscribeStatus(true);
    // A subscriber gets no banner even when it is asked for again.
    BannerPlacer::Instance->SetActiveBanner(true);
    Wait(3);
    EXPECT_FALSE(Shows("AdBanner"));
}

TEST_F(AdsTest, AFailedBannerIsTriedAgainUnlessItWasHidden) {
    StartAds();
    // Each round lets one load fail and then mends the network. Only a banner that is still wanted
    // may come from the retry, and two failures in all show that each round had just one.
    for (const bool wanted : {false, true}) {
        AdNetwork::Current().failing = {Operation::Load};
        BannerPlacer::Instance->SetActiveBanner(true);
        Wait(1);
        AdNetwork::Current().failing = {};
        BannerPlacer::Instance->SetActiveBanner(wanted);
        Wait(7);
        EXPECT_EQ(Shows("AdBanner"), wanted);
    }
    EXPECT_EQ(CountEvents(R"(Ad Failed {"AdsType":"Banner","Action":"Load"})"), 2);
}

TEST_F(AdsTest, InterstitialsKeepTheirTimerAndYieldToBlockers) {
    StartAds();
    ads->StartInterstitialTimer();
    // Six of the ten seconds pass before the subscription. It halts the timer and does not reset
    // it, so the ad comes 4 seconds after the subscription ends, despite the 20 in between.
    Wait(6);
    ads->ChangeSubscribeStatus(true);
    Wait(20);
    ads->ChangeSubscribeStatus(false);
    EXPECT_TRUE(ComesAfter("AdInterstitial", 4));
    EXPECT_TRUE(WhyUnreachable("MoreGames"));
    Tap("AdInterstitial/CloseButton");
    WaitGone("AdInterstitial");
    EXPECT_TRUE(ComesAfter("AdInterstitial", 4));

    Blocker window;
    ads->AddInterstitialBlocker(window);
    // Neither returning to the app nor the end of the 4 seconds may get past the blocker.
    Away(0);
    Wait(7);
    EXPECT_FALSE(Shows("AdInterstitial"));
    window.RemoveRestriction();
    EXPECT_TRUE(ComesAfter("AdInterstitial", 2));
}

TEST_F(AdsTest, InterstitialsOutlastFailures) {
    StartAds();
    AdNetwork::Current().failing = {Operation::Load};
    ads->StartInterstitialTimer();
    Wait(17);
    AdNetwork::Current().failing = {Operation::Show};
    Wait(4);
    AdNetwork::Current().failing = {};
    // Failed loads and a failed show must not end the cycle: after three failures within 21
    // seconds, the next attempt succeeds.
    EXPECT_TRUE(ComesAfter("AdInterstitial", 3.1));
    EXPECT_EQ(CountEvents("Ad Failed"), 3);
}

TEST_F(AdsTest, AVipGetsNoFurtherInterstitialWhateverWasUnderWay) {
    for (const std::string moment : {"loading", "failing to load", "showing"}) {
        StartAds();
        // Events of the previous round would otherwise satisfy the wait below at once.
        events.clear();
        if (moment == "failing to load")
            AdNetwork::Current().failing = {Operation::Load};
        ads->StartInterstitialTimer();
        WaitUntil(moment, [&] { return CountEvents(moment == "showing" ? "Ad Shown" : "Ad Show Requested") > 0; });
        ads->ChangeSubscribeStatus(true);
        if (moment == "showing")
            Tap("AdInterstitial/CloseButton");
        Wait(20);
        EXPECT_FALSE(Shows("AdInterstitial")) << moment;
        // The one request is that of the ad already under way; after the subscription no other may
        // follow, though 20 seconds would be enough for several.
        EXPECT_EQ(CountEvents("Ad Show Requested"), 1) << moment;
    }
}

TEST_F(AdsTest, OnlyAWholeClipIsRewardedAndTheLimitOutlivesTheRun) {
    // Changed before the boot, which is when the limit is read.
    services.Change("remoteconfig/reward-count", "1");
    StartAds();
    OpenRewardedAd();
    Tap("AdRewarded/CloseButton");
    WaitGone("AdRewarded");
    // A clip closed early does not use up the limit of one.
    EXPECT_TRUE(ads->CanShowReward());

    events.clear();
    OpenRewardedAd();
    WaitFor("AdRewarded/Finished");
    Tap("AdRewarded/CloseButton");
    WaitGone("AdRewarded");
    EXPECT_EQ(outcomes, "-+");
    // The events were cleared after the first clip, so this is the whole course of the second. The
    // reward comes before the closing.
    EXPECT_THAT(events,
                testing::ElementsAre(R"(Ad Loaded {"AdsType":"Reward"})", R"(Ad Show Requested {"AdsType":"Reward"})",
                                     R"(Ad Shown {"AdsType":"Reward","Action":"Show"})",
                                     R"(Ad Closed {"AdsType":"Reward","Cause":"Completed"})",
                                     R"(Ad Closed {"AdsType":"Reward","Cause":"UserRewarded"})",
                                     R"(Ad Closed {"AdsType":"Reward","Cause":"Closed"})"));
    // The count of rewards has to be stored by now, since the next run finds the limit reached.
    Kill();
    StartAds();
    EXPECT_FALSE(ads->CanShowReward());
    // Zero means no limit, not no rewards: one has been given already and another is still
    // allowed.
    services.Change("remoteconfig/reward-count", "0");
    StartAds();
    EXPECT_TRUE(ads->CanShowReward());
}

TEST_F(AdsTest, TheBootEndsWhateverTheServerAnswers) {
    AllowError("Fail to recieve remote");
    AllowError("#WebClient#");
    AllowError("The server's answer");
    services.web.Script("/api/remoteconfig/reward-available", {200, "{}"});
    services.web.Script("/api/remoteconfig/reward-count", {503, "<html>Bad gateway</html>"});
    StartAds();
    // Without readable reward settings the boot still ends, but no rewards are offered.
    EXPECT_FALSE(ads->CanShowReward());
    // Each is logged as what went wrong.
    EXPECT_THAT(record.log, Contains("error: Fail to recieve remote config 'reward-available': DataProcessingError"));
    EXPECT_THAT(record.log, Contains("error: Fail to recieve remote config 'reward-count': ProtocolError"));

    using Reply = Services::HttpsServer::Reply;
    // Without usable timers there is no controller at all, whether the server fails, sends
    // nothing, sends no JSON or sends text in place of a number.
    for (const Reply& reply : {Reply{500, ""}, {200, ""}, {200, "<html>"}, {200, R"({"first_timer": "soon"})"}}) {
        services.web.Script("/api/adsapp/get-ads-sdk-settings/", reply);
        StartAds();
        EXPECT_FALSE(ads) << reply.body;
    }
}

TEST_F(AdsTest, ABrokenNetworkLeavesNoControllerHoweverOftenTheBootIsAsked) {
    Start();
    AdNetwork::Current().failing = {Operation::Initialize};
    // A boot abandoned right after its start must not keep the later ones from ending.
    Construct().Start(this).Stop();
    RunToEnd(Construct());
    RunToEnd(Construct());
    // Available does not mean usable: the plugin still reports true here although there is no
    // controller.
    EXPECT_TRUE(Scenes::FindComponent<AdvertisementBoot>()->IsPluginAvailable());
    EXPECT_FALSE(ads);
    EXPECT_EQ(services.web.Calls().size(), 3u);
    EXPECT_THAT(record.log, Contains(HasSubstr("Plugin available = True, breaked = True")));
}

TEST_F(AdsTest, RequestsBeforeTheNetworkIsReadyAreIgnoredButVipIsKept) {
    Start();
    Construct().Start(this);
    WaitUntil("the controller", [&] { return bool(ads); });
    // The test proves something only while the network is still starting.
    ASSERT_FALSE(ads->Initialized);
    ads->ShowBanner(PlaceOnScreen::TopCenter);
    ads->HideBanner();
    ads->StartInterstitialTimer();
    ads->ChangeSubscribeStatus(true);
    Wait(1);
    // The network is ready by now, so it is the subscription made earlier that keeps these
    // requests from loading anything. The 15 seconds outlast the first timer of 10.
    ads->ShowBanner(PlaceOnScreen::TopCenter);
    ads->StartInterstitialTimer();
    Wait(15);
    EXPECT_EQ(CountEvents("Ad Loaded"), 0);
}

TEST_F(AdsTest, TheSelfStartWaitsForANetworkAndForConsent) {
    AllowError("NO CONNECTION");
    Start();
    Platform::SystemInfo::Current().internetReachable = false;
    const RoutineHandle starting = Scenes::FindComponent<AdvertisementSelfStart>()->Construct().Start(this);
    WaitFor("NoConnection/Panel");
    Platform::SystemInfo::Current().internetReachable = true;
    Wait(3);
    // Still running, since it now waits for the answer to the consent window.
    EXPECT_TRUE(starting);
    Tap("Decline");
    // The self-start calls no server, so the 10 seconds set there don't apply, and the first
    // interstitial comes after 120. Declining consent does not prevent it.
    EXPECT_TRUE(ComesAfter("AdInterstitial", 120));
    EXPECT_FALSE(ads->CanShowReward());
    EXPECT_TRUE(services.web.Calls().empty());
}

TEST_F(AdsTest, TheSelfStartGoesOnWhenConsentFails) {
    for (const Operation failure : {Operation::LoadConsent, Operation::ShowConsent}) {
        Restart();
        AdNetwork::Current().failing = {failure};
        RunToEnd(Scenes::FindComponent<AdvertisementSelfStart>()->Construct());
        EXPECT_FALSE(ads->PolicyAccepted());
        // So the window is asked for again at the next start.
        EXPECT_FALSE(Preferences::HasKey("AdsAgreement"));
    }
}

TEST_F(AdsTest, OnItsOwnTheSelfStartLoadsTheGameAfterConsent) {
    // Written before the start, so that the component is in the scene when it loads and begins
    // without being called.
    Author("{AdvertisementSelfStart: {AdvertisementPlugin.SceneLoader: {_startSceneName: Empty},"
           " AdvertisementSelfStart: {_selfStart: true, _sceneLoader: .}}}");
    Start();
    Wait(1);
    // The game has to wait for the answer, not just for the boot.
    EXPECT_FALSE(Scenes::Get("Empty"));
    Tap("Accept");
    WaitUntil("the game", [] { return bool(Scenes::Get("Empty")); });
    EXPECT_TRUE(ads);
}

TEST_F(AdsTest, ScenesAreNumberedFromTheFirstOne) {
    Start();
    for (const auto& [number, name] : {std::pair{1, "AdTest"}, {0, "Booth"}}) {
        const auto load = SceneLoader::LoadScene(number);
        // Loading takes several frames, so the scene is looked up once the operation is done.
        WaitUntil("the load", [&] { return load->isDone; });
        EXPECT_TRUE(Scenes::Get(name)) << name;
    }
    EXPECT_THROW(SceneLoader::LoadScene(-1), std::out_of_range);
}

TEST_F(AdsTest, TheTestSceneWorksEachTypeByHand) {
    // Show is tapped before Load on purpose, which gives the first line of the sheet. The rest
    // must follow in the order in which the network reports it.
    Lines(R"(given-setting app.firstScene AdTest
             start
             tap Accept
             tap Menu/Reward
             tap RewardPage/Show
             tap RewardPage/Load
             tap Hard
             wait-for Finished
             tap AdRewarded/CloseButton
             wait 0.1)");
    EXPECT_THAT(Play::Targets::TextsOf(*Find("RewardPage/Sheet")),
                Contains("\nAd is not loaded yet\nAd start to load.\nOnRewardedLoaded\nOnRewardedShown"
                         "\nOnRewardedVideoStarted\nOnRewardedVideoCompleted\nOnUserRewarded with hard reward"
                         "\nOnRewardedClosed"));
    Lines(R"(tap RewardPage/Close
             tap Menu/Banner
             tap Position
             tap Auto
             tap BannerPage/Close
             tap Menu/Banner)");
    EXPECT_GT(PlaceOf(WaitFor("AdBanner/Strip")).y, 900);
    Tap("AdBanner/Strip/CloseButton");
    WaitGone("AdBanner");
}

}
