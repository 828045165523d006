#pragma once

#include "platform/net/AdNetwork.h"
#include "promo/ads/AdvertisingConfigs.h"

// One handler for each type of ad. All their waits are in scaled game time.
namespace RovunoGames::AdvertisementPlugin {

namespace Ads = Platform::Ads;

// The network's operations, for one type of ad and its placement.
class AdvertisementHandler : public Object {
public:
    Ads::AdType GetAdType() const { return _adType; }
    const std::string& GetPlacementName() const { return _placementName; }

protected:
    static constexpr float RetryLoadAdDelay = 1;
    static constexpr float CheckBlockedDelay = 5;
    static constexpr float ReloadDelay = 5;

    AdvertisementHandler(Ads::AdType type, std::string placementName)
        : _adType(type), _placementName(std::move(placementName)) {}

    bool CanLoadAd() const { return Ads::AdNetwork::Current().CanLoad(_adType); }
    void LoadAd() const { Ads::AdNetwork::Current().Load(_adType, _placementName); }
    bool AdIsLoaded() const { return Ads::AdNetwork::Current().IsLoaded(_adType); }
    void ShowAd() const { Ads::AdNetwork::Current().Show(_adType); }
    virtual void DestroyAd() { Ads::AdNetwork::Current().Destroy(_adType); }
    Routine LoadWhenPossible() const;

private:
    Ads::AdType _adType;
    std::string _placementName;
};

// Keeps one banner at the top or bottom of the screen, except while the game or a blocker forbids it.
class BannerHandler : public AdvertisementHandler, public Ads::IBannerListener {
public:
    BannerHandler(const AdvertisingConfigs& advertisingConfigs, ICoroutine& coroutine, int switchADTime,
                  bool bannerCloseButtonVisibility, PlaceOnScreen bannerPlace, bool vip);

    void Show(PlaceOnScreen placeOnScreen);
    void Hide();
    // A banner that is up comes back once every blocker lets go. With none up, banners stay off until a Show at
    // another place, or a Hide and a Show.
    void SuspendBanner(Ref<IBannerBlocker> adBlocker);
    void ChangeSubscribeStatus(bool vip);
    void Dispose() { DropAd(); }

    bool BannerShown() const { return _bannerShown; }
    Ads::BannerPosition DeterminePosition() const;

    Event<> BannerDisplayed;
    Event<> BannerHided;

private:
    void SetBannerSettings() const;
    void DestroyAd() override;
    void DropAd();
    bool IsBlocked() const;
    bool CannotShow() const { return IsBlocked() || _bannerHidden || _bannerSuspended; }
    Routine OutwaitBlockers();
    Routine DisplayBanner();
    Routine WaitDisplayPermission();
    Routine ReloadAd();

    void OnBannerLoaded() override;
    void OnBannerLoadFailed(const std::string& error) override;
    void OnBannerShown() override;
    void OnBannerShowFailed(const std::string& error) override;
    void OnBannerClosed() override;
    void OnBannerImpression() override;

    ICoroutine& _coroutine;
    // Seconds after which the network swaps the banner's picture.
    int _switchADTime;
    bool _bannerCloseButtonVisibility;
    PlaceOnScreen _placeOnScreen;
    bool _vip;
    bool _bannerShown = false;
    bool _bannerSuspended = false;
    bool _bannerHidden = false;
    std::vector<Ref<IBannerBlocker>> _adBlockers;
    RoutineHandle _checkBannerBlockCoroutine;
    RoutineHandle _displayBannerCoroutine;
    RoutineHandle _reloadCoroutine;
};

// Loads an interstitial, for as long as it takes, and shows it once no blocker objects.
class InterstitialHandler : public AdvertisementHandler, public Ads::IInterstitialListener {
public:
    InterstitialHandler(const AdvertisingConfigs& advertisingConfigs, ICoroutine& coroutine);

    void Show(Action interstitialCloseAction = {});
    // Holds back the next interstitial only.
    void AddBlocker(Ref<IInterstitialBlocker> adBlocker) { _adBlockers.push_back(std::move(adBlocker)); }
    // Gives up the one that is on its way. One on screen stays.
    void DropAd();
    // Coming back to the app ends an interstitial on screen.
    void ChangeFocusState(bool focus);
    void Dispose() { DropAd(); }

    // Also after one that failed to show.
    Event<> InterstitialClosed;

private:
    Routine PreloadAd();
    Routine DisplayAd();
    Routine ReloadAd();
    void ReportClosure();

    void OnInterstitialLoaded() override;
    void OnInterstitialLoadFailed(const std::string& error) override;
    void OnInterstitialShown() override;
    void OnInterstitialShowFailed(const std::string& error) override;
    void OnInterstitialClosed() override;

    ICoroutine& _coroutine;
    RoutineHandle _preloadCoroutine;
    RoutineHandle _reloadCoroutine;
    RoutineHandle _showCoroutine;
    Action _interstitialCloseAction;
    std::vector<Ref<IInterstitialBlocker>> _adBlockers;
    bool _adShown = false;
    // From DropAd to the next Show: a load that was already under way leads to nothing.
    bool _dropped = false;
};

// Loads and shows rewarded ads, and counts the rewards of the whole installation against the limit.
class RewardHandler : public AdvertisementHandler, public Ads::IRewardedListener {
public:
    static constexpr const char* ViewedAds = "ViewedAds";

    RewardHandler(const AdvertisingConfigs& advertisingConfigs, const RewardSettings& rewardSettings);

    bool CanShow() const;
    // The action runs once an ad is loaded. When the network can't load now, it is forgotten.
    void LoadAD(Action preRewardAction);
    // Doesn't look at the limit. Without a loaded ad neither action runs.
    void Show(Action rewardSuccessAction, Action rewardFailureAction);
    // Coming back to the app ends an ad on screen.
    void ChangeFocusState(bool focus);
    void Dispose() { DestroyAd(); }

private:
    void ApplyReward();
    void CancelReward();
    void DropRewardActions();

    void OnRewardedLoaded() override;
    void OnRewardedLoadFailed(const std::string& error) override;
    void OnRewardedShown() override;
    void OnRewardedShowFailed(const std::string& error) override;
    void OnRewardedClosed() override;
    void OnRewardedVideoStarted() override {}
    void OnRewardedVideoCompleted() override;
    void OnUserRewarded() override;

    bool _canShowRewards;
    int _rewardsMaxCount;
    int _rewardsCount;
    bool _rewardReceived = false;
    bool _adShown = false;
    Action _preRewardAction;
    Action _rewardSuccessAction;
    Action _rewardFailureAction;
};

}
