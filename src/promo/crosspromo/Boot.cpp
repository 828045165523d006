/*
 * Brings the package up in a fixed order: network, server API, preload check, configs, and then
 * the popup manager where popups are wanted. Start launches this by itself in the free edition,
 * and Construct makes sure that SetUp runs once. The two editions part in SetUp and meet again in
 * Initialize, which takes the popup manager from a downloaded template or else from the default
 * asset. PopupLoader watches the same construction from a loading scene.
 */
#include "promo/crosspromo/Boot.h"

#include "platform/device/App.h"
#include "promo/PromoSettings.h"
#include "promo/ads/AdvertisementBoot.h"
#include "promo/ads/AdvertisementController.h"
#include "promo/crosspromo/AnalyticsService.h"
#include "promo/crosspromo/PopupManager.h"

namespace CrossPromo::Program {

using RovunoGames::AdvertisementPlugin::AdvertisementController;

namespace {

// A downloaded template may hold anything.
bool MakesPopups(const Template& downloaded) {
    // Initialize uses the copy's PopupManager without a check, so a template without one on its
    // root node is turned down here and the default asset is used. The default asset must
    // therefore have one on its root.
    const Node& root = downloaded.Prototype();
    return root.IsActiveSelf() && root.GetComponent<PopupManager>();
}

}

void Boot::Describe(Fields<Boot>& fields) {
    // The links and the advertisement boot are used only by the free edition's set-up, so they
    // aren't marked as required.
    fields.Add("_links", &Boot::_links);
    fields.Add("_viewPresenterConfigs", &Boot::_viewPresenterConfigs).Required();
    fields.Add("_buildVersionHolder", &Boot::_buildVersionHolder);
    fields.Add("_freeApp", &Boot::_freeApp);
    fields.Add("_advertisementBoot", &Boot::_advertisementBoot);
    fields.Add("_useAssetBundles", &Boot::_useAssetBundles);
    fields.Add("_assetsBundlesLoader", &Boot::_assetsBundlesLoader);
    fields.Add("_defaultAsset", &Boot::_defaultAsset).Required();
    fields.Add("_asyncLoadContent", &Boot::_asyncLoadContent);
    fields.Add("_loadingBarPresenter", &Boot::_loadingBarPresenter).Required();
}

void Boot::Start() {
    if (!_buildVersionHolder)
        throw std::logic_error("[Boot] Build version holder is null!!!");
    Instance = this;
    GetNode().KeepAcrossScenes();
    if (_freeApp)
        StartRoutine(Construct(false));
}

Routine Boot::Construct(bool vip) {
    // The first call's `vip` is the one that counts. A later call with another value changes
    // nothing.
    if (!_construction)
        _construction = StartRoutine(SetUp(vip));
    co_await *_construction;
}

Routine Boot::SetUp(bool vip) {
    co_await Promo::InternetReachable();
    const Utility::Store store = _buildVersionHolder->StoreName;
    _api.emplace(Promo::Settings::Get()._serverPath, Platform::App::Identifier());
    _appData = {Platform::App::Identifier(), EnumName(store), Promo::PlatformName};
    _preloadService.emplace(*_api, _buildVersionHolder->BundleId, _freeApp, vip, _appData, store);
    Log::Info("#Boot# {}", Web::WriteRecord(_appData));
    co_await _preloadService->Preparing();
    if (_freeApp) {
        co_await SetUpFreeEdition(vip);
        co_return;
    }
    co_await _viewPresenterConfigs->Initialize(*_api);
    if (_preloadService->IsPluginAvailable)
        co_await Initialize(vip);
    else
        Log::Info("#Boot# Popup plugin disabled");
}

Routine Boot::SetUpFreeEdition(bool vip) {
    co_await _links->Initialize(*_api);
    co_await _advertisementBoot->Construct(false, _buildVersionHolder->BundleId, _appData.store_id, _appData.app_id,
                                           _appData.platform, Links::Privacy());
    // Both editions finish this before Initialize, whose popup manager asks ViewPresenterConfigs
    // for the type of presenter to create.
    co_await _viewPresenterConfigs->Initialize(*_api);
    // A reference, so each test below sees the controller as it is at that moment, even after the
    // wait in Initialize.
    const auto& ads = AdvertisementController::Instance;
    if (_advertisementBoot->IsPluginAvailable()) {
        if (ads)
            ads->StartInterstitialTimer();
        co_return;
    }
    co_await Initialize(vip);
    if (ads)
        ads->ChangeSubscribeStatus(true);
}

Routine Boot::Initialize(bool vip) {
    _loadingBarPresenter->SetActive(true);
    Utility::AnalyticsService::SendStartApp(_appData.app_id);
    Log::Info("#Boot# Popup plugin enabled");

    Ref<Node> copy;
    if (_useAssetBundles) {
        const Template downloaded = co_await _assetsBundlesLoader.GetPopupObject();
        if (downloaded && MakesPopups(downloaded)) {
            copy = downloaded.Instantiate();
            copy->SetName("AssetBundle-PopupManager");
            Log::Info("#Boot# Created popup: {}", copy->Name());
        }
        // Runs on every outcome of the download, once the copy has been made or the template
        // turned down.
        _assetsBundlesLoader.Unload();
    }
    if (!copy) {
        copy = _defaultAsset.Instantiate();
        copy->SetName("Default-PopupManager");
        Log::Info("#Boot# Default-PopupManager Instantiated");
    }
    const Ref<PopupManager> manager = copy->GetComponent<PopupManager>();
    co_await manager->Construct(_appData, _freeApp, vip, _asyncLoadContent, _loadingBarPresenter);
    // With _asyncLoadContent the manager's Construct returns early, so the bar goes away while the
    // popups are still being fetched.
    _loadingBarPresenter->SetActive(false);
}

}

namespace CrossPromo::Utility {

void PopupLoader::Describe(Fields<PopupLoader>& fields) {
    fields.Add("_boot", &PopupLoader::_boot).Required();
    fields.Add("_loadingImage", &PopupLoader::_loadingImage).Required();
    fields.Add("_startSceneName", &PopupLoader::_startSceneName).Required();
}

Routine PopupLoader::LoadWhenConstructed() {
    // False until a construction has begun, so in the paid edition the scene stays until someone
    // calls Construct.
    co_await Wait::Until([this] { return _boot->Constructed(); });
    Scenes::LoadAsync(_startSceneName);
}

}
