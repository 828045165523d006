#pragma once

#include "promo/ads/AdvertisementHandlers.h"
#include "promo/web/Records.h"

namespace RovunoGames::AdvertisementPlugin {

// Asks for an interstitial `first_timer` seconds of game time after its start, then `regular_timer` after each closes.
class InterstitialPlayer : public Component {
public:
    void Construct(InterstitialHandler& interstitialHandler, const DTO::AdsSdkSettingsData& settingsData, bool vip);
    // For a vip this stops the countdown instead. It goes on later from where it stood.
    void StartTimer();
    void ChangeSubscribeStatus(bool vip);
    void Dispose();

private:
    Routine CountdownTime();
    void OnInterstitialClosed();

    Ref<InterstitialHandler> _interstitialHandler;
    DTO::AdsSdkSettingsData _settingsData;
    bool _vip = false;
    float _showInterval = 0;
    float _elapsedTime = 0;
    RoutineHandle _coroutine;
};

// Asks for consent once in the life of the installation, and keeps the answer.
class UserConsentScreen : public Object, public Ads::IConsentListener {
public:
    static constexpr const char* AdsAgreement = "AdsAgreement";
    static constexpr int HasAccepted = 1;
    static constexpr int NotAccepted = 0;

    static void Describe(Fields<UserConsentScreen>& fields);

    void Construct(Ads::ConsentManager& consentManager) { _consentManager = consentManager; }
    // Names the vendor, and brings up the window unless it has been seen.
    void Ask(const std::string& privacyPolicyUrl);
    // True once the window has been shown, whatever the answer.
    bool AgreementAccepted() const;

    bool NeedShowConsentScreen = false;
    // In this run; a window that failed to come counts too.
    bool AgreementClosed = false;

private:
    void OnConsentManagerLoaded() override { _consentManager->ShowConsentWindow(); }
    void OnConsentManagerLoadFailed(const std::string&) override { AgreementClosed = true; }
    void OnConsentWindowShown() override;
    void OnConsentManagerShownFailed(const std::string&) override { AgreementClosed = true; }
    void OnConsentWindowClosed(bool hasConsent) override;

    Ref<Ads::ConsentManager> _consentManager;
};

// The front of the ad plug-in, through which the app asks for banners, interstitials and rewarded ads. Requests that
// come before the network is ready are ignored. A vip gets no banners and no interstitials.
class AdvertisementController : public Component, public ICoroutine, public Ads::IInitializationListener {
public:
    static void Describe(Fields<AdvertisementController>& fields);

    // Empty while ads are off: test it before every use.
    static inline Ref<AdvertisementController> Instance;

    // Starts the network and the consent flow; Initialized or Breaked follows on a later frame.
    void Construct(bool vip, std::shared_ptr<RewardSettings> rewardSettings,
                   std::shared_ptr<DTO::AdsSdkSettingsData> settings,
                   std::shared_ptr<AdvertisingConfigs> advertisingConfigs);

    void ShowBanner(PlaceOnScreen placeOnScreen);
    void HideBanner();
    void SuspendDisplayBanner(Ref<IBannerBlocker> adBlocker);
    bool BannerShown() const { return Initialized && _bannerHandler->BannerShown(); }

    void StartInterstitialTimer();
    void AddInterstitialBlocker(Ref<IInterstitialBlocker> adBlocker);

    bool CanShowReward() const { return Initialized && _rewardHandler->CanShow(); }
    void TryPreloadRewardAD(Action preRewardAction);
    // Test CanShowReward and preload first.
    void ShowReward(Action rewardSuccessAction, Action rewardFailureAction);

    // Switching vip off starts the countdown, but the banner waits for the next ShowBanner.
    void ChangeSubscribeStatus(bool vip);

    bool WaitConcernPolicy() const { return _userConsentScreen.NeedShowConsentScreen; }
    bool PolicyAccepted() const { return _userConsentScreen.AgreementAccepted(); }
    bool AgreementClosed() const { return _userConsentScreen.AgreementClosed; }

    bool Initialized = false;
    bool Breaked = false;
    Event<> InitializationFailed;
    Event<> BannerDisplayed;
    Event<> BannerHided;

private:
    RoutineHandle StartCoroutine(Routine routine) override { return StartRoutine(std::move(routine)); }
    Routine StartAdNetworkService();
    void InitADListeners();
    void OnInitializeSuccess() override;
    void OnInitializeFailed(const std::string& error) override;
    void OnFocus(bool focused) override;
    void OnDestroy() override;

    Ref<InterstitialPlayer> _interstitialPlayer;
    UserConsentScreen _userConsentScreen;
    PlaceOnScreen _standartPlace = PlaceOnScreen::BottomCenter;
    std::vector<BannerPlace> _bannerPlaces;

    bool _vip = false;
    std::shared_ptr<RewardSettings> _rewardSettings;
    std::shared_ptr<DTO::AdsSdkSettingsData> _settings;
    std::shared_ptr<AdvertisingConfigs> _advertisingConfigs;
    Ads::ConsentManager _consentManager;
    std::optional<RewardHandler> _rewardHandler;
    std::optional<InterstitialHandler> _interstitialHandler;
    std::optional<BannerHandler> _bannerHandler;
};

}
