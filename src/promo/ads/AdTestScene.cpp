/*
 * Drives the pages on which ads are tried out by hand, and the start-up that makes them usable.
 * The initializer waits for a connection, brings the network up, asks for consent and then has the
 * menu make each page the network's listener for its type of ad. A button press goes from a page
 * to the shared AdNetwork, and the network's answers come back through the listener methods as
 * lines in the page's log. The reward and banner pages extend the common page by overriding some
 * of its virtual methods.
 */
#include "promo/ads/AdTestScene.h"

#include "platform/canvas/Button.h"
#include "platform/canvas/Text.h"
#include "platform/device/App.h"
#include "promo/PromoSettings.h"

namespace RovunoGames::AdvertisementPlugin {

using Ads::AdNetwork;
using Ads::AdType;

void AdvertisementView::Describe(Fields<AdvertisementView>& fields) {
    fields.Add("_advertisingConfigs", &AdvertisementView::_advertisingConfigs).Required();
    fields.Add("_canvasGroup", &AdvertisementView::_canvasGroup).Required();
    fields.Add("_loadAdButton", &AdvertisementView::_loadAdButton).Required();
    fields.Add("_showAdButton", &AdvertisementView::_showAdButton).Required();
    fields.Add("_destroyAdButton", &AdvertisementView::_destroyAdButton).Required();
    fields.Add("_closeButton", &AdvertisementView::_closeButton).Required();
    fields.Add("_logger", &AdvertisementView::_logger).Required();
}

void AdvertisementView::OnEnable() {
    _listeners = Subscription::Group();
    Listen(_loadAdButton, {this, &AdvertisementView::LoadButtonClick});
    // A pointer to a virtual member calls the override, so a reward page gets its own
    // ShowButtonClick here, and a banner page its own Hide below.
    Listen(_showAdButton, {this, &AdvertisementView::ShowButtonClick});
    Listen(_destroyAdButton, {this, &AdvertisementView::DestroyButtonClick});
    Listen(_closeButton, {this, &AdvertisementView::Hide});
}

void AdvertisementView::Listen(const Ref<Platform::Button>& button, Action action) {
    // The group collects the subscriptions, so that OnDisable can drop them with a single Dispose.
    _listeners.Add(button->onClick.Add(action));
}

void AdvertisementView::Show() {
    SetOpen(true);
}

void AdvertisementView::Hide() {
    // Goes before SetOpen, which empties the log and with it the line that the destroying adds.
    DestroyButtonClick();
    SetOpen(false);
}

void AdvertisementView::SetOpen(bool open) {
    // Cleared on opening as well as on closing: a closed page is still the network's listener, and
    // what it was told meanwhile would otherwise greet the next visitor.
    _logger->text.clear();
    _canvasGroup->alpha = open ? 1 : 0;
    // A closed page is made transparent, not disabled, so it must also stop taking input or it
    // could catch presses meant for the menu.
    _canvasGroup->interactable = _canvasGroup->blocksRaycasts = open;
}

void AdvertisementView::LoadButtonClick() {
    if (!AdNetwork::Current().CanLoad(_adType))
        return AddLog("SDK can't start load ad.");
    AddLog("Ad start to load.");
    AdNetwork::Current().Load(_adType, GetPlacementName());
}

void AdvertisementView::ShowButtonClick() {
    if (AdNetwork::Current().IsLoaded(_adType))
        AdNetwork::Current().Show(_adType);
    else
        ShowNotLoadedADWarning();
}

void AdvertisementView::DestroyButtonClick() {
    AdNetwork::Current().Destroy(_adType);
    AddLog("Ad was destroyed.");
}

std::string AdvertisementView::GetPlacementName() const {
    // Whatever is neither banner nor rewarded gets the interstitial unit.
    return _adType == AdType::Banner     ? _advertisingConfigs->BannerUnitID
           : _adType == AdType::Rewarded ? _advertisingConfigs->RewardedUnitID
                                         : _advertisingConfigs->InterstitialUnitID;
}

void AdvertisementView::AddLog(const std::string& message) {
    // The line break goes in front, so after a clear the text starts with an empty line.
    _logger->text += "\n" + message;
}

void RewardView::Describe(Fields<RewardView>& fields) {
    fields.Base<AdvertisementView>();
    fields.Add("_hardRewardButton", &RewardView::_hardRewardButton).Required();
}

void RewardView::OnEnable() {
    // The base comes first because it replaces the subscription group; a listener added before it
    // would be lost.
    AdvertisementView::OnEnable();
    Listen(_hardRewardButton, {this, &RewardView::ShowHardReward});
}

void RewardView::ShowButtonClick() {
    // Set before the attempt, since an attempt without a loaded ad clears it again through
    // ShowNotLoadedADWarning.
    _softRewarded = true;
    AdvertisementView::ShowButtonClick();
}

void RewardView::ShowHardReward() {
    _hardRewarded = true;
    // The base version is named outright. The override would also set _softRewarded, which
    // OnUserRewarded tests first, and the reward would be logged as a soft one.
    AdvertisementView::ShowButtonClick();
}

void RewardView::ShowNotLoadedADWarning() {
    AdvertisementView::ShowNotLoadedADWarning();
    // With no ad loaded, a press on the hard reward button sets _hardRewarded, finds IsLoaded
    // false and ends here with both flags down, so no reward stays pending.
    _softRewarded = _hardRewarded = false;
}

void RewardView::OnUserRewarded() {
    // Reading the flag also lowers it, so one press accounts for one logged reward.
    if (std::exchange(_softRewarded, false))
        AddLog("OnUserRewarded with soft reward");
    else if (std::exchange(_hardRewarded, false))
        AddLog("OnUserRewarded with hard reward");
}

void BannerView::Describe(Fields<BannerView>& fields) {
    fields.Base<AdvertisementView>();
    fields.Add("_showBannerButton", &BannerView::_showBannerButton).Required();
    fields.Add("_showBannerButtonLabel", &BannerView::_showBannerButtonLabel).Required();
    fields.Add("_changeBannerPositionButton", &BannerView::_changeBannerPositionButton).Required();
    fields.Add("_changeBannerPositionButtonLabel", &BannerView::_changeBannerPositionButtonLabel).Required();
    fields.Add("_autoBannerButton", &BannerView::_autoBannerButton).Required();
    fields.Add("_reloadSceneButton", &BannerView::_reloadSceneButton).Required();
    fields.Add("_switchADTime", &BannerView::_switchADTime);
}

void BannerView::Construct() {
    AdNetwork::Current().bannerListener = this;
    // Gives the network its banner settings before a page button can ask for a banner, and fills
    // in both labels.
    ApplySettings();
}

void BannerView::OnEnable() {
    AdvertisementView::OnEnable();
    Listen(_showBannerButton, {this, &BannerView::ChangeBunnerCloseButtonVisibility});
    Listen(_changeBannerPositionButton, {this, &BannerView::ChangeBunnerPosition});
    Listen(_autoBannerButton, {this, &BannerView::EnableAutoHideOpenBanner});
    Listen(_reloadSceneButton, {this, &BannerView::ReloadScene});
}

void BannerView::Show() {
    AdvertisementView::Show();
    // The auto button only raises _autoBanner. The routine starts when the page is next opened:
    // press the button, close the page, open it again.
    if (_autoBanner && !_bannerCoroutine)
        _bannerCoroutine = StartRoutine(ShowAutomatically());
}

void BannerView::Hide() {
    if (_bannerCoroutine) {
        // The routine must stop before the base destroys the ad, or it could go on to load and
        // show a banner behind a closed page. Lowering _autoBanner keeps the next Show from
        // starting it again.
        _bannerCoroutine.Stop();
        _autoBanner = false;
    }
    AdvertisementView::Hide();
}

void BannerView::ApplySettings() {
    constexpr const char* ShowCloseBunnerButtonText = "Close banner button is shown";
    constexpr const char* HideCloseBunnerButtonText = "Close banner button is hidden";
    constexpr const char* BannerPositionPattern = "Banner position: {0}";
    constexpr const char* BannerBottomPosition = "BOTTOM";
    constexpr const char* BannerTopPosition = "TOP";
    // The settings are replaced as a whole, in the order time, close button, position, so each
    // toggle sends the other two values again.
    AdNetwork::Current().bannerSettings = {_switchADTime, _bannerVisibility,
                                           _bannerAtBottom ? Ads::BannerPosition::Bottom : Ads::BannerPosition::Top};
    _showBannerButtonLabel->text = _bannerVisibility ? ShowCloseBunnerButtonText : HideCloseBunnerButtonText;
    _changeBannerPositionButtonLabel->text =
        fmt::format(BannerPositionPattern, _bannerAtBottom ? BannerBottomPosition : BannerTopPosition);
}

void BannerView::ChangeBunnerCloseButtonVisibility() {
    _bannerVisibility = !_bannerVisibility;
    ApplySettings();
}

void BannerView::ChangeBunnerPosition() {
    _bannerAtBottom = !_bannerAtBottom;
    ApplySettings();
}

void BannerView::ReloadScene() {
    // Goes to the app's first scene, whichever scene is open now.
    Scenes::Load(Platform::App::FirstScene());
}

Routine BannerView::ShowAutomatically() {
    constexpr float RetryLoadBannerDelay = 1;
    AdNetwork& network = AdNetwork::Current();
    // Polls once a second until the network will take a banner request; Hide is what ends the wait
    // early.
    while (!network.CanLoad(AdType::Banner))
        co_await Wait::Seconds(RetryLoadBannerDelay);
    network.Load(AdType::Banner, GetPlacementName());
    while (!network.IsLoaded(AdType::Banner))
        co_await Wait::Seconds(RetryLoadBannerDelay);
    network.Show(AdType::Banner);
    // One press of the auto button is good for one banner; without this, later openings of the
    // page could start the routine again.
    _autoBanner = false;
}

void ADSNavigationView::Describe(Fields<ADSNavigationView>& fields) {
    fields.Add("_interstitialView", &ADSNavigationView::_interstitialView).Required();
    fields.Add("_interstitialButton", &ADSNavigationView::_interstitialButton).Required();
    fields.Add("_rewardView", &ADSNavigationView::_rewardView).Required();
    fields.Add("_rewardButton", &ADSNavigationView::_rewardButton).Required();
    fields.Add("_bannerView", &ADSNavigationView::_bannerView).Required();
    fields.Add("_bannerButton", &ADSNavigationView::_bannerButton).Required();
}

void ADSNavigationView::Construct() {
    // Each page registers itself for its own ad type, so the three do not displace one another.
    _interstitialView->Construct();
    _rewardView->Construct();
    _bannerView->Construct();
}

void ADSNavigationView::OnEnable() {
    _listeners = Subscription::Group();
    _listeners.Add(_interstitialButton->onClick.Add(_interstitialView, &AdvertisementView::Show));
    _listeners.Add(_rewardButton->onClick.Add(_rewardView, &AdvertisementView::Show));
    // Show is virtual, so this button runs the banner page's version, with its automatic banner.
    _listeners.Add(_bannerButton->onClick.Add(_bannerView, &AdvertisementView::Show));
}

void AdNetworkInitializer::Describe(Fields<AdNetworkInitializer>& fields) {
    fields.Add("_advertisingConfigs", &AdNetworkInitializer::_advertisingConfigs).Required();
    fields.Add("_aDSNavigationView", &AdNetworkInitializer::_aDSNavigationView).Required();
    fields.Add("_userConsentScreen", &AdNetworkInitializer::_userConsentScreen);
    fields.Add("_storeName", &AdNetworkInitializer::_storeName);
    fields.Add("_bundleId", &AdNetworkInitializer::_bundleId);
}

void AdNetworkInitializer::Start() {
    // The scene runs as a non-VIP user. The record is filled in the order app id, store, platform.
    StartRoutine(Construct(false, _bundleId, {Platform::App::Identifier(), EnumName(_storeName), Promo::PlatformName}));
}

Routine AdNetworkInitializer::Construct(bool vip, int bundleId, DTO::AppData appData) {
    co_await Promo::InternetReachable();
    // No listener is passed, which is why the next line polls for the result.
    AdNetwork::Current().Initialize(_advertisingConfigs->PublisherID, {});
    co_await Wait::Until([] { return AdNetwork::Current().IsInitialized(); });
    // Ask works through the consent manager, so the screen has to be given it first.
    _userConsentScreen.Construct(_consentManager);
    _userConsentScreen.Ask(_advertisingConfigs->AppPrivacyPolicyURL);
    _aDSNavigationView->Construct();

    // The service is built from the API object, so that has to exist first.
    _api.emplace(Promo::Settings::Get()._serverPath, appData.app_id);
    _preloadService.emplace(*_api, bundleId, vip, appData);
    Log::Info("#Boot# {}", Web::WriteRecord(appData));
    co_await _preloadService->Preparing();
}

}
