/*
 * Runs ads for the game: the controller starts the network, builds a handler for each type of ad
 * when the network reports success, and passes the game's calls on to them. Until then Initialized
 * is false and those calls do nothing, because the handlers do not exist yet. The interstitial
 * player counts down, has its handler show an ad and counts again once that ad is closed. The
 * consent screen stores the user's answer in the preferences, so that the question is not
 * repeated.
 */
#include "promo/ads/AdvertisementController.h"

#include "platform/data/Preferences.h"

namespace RovunoGames::AdvertisementPlugin {

namespace {

constexpr int BannerRefreshSeconds = 30;

// Passes the pointer through, or throws with the argument's name if it is null, so that a missing
// asset shows up in Construct and not later in a handler.
template <class T> std::shared_ptr<T> Required(std::shared_ptr<T> argument, const char* name) {
    if (!argument)
        throw std::invalid_argument(fmt::format("The argument {} is missing", name));
    return argument;
}

}

void BannerPlace::Describe(Fields<BannerPlace>& fields) {
    fields.Add("_placeOnScreen", &BannerPlace::_placeOnScreen);
    fields.Add("_bannerHeight", &BannerPlace::_bannerHeight);
    fields.Add("_bannerWidth", &BannerPlace::_bannerWidth);
}

void AdvertisingConfigs::Describe(Fields<AdvertisingConfigs>& fields) {
    fields.Add("PublisherID", &AdvertisingConfigs::PublisherID);
    fields.Add("InterstitialUnitID", &AdvertisingConfigs::InterstitialUnitID);
    fields.Add("RewardedUnitID", &AdvertisingConfigs::RewardedUnitID);
    fields.Add("BannerUnitID", &AdvertisingConfigs::BannerUnitID);
    fields.Add("AppPrivacyPolicyURL", &AdvertisingConfigs::AppPrivacyPolicyURL);
}

void RewardSettings::Describe(Fields<RewardSettings>& fields) {
    fields.Add("RewardCountKey", &RewardSettings::RewardCountKey);
    fields.Add("RewardAvailableKey", &RewardSettings::RewardAvailableKey);
    fields.Add("DefaultRewardCount", &RewardSettings::DefaultRewardCount);
    fields.Add("DefaultRewardAvailable", &RewardSettings::DefaultRewardAvailable);
}

// Sets the values in force; the Default fields stay as authored.
void RewardSettings::Contruct(int rewardCount, bool rewardAvailable) {
    RewardCount = rewardCount;
    RewardAvailable = rewardAvailable;
    Log::Info("Advertisement Plugin: remote config, reward count = {}, reward available = {}.", rewardCount,
              Web::FlagText(rewardAvailable));
}

void InterstitialPlayer::Construct(InterstitialHandler& interstitialHandler,
                                   const DTO::AdsSdkSettingsData& settingsData, bool vip) {
    _interstitialHandler = interstitialHandler;
    _settingsData = settingsData;
    _vip = vip;
    // The first countdown uses its own length; OnInterstitialClosed switches to the regular one.
    _showInterval = static_cast<float>(settingsData.first_timer);
    interstitialHandler.InterstitialClosed.Add(this, &InterstitialPlayer::OnInterstitialClosed);
}

// Can be called repeatedly: a running countdown goes on undisturbed. For a VIP it stops the
// countdown instead.
void InterstitialPlayer::StartTimer() {
    if (_vip)
        _coroutine.Stop();
    else if (!_coroutine)
        _coroutine = StartRoutine(CountdownTime());
}

void InterstitialPlayer::ChangeSubscribeStatus(bool vip) {
    _vip = vip;
    StartTimer();
}

void InterstitialPlayer::Dispose() {
    // The handler belongs to the controller, so the player has to take back its subscription
    // itself.
    _interstitialHandler->InterstitialClosed.RemoveAll(this);
    _coroutine.Stop();
}

Routine InterstitialPlayer::CountdownTime() {
    // The elapsed time is a member, so a stopped countdown resumes. If VIP status begins at 50 of
    // 120 seconds and later ends, 70 seconds are left.
    while (_elapsedTime < _showInterval) {
        _elapsedTime += Time::Delta();
        co_await Wait::Frame();
    }
    // The routine ends here; the next countdown starts when the ad is reported closed.
    _interstitialHandler->Show();
}

void InterstitialPlayer::OnInterstitialClosed() {
    _elapsedTime = 0;
    // With timers of 120 and 60, the first ad is due after 120 seconds and each later one 60
    // seconds after the previous ad closed.
    _showInterval = static_cast<float>(_settingsData.regular_timer);
    // StartTimer leaves an existing countdown alone, so the old one is stopped first to begin
    // again from zero.
    _coroutine.Stop();
    StartTimer();
}

void UserConsentScreen::Describe(Fields<UserConsentScreen>& fields) {
    fields.Add("NeedShowConsentScreen", &UserConsentScreen::NeedShowConsentScreen);
}

void UserConsentScreen::Ask(const std::string& privacyPolicyUrl) {
    if (!NeedShowConsentScreen)
        return;
    // Set before the check below, so the vendor is known to the manager even if the user answered
    // in an earlier session.
    _consentManager->customVendor = Ads::ConsentVendor{privacyPolicyUrl, true};
    if (AgreementAccepted())
        return;
    // The listener has to be in place before loading, so that the reports on the window reach this
    // object.
    _consentManager->listener = this;
    _consentManager->Load();
}

bool UserConsentScreen::AgreementAccepted() const {
    // Tests whether there is an answer, not what it was: a user who declined has the key too and
    // is not asked again.
    return Platform::Preferences::HasKey(AdsAgreement);
}

void UserConsentScreen::OnConsentWindowShown() {
    // Showing the window already creates the key, so from here on AgreementAccepted is true, and
    // it stays so if the app is closed before the user answers.
    Platform::Preferences::SetInt(AdsAgreement, NotAccepted);
}

void UserConsentScreen::OnConsentWindowClosed(bool hasConsent) {
    Platform::Preferences::SetInt(AdsAgreement, hasConsent ? HasAccepted : NotAccepted);
    // Raised after either answer, so code waiting for the window goes on after a refusal too.
    AgreementClosed = true;
}

void AdvertisementController::Describe(Fields<AdvertisementController>& fields) {
    fields.Add("_interstitialPlayer", &AdvertisementController::_interstitialPlayer).Required();
    fields.Add("_userConsentScreen", &AdvertisementController::_userConsentScreen);
    fields.Add("_standartPlace", &AdvertisementController::_standartPlace);
    fields.Add("_bannerPlaces", &AdvertisementController::_bannerPlaces);
}

void AdvertisementController::Construct(bool vip, std::shared_ptr<RewardSettings> rewardSettings,
                                        std::shared_ptr<DTO::AdsSdkSettingsData> settings,
                                        std::shared_ptr<AdvertisingConfigs> advertisingConfigs) {
    _vip = vip;
    // The three checks come before anything is started; if one throws, Instance is not set and the
    // network is not touched.
    _rewardSettings = Required(std::move(rewardSettings), "rewardSettings");
    _settings = Required(std::move(settings), "settings");
    _advertisingConfigs = Required(std::move(advertisingConfigs), "advertisingConfigs");
    // The first controller keeps the place; later ones run without replacing it.
    if (!Instance)
        Instance = this;
    GetNode().KeepAcrossScenes();
    // Needed before StartAdNetworkService, whose last step asks for consent through this manager.
    _userConsentScreen.Construct(_consentManager);
    StartRoutine(StartAdNetworkService());
}

Routine AdvertisementController::StartAdNetworkService() {
    Log::Info("Advertisement Plugin: start ad network service.");
    Ads::AdNetwork& network = Ads::AdNetwork::Current();
    // The network is shared, so another component may have initialised it already.
    if (!network.IsInitialized())
        network.Initialize(_advertisingConfigs->PublisherID, this);
    co_await Wait::Until([&] { return network.IsInitialized(); });
    // Asked only once the network is up; the wait above does not end while it is not.
    _userConsentScreen.Ask(_advertisingConfigs->AppPrivacyPolicyURL);
}

void AdvertisementController::OnInitializeSuccess() {
    // Two Constructs in one frame bring two answers.
    if (Initialized)
        return;
    Log::Info("Advertisement Plugin: initialize success!");
    // The player is given the interstitial handler on the next line, so the handlers must be built
    // first.
    InitADListeners();
    _interstitialPlayer->Construct(*_interstitialHandler, *_settings, _vip);
    // Set only now that the handlers exist: the methods below take this flag as leave to use them.
    Initialized = true;
    // The game subscribes to the controller's events, which exist before there is a banner
    // handler; these two pass the handler's events on.
    _bannerHandler->BannerDisplayed.Add(this, [this] { BannerDisplayed.Raise(); });
    _bannerHandler->BannerHided.Add(this, [this] { BannerHided.Raise(); });
}

void AdvertisementController::InitADListeners() {
    _rewardHandler.emplace(*_advertisingConfigs, *_rewardSettings);
    _interstitialHandler.emplace(*_advertisingConfigs, *this);
    // The current VIP status goes in here, so a change made before initialisation is not lost.
    _bannerHandler.emplace(*_advertisingConfigs, *this, BannerRefreshSeconds, false, _standartPlace, _vip);
}

void AdvertisementController::OnInitializeFailed(const std::string&) {
    Log::Info("Advertisement Plugin: ad network initialize failed.");
    // Raised before Breaked is set, because code waiting on Breaked destroys this node, and
    // listeners should hear of the failure first.
    InitializationFailed.RaiseGuarded();
    Breaked = true;
}

void AdvertisementController::ShowBanner(PlaceOnScreen placeOnScreen) {
    if (Initialized)
        _bannerHandler->Show(placeOnScreen);
}

void AdvertisementController::HideBanner() {
    if (Initialized)
        _bannerHandler->Hide();
}

void AdvertisementController::SuspendDisplayBanner(Ref<IBannerBlocker> adBlocker) {
    if (Initialized)
        _bannerHandler->SuspendBanner(std::move(adBlocker));
}

// Until initialisation this does nothing and is not remembered, so the caller has to wait before
// starting the countdown.
void AdvertisementController::StartInterstitialTimer() {
    if (Initialized)
        _interstitialPlayer->StartTimer();
}

void AdvertisementController::AddInterstitialBlocker(Ref<IInterstitialBlocker> adBlocker) {
    if (Initialized)
        _interstitialHandler->AddBlocker(std::move(adBlocker));
}

void AdvertisementController::TryPreloadRewardAD(Action preRewardAction) {
    if (Initialized)
        _rewardHandler->LoadAD(std::move(preRewardAction));
}

void AdvertisementController::ShowReward(Action rewardSuccessAction, Action rewardFailureAction) {
    // Before initialisation neither action is called, so a caller must not count on an answer.
    if (Initialized)
        _rewardHandler->Show(std::move(rewardSuccessAction), std::move(rewardFailureAction));
}

void AdvertisementController::ChangeSubscribeStatus(bool vip) {
    // Stored even when it is too early to pass on; OnInitializeSuccess hands it to the player and
    // the banner handler.
    _vip = vip;
    if (!Initialized)
        return;
    _interstitialPlayer->ChangeSubscribeStatus(vip);
    _bannerHandler->ChangeSubscribeStatus(vip);
    // An interstitial in hand is of no use to a VIP, whose countdown was stopped just above.
    if (vip)
        _interstitialHandler->DropAd();
}

void AdvertisementController::OnFocus(bool focused) {
    if (!Initialized)
        return;
    _interstitialHandler->ChangeFocusState(focused);
    _rewardHandler->ChangeFocusState(focused);
}

void AdvertisementController::OnDestroy() {
    // Without initialisation there are no handlers to dispose of, and the player has subscribed to
    // nothing.
    if (!Initialized)
        return;
    _interstitialHandler->Dispose();
    _rewardHandler->Dispose();
    _bannerHandler->Dispose();
    // The player is a component of its own and may already be gone. If not, it can still
    // unsubscribe, as Dispose leaves the handler object in place.
    if (_interstitialPlayer)
        _interstitialPlayer->Dispose();
}

}
