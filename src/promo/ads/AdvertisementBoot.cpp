/*
 * Brings the ad plug-in up in two ways, with the settings server or with authored timers, and
 * holds the small components that go with it. Both ways wait for a connection, hand settings to
 * the controller's Construct and then wait until the controller is initialised or broken. A broken
 * controller's node is destroyed, so later code has to test its reference before use. The
 * self-start also waits for a due consent window, starts the interstitial countdown and can then
 * load the game.
 */
#include "promo/ads/AdvertisementBoot.h"

#include "platform/canvas/CanvasElement.h"
#include "platform/device/App.h"
#include "platform/device/SystemInfo.h"
#include "promo/PromoSettings.h"
#include "promo/ads/AdvertisementController.h"

namespace RovunoGames::AdvertisementPlugin {

namespace {

// Afterwards the controller is initialised, or gone.
Routine OutwaitNetwork(Ref<AdvertisementController> controller) {
    // The first test ends the wait if the node is destroyed meanwhile, as could happen on a scene
    // change.
    co_await Wait::Until([&] { return !controller || controller->Initialized || controller->Breaked; });
    if (controller && controller->Breaked)
        controller->GetNode().DestroyNow();
}

}

void AdvertisementBoot::Describe(Fields<AdvertisementBoot>& fields) {
    fields.Add("_advertisementController", &AdvertisementBoot::_advertisementController).Required();
    fields.Add("_advertisingConfigs", &AdvertisementBoot::_advertisingConfigs).Required();
    fields.Add("_rewardSettings", &AdvertisementBoot::_rewardSettings).Required();
    fields.Add("_selfInit", &AdvertisementBoot::_selfInit);
    fields.Add("_storeName", &AdvertisementBoot::_storeName);
    fields.Add("_bundleId", &AdvertisementBoot::_bundleId);
}

void AdvertisementBoot::Awake() {
    // The address comes from the configs and is written back there by SetUp, so self-init leaves
    // it unchanged.
    if (_selfInit)
        StartRoutine(Construct(false, _bundleId, EnumName(_storeName), Platform::App::Identifier(), Promo::PlatformName,
                               _advertisingConfigs->AppPrivacyPolicyURL));
}

Routine AdvertisementBoot::Construct(bool vip, int bundleId, std::string storeName, std::string appId,
                                     std::string platform, std::string privacy) {
    // The first call decides: a later one joins the running or finished set-up, and its own
    // arguments are ignored.
    if (!_construction)
        _construction = StartRoutine(SetUp(vip, bundleId, {appId, storeName, platform}, privacy));
    co_await *_construction;
}

Routine AdvertisementBoot::SetUp(bool vip, int bundleId, DTO::AppData appData, std::string privacy) {
    co_await Promo::InternetReachable();
    // The configs are shared with the controller, which reads this address when it asks for
    // consent, so it must be set before the controller is constructed.
    _advertisingConfigs->AppPrivacyPolicyURL = privacy;
    _api.emplace(Promo::Settings::Get()._serverPath, appData.app_id);
    _preloadService.emplace(*_api, bundleId, vip, appData);
    Log::Info("#Boot# {}", Web::WriteRecord(appData));
    // IsPluginAvailable below rests on what this request brings, so the wait has to come first.
    co_await _preloadService->Preparing();
    if (IsPluginAvailable()) {
        // The controller hands these reward settings to its reward handler, so the remote values
        // are fetched before it is constructed.
        co_await GetRewardRemote();
        // The awaits above can take long, and the controller may have been destroyed by now.
        if (_advertisementController)
            _advertisementController->Construct(vip, _rewardSettings, _preloadService->Settings, _advertisingConfigs);
        co_await OutwaitNetwork(_advertisementController);
    }
    // If the server allows ads but the network fails, both values are true: OutwaitNetwork has
    // destroyed the node, and the reference is empty.
    Log::Info("Advertisement Plugin: constructed. Plugin available = {}, breaked = {}",
              Web::FlagText(IsPluginAvailable()), Web::FlagText(!_advertisementController));
}

Routine AdvertisementBoot::GetRewardRemote() {
    RewardSettings& rewards = *_rewardSettings;
    // The authored defaults go along with the keys. The two values are read one after the other
    // and stored together, so the settings are not left half updated.
    const int count =
        co_await Utility::RemoteConfig::IntRemoteConfig(rewards.RewardCountKey, rewards.DefaultRewardCount);
    const bool available =
        co_await Utility::RemoteConfig::BoolRemoteConfig(rewards.RewardAvailableKey, rewards.DefaultRewardAvailable);
    rewards.Contruct(count, available);
}

void InternetChecker::Describe(Fields<InternetChecker>& fields) {
    fields.Add("_canvasGroup", &InternetChecker::_canvasGroup).Required();
}

void InternetChecker::EnternetChecking() {
    GetNode().KeepAcrossScenes();
    // Further calls find the running loop and do not add a second one.
    if (!_checking)
        _checking = StartRoutine(Check());
}

Routine InternetChecker::Check() {
    while (true) {
        _isOpened = !Platform::SystemInfo::Current().internetReachable;
        // The cover is shown and catches input under the same condition, so while online it is
        // invisible and lets presses through.
        _canvasGroup->alpha = _isOpened ? 1 : 0;
        _canvasGroup->blocksRaycasts = _isOpened;
        if (_isOpened)
            Log::Error("NO CONNECTION");
        co_await Wait::RealSeconds(1);
    }
}

void LoadingCanvas::Describe(Fields<LoadingCanvas>& fields) {
    fields.Add("_loadingImage", &LoadingCanvas::_loadingImage).Required();
}

void AdvertisementSelfStart::Describe(Fields<AdvertisementSelfStart>& fields) {
    fields.Add("_sceneLoader", &AdvertisementSelfStart::_sceneLoader);
    fields.Add("_advertisingConfigs", &AdvertisementSelfStart::_advertisingConfigs).Required();
    fields.Add("_rewardSettings", &AdvertisementSelfStart::_rewardSettings).Required();
    fields.Add("_firstTimer", &AdvertisementSelfStart::_firstTimer);
    fields.Add("_regularTimer", &AdvertisementSelfStart::_regularTimer);
    fields.Add("_advertisementController", &AdvertisementSelfStart::_advertisementController).Required();
    fields.Add("_internetChecker", &AdvertisementSelfStart::_internetChecker).Required();
    fields.Add("_selfStart", &AdvertisementSelfStart::_selfStart);
}

void AdvertisementSelfStart::Start() {
    if (_selfStart)
        StartRoutine(SetUpAndLoadGame());
}

Routine AdvertisementSelfStart::SetUpAndLoadGame() {
    co_await SetUp("initialize");
    // Reached only after SetUp, so the game does not load until the network has answered and a due
    // consent window is closed.
    _sceneLoader->LoadGameScene();
}

Routine AdvertisementSelfStart::SetUp(const char* occasion) {
    // Started before the wait, so that the offline cover can show while there is no connection.
    _internetChecker->EnternetChecking();
    co_await Promo::InternetReachable();
    Log::Info("#Boot Advertisement# : Self start advertisement plugin {}", occasion);
    // A fresh record in which only the two timers are set; the rest keeps its defaults.
    const auto settings = std::make_shared<DTO::AdsSdkSettingsData>();
    settings->first_timer = _firstTimer;
    settings->regular_timer = _regularTimer;

    // A copy held by the routine; the waits below watch this one controller.
    const Ref<AdvertisementController> controller = _advertisementController;
    if (controller)
        controller->Construct(false, _rewardSettings, settings, _advertisingConfigs);
    // Asked now: once the window is up, it counts as answered.
    const bool consentIsDue = controller && controller->WaitConcernPolicy() && !controller->PolicyAccepted();
    co_await OutwaitNetwork(controller);
    // Waiting without a due window would not end, because AgreementClosed is raised by closing
    // that window.
    if (consentIsDue)
        co_await Wait::Until([&] { return !controller || controller->AgreementClosed(); });
    // Instance is the first controller that was constructed, which need not be this component's
    // own. It ignores the call if it is not initialised.
    if (AdvertisementController::Instance)
        AdvertisementController::Instance->StartInterstitialTimer();
}

}
