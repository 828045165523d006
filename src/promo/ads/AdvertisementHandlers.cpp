/*
 * Drives banner, interstitial and rewarded ads through one shared ad network: each handler
 * registers itself as a listener, requests loads and shows, and learns the outcome from callbacks.
 * Banners and interstitials wait in routines until the network accepts a load and blockers let go,
 * and a failed load is retried through Show after ReloadDelay. A banner's routine polls for the
 * loaded ad, while an interstitial's display starts from its loaded callback. Rewarded ads use no
 * routine: LoadAD comes first, Show second, and the callbacks settle which stored action runs.
 */
#include "promo/ads/AdvertisementHandlers.h"

#include "platform/data/Preferences.h"
#include "promo/ads/AdvertisementAnalyticsService.h"

#include <algorithm>

namespace RovunoGames::AdvertisementPlugin {

namespace Report = AdvertisementAnalyticsService;
using Report::AdsType;

// Ends once the load has been requested, not once the ad has arrived. The first check comes before
// any wait, so a ready network gets the request at once.
Routine AdvertisementHandler::LoadWhenPossible() const {
    while (!CanLoadAd())
        co_await Wait::Seconds(RetryLoadAdDelay);
    LoadAd();
}

BannerHandler::BannerHandler(const AdvertisingConfigs& advertisingConfigs, ICoroutine& coroutine, int switchADTime,
                             bool bannerCloseButtonVisibility, PlaceOnScreen bannerPlace, bool vip)
    : AdvertisementHandler(Ads::AdType::Banner, advertisingConfigs.BannerUnitID), _coroutine(coroutine),
      _switchADTime(switchADTime), _bannerCloseButtonVisibility(bannerCloseButtonVisibility),
      _placeOnScreen(bannerPlace), _vip(vip) {
    Ads::AdNetwork::Current().bannerListener = this;
    SetBannerSettings();
}

void BannerHandler::Show(PlaceOnScreen placeOnScreen) {
    Report::SendAdsShowRequested(AdsType::Banner);
    if (_vip)
        return;
    // The network learns the position only from its settings, so a new place needs new settings
    // and a new banner. The old routines must stop, or the check below would refuse to start
    // another. Clearing the flags lets a move override an earlier Hide or suspension, though
    // blockers still in the list are waited for.
    if (std::exchange(_placeOnScreen, placeOnScreen) != placeOnScreen) {
        SetBannerSettings();
        DestroyAd();
        _coroutine.StopCoroutine(_displayBannerCoroutine);
        _coroutine.StopCoroutine(_checkBannerBlockCoroutine);
        _bannerHidden = _bannerSuspended = false;
    }
    if (!_bannerShown && !_bannerSuspended && !_displayBannerCoroutine)
        _displayBannerCoroutine = _coroutine.StartCoroutine(DisplayBanner());
}

// A routine left waiting would show a banner later, so DropAd stops them all. The hidden mark
// covers a show already handed to the network: its callback then drops the banner.
void BannerHandler::Hide() {
    DestroyAd();
    DropAd();
    _bannerHidden = true;
    _bannerSuspended = false;
}

void BannerHandler::SuspendBanner(Ref<IBannerBlocker> adBlocker) {
    if (_vip)
        return;
    _adBlockers.push_back(std::move(adBlocker));
    _bannerSuspended = true;
    _bannerHidden = false;
    _coroutine.StopCoroutine(_displayBannerCoroutine);
    _coroutine.StopCoroutine(_reloadCoroutine);
    if (!_bannerShown)
        return;
    DestroyAd();
    // A blocker added while this routine waits joins the same list, so it is waited for too.
    if (!_checkBannerBlockCoroutine)
        _checkBannerBlockCoroutine = _coroutine.StartCoroutine(WaitDisplayPermission());
}

void BannerHandler::ChangeSubscribeStatus(bool vip) {
    _vip = vip;
    if (vip)
        DropAd();
}

// Relies on the order of the enum: TopRight comes before CenterLeft and gives Top, while Center
// comes after it and gives Bottom.
Ads::BannerPosition BannerHandler::DeterminePosition() const {
    return _placeOnScreen < PlaceOnScreen::CenterLeft ? Ads::BannerPosition::Top : Ads::BannerPosition::Bottom;
}

void BannerHandler::SetBannerSettings() const {
    Ads::AdNetwork::Current().bannerSettings = {_switchADTime, _bannerCloseButtonVisibility, DeterminePosition()};
}

// BannerHided is raised on every call, even with no banner up, so listeners must accept repeats.
void BannerHandler::DestroyAd() {
    AdvertisementHandler::DestroyAd();
    _bannerShown = false;
    BannerHided.Raise();
}

void BannerHandler::DropAd() {
    _coroutine.StopCoroutine(_checkBannerBlockCoroutine);
    _coroutine.StopCoroutine(_displayBannerCoroutine);
    _coroutine.StopCoroutine(_reloadCoroutine);
    if (AdIsLoaded())
        DestroyAd();
}

bool BannerHandler::IsBlocked() const {
    return std::ranges::any_of(_adBlockers, [](const auto& one) { return one && one->BannerDisplayBlocked(); });
}

// Checks at once, then every CheckBlockedDelay seconds: a blocker that lets go at 7 seconds is
// noticed at 10. The flags must be cleared before ShowAd, or CannotShow would make the callbacks
// drop the new banner.
Routine BannerHandler::OutwaitBlockers() {
    while (IsBlocked())
        co_await Wait::Seconds(CheckBlockedDelay);
    _adBlockers.clear();
    _bannerHidden = _bannerSuspended = false;
}

Routine BannerHandler::DisplayBanner() {
    co_await LoadWhenPossible();
    // The load has only been requested so far. A failed one leaves this loop polling until
    // ReloadAd replaces the routine.
    while (!AdIsLoaded())
        co_await Wait::Seconds(RetryLoadAdDelay);
    co_await OutwaitBlockers();
    ShowAd();
}

Routine BannerHandler::WaitDisplayPermission() {
    co_await OutwaitBlockers();
    // The place is unchanged, so Show skips its reset branch and doesn't stop this very routine.
    Show(_placeOnScreen);
}

Routine BannerHandler::ReloadAd() {
    co_await Wait::Seconds(ReloadDelay);
    // The display routine may still be polling for the ad that failed, and Show starts no new load
    // while it runs.
    _coroutine.StopCoroutine(_displayBannerCoroutine);
    Show(_placeOnScreen);
}

void BannerHandler::OnBannerLoaded() {
    Report::SendAdsLoadSuccess(AdsType::Banner);
}

void BannerHandler::OnBannerLoadFailed(const std::string&) {
    Report::SendAdsLoadFailed(AdsType::Banner);
    // Only while the banner is still wanted.
    if (_displayBannerCoroutine && !_reloadCoroutine)
        _reloadCoroutine = _coroutine.StartCoroutine(ReloadAd());
}

// A Hide or a blocker can arrive between ShowAd and this callback, so permission is tested again
// here and at the impression.
void BannerHandler::OnBannerShown() {
    if (CannotShow())
        DropAd();
    else
        Report::SendAdsShowSuccess(AdsType::Banner);
}

void BannerHandler::OnBannerShowFailed(const std::string&) {
    Report::SendAdsShowFailed(AdsType::Banner);
}

void BannerHandler::OnBannerClosed() {
    Report::SendAdsClosed(AdsType::Banner);
}

void BannerHandler::OnBannerImpression() {
    if (CannotShow())
        return DropAd();
    Report::SendAdsImpression(AdsType::Banner);
    // Set at the impression, not at OnBannerShown. Until then SuspendBanner takes the banner as
    // not up and starts no routine to bring it back.
    _bannerShown = true;
    BannerDisplayed.Raise();
}

InterstitialHandler::InterstitialHandler(const AdvertisingConfigs& advertisingConfigs, ICoroutine& coroutine)
    : AdvertisementHandler(Ads::AdType::Interstitial, advertisingConfigs.InterstitialUnitID), _coroutine(coroutine) {
    Ads::AdNetwork::Current().interstitialListener = this;
}

void InterstitialHandler::Show(Action interstitialCloseAction) {
    Report::SendAdsShowRequested(AdsType::Interstitial);
    _interstitialCloseAction = std::move(interstitialCloseAction);
    _dropped = false;
    if (!_preloadCoroutine)
        _preloadCoroutine = _coroutine.StartCoroutine(PreloadAd());
}

void InterstitialHandler::DropAd() {
    _dropped = true;
    _coroutine.StopCoroutine(_preloadCoroutine);
    _coroutine.StopCoroutine(_showCoroutine);
    _coroutine.StopCoroutine(_reloadCoroutine);
    if (AdIsLoaded())
        DestroyAd();
}

// The ad is destroyed before the closure is reported, because the close action may ask for the
// next one.
void InterstitialHandler::ChangeFocusState(bool focus) {
    if (focus && _adShown) {
        DestroyAd();
        ReportClosure();
    }
}

// Display starts from the loaded callback, so a leftover ad is discarded and a fresh load
// requested.
Routine InterstitialHandler::PreloadAd() {
    if (AdIsLoaded())
        DestroyAd();
    co_await LoadWhenPossible();
}

Routine InterstitialHandler::DisplayAd() {
    while (std::ranges::any_of(_adBlockers, [](const auto& one) { return one && one->InterstitialDisplayBlocked(); }))
        co_await Wait::Seconds(CheckBlockedDelay);
    _adBlockers.clear();
    ShowAd();
}

// Each retry goes through Show, so analytics counts it as another show request.
Routine InterstitialHandler::ReloadAd() {
    co_await Wait::Seconds(ReloadDelay);
    Show();
}

void InterstitialHandler::ReportClosure() {
    // The slot is emptied before the action runs, so an action that calls Show can store a new one
    // without losing it.
    std::exchange(_interstitialCloseAction, {})();
    InterstitialClosed.Raise();
    _adShown = false;
}

void InterstitialHandler::OnInterstitialLoaded() {
    Report::SendAdsLoadSuccess(AdsType::Interstitial);
    if (!_dropped && !_showCoroutine)
        _showCoroutine = _coroutine.StartCoroutine(DisplayAd());
}

void InterstitialHandler::OnInterstitialLoadFailed(const std::string&) {
    Report::SendAdsLoadFailed(AdsType::Interstitial);
    if (!_dropped && !_reloadCoroutine)
        _reloadCoroutine = _coroutine.StartCoroutine(ReloadAd());
}

void InterstitialHandler::OnInterstitialShown() {
    Report::SendAdsShowSuccess(AdsType::Interstitial);
    _adShown = true;
}

// A failed show counts as a closure, so that whoever waits for InterstitialClosed can go on.
void InterstitialHandler::OnInterstitialShowFailed(const std::string&) {
    Report::SendAdsShowFailed(AdsType::Interstitial);
    ReportClosure();
}

void InterstitialHandler::OnInterstitialClosed() {
    Report::SendAdsClosed(AdsType::Interstitial);
    ReportClosure();
}

RewardHandler::RewardHandler(const AdvertisingConfigs& advertisingConfigs, const RewardSettings& rewardSettings)
    : AdvertisementHandler(Ads::AdType::Rewarded, advertisingConfigs.RewardedUnitID),
      _canShowRewards(rewardSettings.RewardAvailable), _rewardsMaxCount(rewardSettings.RewardCount),
      _rewardsCount(Platform::Preferences::GetInt(ViewedAds)) {
    Ads::AdNetwork::Current().rewardedListener = this;
}

// A maximum of 0 means no limit. With a maximum of 3, a count of 2 still allows an ad and a count
// of 3 doesn't.
bool RewardHandler::CanShow() const {
    return _canShowRewards && (_rewardsMaxCount == 0 || _rewardsCount < _rewardsMaxCount);
}

void RewardHandler::LoadAD(Action preRewardAction) {
    if (AdIsLoaded()) {
        preRewardAction();
    } else if (CanLoadAd()) {
        _preRewardAction = std::move(preRewardAction);
        LoadAd();
    }
}

void RewardHandler::Show(Action rewardSuccessAction, Action rewardFailureAction) {
    Report::SendAdsShowRequested(AdsType::Reward);
    if (!AdIsLoaded())
        return;
    _rewardSuccessAction = std::move(rewardSuccessAction);
    _rewardFailureAction = std::move(rewardFailureAction);
    ShowAd();
}

void RewardHandler::ChangeFocusState(bool focus) {
    if (focus && _adShown) {
        DestroyAd();
        CancelReward();
    }
}

// The count is saved before the success action runs, so the reward is on record whatever that
// action does.
void RewardHandler::ApplyReward() {
    _rewardReceived = true;
    Platform::Preferences::SetInt(ViewedAds, ++_rewardsCount);
    Platform::Preferences::Save();
    _rewardSuccessAction();
}

// Runs at every end of an ad, also after a reward. _rewardReceived then holds back the failure
// action, so the reward has to be reported before the closure.
void RewardHandler::CancelReward() {
    if (!_rewardReceived)
        _rewardFailureAction();
    DropRewardActions();
}

void RewardHandler::DropRewardActions() {
    _preRewardAction = _rewardSuccessAction = _rewardFailureAction = {};
    _rewardReceived = _adShown = false;
}

void RewardHandler::OnRewardedLoaded() {
    Report::SendAdsLoadSuccess(AdsType::Reward);
    _preRewardAction();
}

// LoadAD stores only the pre-reward action, so forgetting that one is the main effect here.
void RewardHandler::OnRewardedLoadFailed(const std::string&) {
    Report::SendAdsLoadFailed(AdsType::Reward);
    CancelReward();
}

void RewardHandler::OnRewardedShown() {
    Report::SendAdsShowSuccess(AdsType::Reward);
    _adShown = true;
}

void RewardHandler::OnRewardedShowFailed(const std::string&) {
    Report::SendAdsShowFailed(AdsType::Reward);
    CancelReward();
}

void RewardHandler::OnRewardedClosed() {
    Report::SendAdsClosed(AdsType::Reward);
    CancelReward();
}

void RewardHandler::OnRewardedVideoCompleted() {
    Report::SendAdsVideoCompleted(AdsType::Reward);
}

void RewardHandler::OnUserRewarded() {
    Report::SendUserRewarded(AdsType::Reward);
    ApplyReward();
}

}
