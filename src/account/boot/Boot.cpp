/*
 * Brings the game from launch to its start scene, with or without the account server. Starting
 * asks whether the package is switched on and picks one of two paths; the switched-on one
 * connects, starts the ads alongside, then runs the sign-in stage as _signInProcess. InTime guards
 * the stages that wait for servers, and MetSilence remembers the silent ones in _silentServers, so
 * that later stages don't wait for them afresh. _bootStarted decides who handles a sign-in: until
 * it is set, OnStarted loads the cloud copy, and afterwards Restarting does.
 */
#include "account/boot/Boot.h"

#include "account/AccountSettings.h"
#include "account/analytics/AnalyticsGlimraService.h"
#include "account/boot/SceneLoader.h"
#include "account/remote/Links.h"
#include "account/remote/RemoteConfig.h"
#include "account/session/GlimraAccessManager.h"
#include "account/session/PlayerPrefs.h"
#include "account/windows/GlimraSignInHandlerUI.h"
#include "platform/net/Net.h"
#include "promo/ads/AdvertisementBoot.h"
#include "promo/ads/AdvertisementController.h"
#include "promo/crosspromo/Boot.h"
#include "promo/web/Preloader.h"

namespace Solvex::Glimra {

void Boot::Describe(Fields<Boot>& fields) {
    fields.Add("_buildVersionHolder", &Boot::_buildVersionHolder);
    fields.Add("_glimraAccessManager", &Boot::_glimraAccessManager);
    fields.Add("_glimraSignInHandlerUI", &Boot::_glimraSignInHandlerUI);
    fields.Add("_sceneLoader", &Boot::_sceneLoader).Required();
    fields.Add("_loadingProgressBar", &Boot::_loadingProgressBar).Required();
    fields.Add("_restartAfterAuth", &Boot::_restartAfterAuth);
    fields.Add("_advertisementBoot", &Boot::_advertisementBoot).Required();
    fields.Add("_advertisementSelfStart", &Boot::_advertisementSelfStart);
    fields.Add("_advertisementStart", &Boot::_advertisementStart);
}

Routine Boot::Starting() {
    Log::Info("#Boot# : Start plugin initialize");
    Log::Info("#Boot# name device {}", Platform::SystemInfo::Current().deviceName);
    GetNode().KeepAcrossScenes();
    // Describe doesn't mark these three as required, so they are checked here, before the lines
    // below dereference them.
    if (!_glimraSignInHandlerUI || !_glimraAccessManager || !_buildVersionHolder)
        throw std::logic_error("#Boot# : Some Auth Component is Missing On Boot!");
    if (!Instance)
        Instance = this;

    _preloadService.emplace(*_glimraSignInHandlerUI, _buildVersionHolder->BundleId, _buildVersionHolder->StoreName);
    _glimraAccessManager->Initialize();
    _glimraAccessManager->AuthorizationSuccessfully.Add(this, &Boot::OnSuccessfully);
    _glimraSignInHandlerUI->Construct();
    const bool prepared = co_await InTime(_preloadService->Preparing(), Servers::Account);
    // GiveUp keeps a late answer from switching the package on after the path has been chosen.
    if (!prepared)
        _preloadService->GiveUp();
    if (_preloadService->IsPluginAwailable)
        co_await StartSwitchedOn();
    else
        co_await StartSwitchedOff();
}

// Leaves _bootStarted false, so a sign-in reported later doesn't start the game again.
Routine Boot::StartSwitchedOff() {
    if (_advertisementStart)
        co_await _advertisementSelfStart->Construct();
    _glimraSignInHandlerUI->TrySetCorrectOrientation();
    _glimraSignInHandlerUI->CloseProcessOnWindow();
    _loadingProgressBar->Disable();
    _sceneLoader->LoadGameScene();
}

Routine Boot::StartSwitchedOn() {
    const Subscription download =
        PhoneLoginApi::DownloadCloudSavesProgress().Add(this, &Boot::OnDownloadCloudSavesProgress);
    co_await _glimraAccessManager->Construct();
    _glimraSignInHandlerUI->StartService(*_glimraAccessManager);
    // Cut short, it leaves a quick access that tells nobody how it ends.
    const bool connected = co_await InTime(Connecting(), Servers::Account);
    // Their servers are others, and neither changes what the child plays: they start alongside the cloud load. Cut
    // short, each goes on by itself. Cross-promotion belongs to the sign-in stage, and needs to know who is signed in,
    // which the sign-in window may yet change.
    _ads = StartRoutine(Alongside(StartAds()));
    // While a window is open and nobody is signed in, who plays isn't settled yet; OnStarted then
    // starts this stage itself once the windows are closed.
    if (connected && CrossPromo::Program::Boot::Instance &&
        (_glimraAccessManager->Authenficated || !_glimraSignInHandlerUI->IsAnyWindowEnabled()))
        _crossPromotion = StartRoutine(Alongside(ConstructCrossPromotion()));
    _glimraSignInHandlerUI->DownloadRemoteSettings();

    if (connected) {
        _signInProcess = StartRoutine(OnStarted());
        co_await _signInProcess;
    } else if (_glimraAccessManager->Authenficated) {
        StartWithoutCloud();
    }
    // Dropped before LoadStartScene sets the bar back to zero, as a late download would otherwise
    // report on the same bar as the scene.
    download.Dispose();
    co_await LoadStartScene();
}

Routine Boot::Connecting() {
    co_await PhoneLogin::Utility::SheetRemoteConfigs::Initialize();
    co_await _glimraAccessManager->TryQuickAccess();
}

// Reads Authenficated as it runs, so it has to start after Connecting has had its chance to
// restore the login.
Routine Boot::StartAds() {
    co_await _advertisementBoot->Construct(_glimraAccessManager->Authenficated, _buildVersionHolder->BundleId,
                                           EnumName(_buildVersionHolder->StoreName), GlimraAccessManager::AppId(),
                                           PreloadService::ActualPlatform, Links::Privacy());
}

Routine Boot::ConstructCrossPromotion() {
    co_await CrossPromo::Program::Boot::Instance->Construct(_glimraAccessManager->Authenficated);
}

Routine Boot::Alongside(Routine stage) {
    co_await InTime(std::move(stage), Servers::Others);
}

Routine Boot::OnStarted() {
    // Kept from before the load, because Authenficated can change during it and while the windows
    // are open.
    const bool wasSignedIn = _glimraAccessManager->Authenficated;
    if (wasSignedIn) {
        const bool loaded = co_await InTime(LoadCloud(), Servers::Account, TimeOutTime);
        if (!loaded)
            co_return StartWithoutCloud();
    }
    // The server may have refused the login as it loaded.
    const bool loadedForLogin = wasSignedIn && _glimraAccessManager->Authenficated;
    co_await Wait::Until([this] { return !_glimraSignInHandlerUI->IsAnyWindowEnabled(); });
    // One of those windows may have been the sign-in.
    if (!loadedForLogin && _glimraAccessManager->Authenficated)
        co_await CloudSavesLoading();

    co_await _ads;
    if (CrossPromo::Program::Boot::Instance) {
        _glimraSignInHandlerUI->OpenProcessOnWindow();
        // Already running if StartSwitchedOn could start it early; a second start would construct
        // the package twice.
        if (!_crossPromotion)
            _crossPromotion = StartRoutine(Alongside(ConstructCrossPromotion()));
        co_await *_crossPromotion;
        _glimraSignInHandlerUI->CloseProcessOnWindow();
    }
    if (const auto ads = RovunoGames::AdvertisementPlugin::AdvertisementController::Instance)
        ads->StartInterstitialTimer();
}

Routine Boot::LoadStartScene() {
    // Set before the first wait, so that a sign-in during the scene's load already counts as one
    // that needs a restart.
    _bootStarted = true;
    const auto load = _sceneLoader->LoadGameScene();
    _loadingProgressBar->Enable();
    _glimraSignInHandlerUI->CloseProcessOnWindow();
    while (!load->isDone) {
        _loadingProgressBar->SetProgress(load->progress, 0, 1);
        co_await Wait::Frame();
    }
    _loadingProgressBar->Disable();
    AnalyticsGlimraService::SendStartApp(GlimraAccessManager::AppId());
}

// Unlike InTime, this doesn't look for silent servers: TimeOutWaiting runs beside the load as its
// only limit, and is stopped if LoadCloud ends first.
Routine Boot::CloudSavesLoading() {
    const RoutineHandle timeOut = StartRoutine(TimeOutWaiting());
    co_await LoadCloud();
    timeOut.Stop();
}

// A failure is logged and goes no further: the stage then counts as ended, so InTime gives true,
// and CloudSavesLoading still reaches the line that stops its timer.
Routine Boot::LoadCloud() {
    try {
        co_await PhoneLogin::Utility::PlayerPrefs::Load();
    } catch (const std::exception& problem) {
        Log::Error("CloudSave -> fail to load: {}", problem.what());
    }
}

// Runs as a routine of its own, so that it can stop _signInProcess, which may be what awaits the
// load, and still go on to show the Fail window.
Routine Boot::TimeOutWaiting() {
    co_await Wait::RealSeconds(TimeOutTime);
    _signInProcess.Stop();
    _glimraSignInHandlerUI->CloseAllWindows();
    _glimraSignInHandlerUI->OpenWindow(WindowType::Fail);
}

void Boot::StartWithoutCloud() {
    // A download that comes later is dropped, so that it can't replace what the child plays meanwhile.
    PhoneLogin::Utility::PlayerPrefs::Forget();
    _glimraSignInHandlerUI->CloseAllWindows();
    _glimraSignInHandlerUI->OpenWindow(WindowType::Fail);
}

Task<bool> Boot::InTime(Routine stage, Servers servers, double limitSeconds) {
    const double began = Time::RealNow();
    const RoutineHandle running = StartRoutine(std::move(stage));
    co_await Wait::Until([&] {
        // With `limitSeconds` at 0 the last test is off. With 60, a stage that began at 100 is cut
        // short at 160 even if its transfers still move.
        return !running || MetSilence(began, servers) || (limitSeconds > 0 && Time::RealNow() - began >= limitSeconds);
    });
    // Read before Stop, after which a stage cut short could not be told from one that ended.
    const bool ended = !running;
    if (!ended)
        Log::Warning("#Boot# : The servers have not answered in time; the game starts without them");
    running.Stop();
    co_return ended;
}

bool Boot::MetSilence(double since, Servers servers) {
    const double now = Time::RealNow();
    const std::string account = Platform::Net::ServerOf(AccountSettings::Get()._ip);
    // For Servers::Others a request to the account server is skipped, as true != false, and for
    // Servers::Account one to another server is. Of the rest, a transfer that last moved at 10
    // marks its server silent at 14, since 14 - 10 reaches SilenceSeconds.
    for (const auto& [server, sentAt, movedAt] : Platform::Net::PendingTransfers()) {
        // What began before, or alongside for another server, is not this stage's to wait for.
        if (sentAt < since || (server == account) != (servers == Servers::Account))
            continue;
        // A transfer that keeps moving is waited for, however long it takes.
        if (now - movedAt >= SilenceSeconds)
            _silentServers.insert(server);
        if (_silentServers.contains(server))
            return true;
    }
    return false;
}

void Boot::OnDownloadCloudSavesProgress(float progress) {
    _loadingProgressBar->SetProgress(progress, 0, 0.5f);
}

void Boot::OnSuccessfully() {
    if (_bootStarted)
        StartRoutine(Restarting());
}

Routine Boot::Restarting() {
    co_await CloudSavesLoading();
    // Listeners hear of it once the load has ended or failed, and before the scene is loaded
    // again.
    Restarted.Raise();
    if (_restartAfterAuth)
        _sceneLoader->LoadGameScene();
}

void Boot::OnDestroy() {
    if (_glimraSignInHandlerUI)
        _glimraSignInHandlerUI->Dispose();
}

}
