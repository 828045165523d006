/*
 * Declares a common page for one type of ad, three pages derived from it, a menu that opens them
 * and a component that starts the scene. The common page owns the buttons, the log and the
 * subscriptions. Each derived page fixes the ad type, implements the network's listener interface
 * for that type and writes what it hears to the log. The pages hear nothing until the menu's
 * Construct has run, which the initializer does once the network is up.
 */
#pragma once

#include "promo/ads/AdvertisementController.h"
#include "promo/ads/PreloadService.h"

namespace Platform {
class Button;
class CanvasGroup;
class Text;
}

// The scene AdTest, in which a developer loads, shows and destroys each type of ad by hand.
namespace RovunoGames::AdvertisementPlugin {

// The page of one type of ad: its buttons, and a list of what the network reported.
class AdvertisementView : public Component {
public:
    static void Describe(Fields<AdvertisementView>& fields);

    virtual void Show();
    // Also destroys the ad.
    virtual void Hide();
    // Fixed by the constructor; nothing changes it later.
    Ads::AdType GetAdType() const { return _adType; }

protected:
    // Protected, because a page only makes sense with the ad type that a derived class supplies.
    explicit AdvertisementView(Ads::AdType type) : _adType(type) {}

    // Starts a new subscription group, so an override calls this before it adds listeners of its
    // own.
    void OnEnable() override;
    // Until the view is disabled.
    void Listen(const Ref<Platform::Button>& button, Action action);
    // Shows the ad if one is loaded, and otherwise calls ShowNotLoadedADWarning. The reward page
    // overrides both to keep track of the reward that was asked for.
    virtual void ShowButtonClick();
    virtual void ShowNotLoadedADWarning() { AddLog("Ad is not loaded yet"); }
    // The configured unit id for this page's ad type.
    std::string GetPlacementName() const;
    void AddLog(const std::string& message);

private:
    void OnDisable() override { _listeners.Dispose(); }
    // Empties the log, then shows or hides the page and lets it take input or not.
    void SetOpen(bool open);
    void LoadButtonClick();
    void DestroyButtonClick();

    Ads::AdType _adType;
    std::shared_ptr<AdvertisingConfigs> _advertisingConfigs;
    Ref<Platform::CanvasGroup> _canvasGroup;
    Ref<Platform::Button> _loadAdButton;
    Ref<Platform::Button> _showAdButton;
    Ref<Platform::Button> _destroyAdButton;
    Ref<Platform::Button> _closeButton;
    // The text that AddLog appends to; it is emptied each time the page opens or closes.
    Ref<Platform::Text> _logger;
    // Filled through Listen and dropped in OnDisable; enabling the page starts a new group.
    Subscription _listeners;
};

// The plain case: the common buttons, plus a log line for each report about interstitials.
class InterstitialView : public AdvertisementView, public Ads::IInterstitialListener {
public:
    InterstitialView() : AdvertisementView(Ads::AdType::Interstitial) {}

    // Replaces the previous interstitial listener, as the network holds one per ad type.
    void Construct() { Ads::AdNetwork::Current().interstitialListener = this; }

private:
    // Private here, but the network can still call these overrides through the listener interface.
    void OnInterstitialLoaded() override { AddLog("OnInterstitialLoaded"); }
    void OnInterstitialLoadFailed(const std::string& error) override { AddLog("OnInterstitialLoadFailed: " + error); }
    void OnInterstitialShown() override { AddLog("OnInterstitialShown"); }
    void OnInterstitialShowFailed(const std::string& error) override { AddLog("OnInterstitialShowFailed: " + error); }
    void OnInterstitialClosed() override { AddLog("OnInterstitialClosed"); }
};

// Adds a second show button, so that one rewarded ad can be asked for as a soft or as a hard
// reward. The request is remembered in a flag until the network reports the reward.
class RewardView : public AdvertisementView, public Ads::IRewardedListener {
public:
    static void Describe(Fields<RewardView>& fields);
    RewardView() : AdvertisementView(Ads::AdType::Rewarded) {}

    void Construct() { Ads::AdNetwork::Current().rewardedListener = this; }

private:
    void OnEnable() override;
    void ShowButtonClick() override;
    // Raises the hard flag, then shows the ad through the base class and so past the override that
    // raises the soft one.
    void ShowHardReward();
    void ShowNotLoadedADWarning() override;

    void OnRewardedLoaded() override { AddLog("OnRewardedLoaded"); }
    void OnRewardedLoadFailed(const std::string& error) override { AddLog("OnRewardedLoadFailed: " + error); }
    void OnRewardedShown() override { AddLog("OnRewardedShown"); }
    void OnRewardedShowFailed(const std::string& error) override { AddLog("OnRewardedShowFailed: " + error); }
    void OnRewardedClosed() override { AddLog("OnRewardedClosed"); }
    void OnRewardedVideoStarted() override { AddLog("OnRewardedVideoStarted"); }
    void OnRewardedVideoCompleted() override { AddLog("OnRewardedVideoCompleted"); }
    // Logs the kind of reward whose flag is up and lowers that flag; with neither up it logs
    // nothing.
    void OnUserRewarded() override;

    Ref<Platform::Button> _hardRewardButton;
    bool _softRewarded = false;
    bool _hardRewarded = false;
};

// Adds controls for the banner's close button and position, a banner that loads and shows by
// itself, and a way back to the first scene. Changes go to the network's shared bannerSettings.
class BannerView : public AdvertisementView, public Ads::IBannerListener {
public:
    static void Describe(Fields<BannerView>& fields);
    BannerView() : AdvertisementView(Ads::AdType::Banner) {}

    void Construct();
    // After the auto button, this also loads and shows one banner.
    void Show() override;
    void Hide() override;

private:
    void OnEnable() override;
    // Copies the three settings below to the network and brings both button labels into line with
    // them; call it after changing any of them.
    void ApplySettings();
    void ChangeBunnerCloseButtonVisibility();
    void ChangeBunnerPosition();
    // Takes effect at the next Show, not at once.
    void EnableAutoHideOpenBanner() { _autoBanner = true; }
    void ReloadScene();
    // Waits until a banner can be loaded, loads it, waits until it is there, shows it and lowers
    // _autoBanner.
    Routine ShowAutomatically();

    void OnBannerLoaded() override { AddLog("OnBannerLoaded"); }
    void OnBannerLoadFailed(const std::string& error) override { AddLog("OnBannerLoadFailed: " + error); }
    void OnBannerShown() override { AddLog("OnBannerShown"); }
    void OnBannerShowFailed(const std::string& error) override { AddLog("OnBannerShowFailed: " + error); }
    void OnBannerClosed() override { AddLog("OnBannerClosed"); }
    void OnBannerImpression() override { AddLog("OnBannerImpression"); }

    Ref<Platform::Button> _showBannerButton;
    Ref<Platform::Text> _showBannerButtonLabel;
    Ref<Platform::Button> _changeBannerPositionButton;
    Ref<Platform::Text> _changeBannerPositionButtonLabel;
    Ref<Platform::Button> _autoBannerButton;
    Ref<Platform::Button> _reloadSceneButton;
    // Authored in the scene; the page passes it on and has no button for it.
    int _switchADTime = 10;
    // Of the banner's close button.
    bool _bannerVisibility = true;
    // True sends Bottom to the network, false sends Top.
    bool _bannerAtBottom = true;
    // Raised by the auto button; lowered once the banner was shown, or when closing the page stops
    // the routine.
    bool _autoBanner = false;
    // Guards against a second routine while one is running, and lets Hide stop it.
    RoutineHandle _bannerCoroutine;
};

// The menu that opens each page.
class ADSNavigationView : public Component {
public:
    static void Describe(Fields<ADSNavigationView>& fields);

    // Makes the pages the network's listeners.
    void Construct();

private:
    void OnEnable() override;
    void OnDisable() override { _listeners.Dispose(); }

    Ref<InterstitialView> _interstitialView;
    Ref<Platform::Button> _interstitialButton;
    Ref<RewardView> _rewardView;
    Ref<Platform::Button> _rewardButton;
    Ref<BannerView> _bannerView;
    Ref<Platform::Button> _bannerButton;
    Subscription _listeners;
};

// Starts the network, the consent flow and the settings request for the scene.
class AdNetworkInitializer : public Component {
public:
    static void Describe(Fields<AdNetworkInitializer>& fields);

private:
    void Start() override;
    // Takes its arguments by value: the routine runs on after Start has returned, and keeps its
    // own copies.
    Routine Construct(bool vip, int bundleId, DTO::AppData appData);

    std::shared_ptr<AdvertisingConfigs> _advertisingConfigs;
    UserConsentScreen _userConsentScreen;
    Ref<ADSNavigationView> _aDSNavigationView;
    Utility::Store _storeName = Utility::Store::AppStore;
    int _bundleId = 0;

    // Handed to _userConsentScreen in Construct, before consent is asked for.
    Ads::ConsentManager _consentManager;
    // Declared before the service that is built from it, and so destroyed after it.
    std::optional<Utility::AdvertisementAPI> _api;
    std::optional<Utility::PreloadService> _preloadService;
};

}
