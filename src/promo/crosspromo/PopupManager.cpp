/*
 * Loads the popups and runs the routines that show them. Construct creates the presenter and
 * starts StartView, which reads the schedule and the caching flag, fetches the first popup, starts
 * the showing routine of the edition and then goes on to fill the carousel. Fetching and showing
 * thus overlap, and share _popupData, _popupDataList and the carousel index. In the paid edition,
 * the timer and the game's own requests both go through ShowingPopupPayedApp, and
 * _isPayedPopupRoutineWorked keeps them from showing two popups at once.
 */
#include "promo/crosspromo/PopupManager.h"

#include "promo/crosspromo/AnalyticsService.h"
#include "promo/crosspromo/RemoteSettings.h"
#include "promo/web/FileUtils.h"

#include <algorithm>
#include <climits>

namespace CrossPromo::Program {

using namespace Utility;
using Promo::ControllerName;

namespace {

// GetPopupData reports a step after the source link's answer, after the main file and after the
// button picture.
constexpr int StepsPerPopup = 3;
constexpr int RetryCount = 3;
constexpr float RetryDelay = 30;
// The paid schedule's pause before each popup, and between its looks at a user who is no vip.
constexpr float LeadIn = 2;
constexpr float VipCheckDelay = 5;

// Logs a failure as `problem`, followed by the result's name.
bool Succeeded(const DTO::Response& response, std::string_view problem) {
    if (!response.IsSuccess())
        Log::Error("#PopupManager# {}: {}", problem, response.reasonPhrase);
    return response.IsSuccess();
}

// Nothing comes back either when the request failed or when its body can't be read, and each case
// logs its own message.
template <class Record>
std::optional<Record> Read(const DTO::Response& response, std::string_view onFailure, std::string_view onNothing) {
    if (!Succeeded(response, onFailure))
        return std::nullopt;
    auto record = Web::ReadRecord<Record>(response.body);
    if (!record)
        Log::Error("#PopupManager# {}", onNothing);
    return record;
}

// The pictures of "apps/promo.mp4" are "apps/promo-button.png" and the like.
std::string FullFilePath(std::filesystem::path mainFile, const std::string& fileName) {
    return mainFile.replace_extension().string() + "-" + fileName;
}

// Never at the end, so the first item stays last.
template <class T> void InsertAtRandom(std::vector<T>& list, T item) {
    // In an empty list both bounds are 0, and the item simply goes in. With [A] the only place is
    // 0, so adding B gives [B, A].
    list.insert(list.begin() + Platform::Random::Shared().Range(0, static_cast<int>(list.size())), std::move(item));
}

// [A, B, C] becomes [C, B, A] or [B, C, A]. The popup that opened the last turn closes the next
// one, so it can't come round again early.
template <class T> std::vector<T> Shuffle(const std::vector<T>& list) {
    std::vector<T> shuffled;
    for (const T& item : list)
        InsertAtRandom(shuffled, item);
    return shuffled;
}

}

void PopupManager::Describe(Fields<PopupManager>& fields) {
    fields.Add("_viewPresenterFactory", &PopupManager::_viewPresenterFactory).Required();
    fields.Add("_gamePause", &PopupManager::_gamePause).Required();
}

void PopupManager::ShowPopupPayedApp() {
    if (Instance)
        Instance->ShowInstancePopupPayedApp();
}

bool PopupManager::CanShowPopupPayedApp() {
    return Instance && Instance->NextPayedPopup();
}

PopupManager::Popup PopupManager::NextPayedPopup() const {
    // The free edition never sets _payedConfigData, so requests for a paid popup come to nothing
    // there. Whether the user is a vip isn't asked here: that limits the timer only.
    if (_isPayedPopupRoutineWorked || !_payedConfigData)
        return nullptr;
    if (!_payedConfigData->carousel)
        return _popupData;
    // The index is in range whenever the list has items, because the list never shrinks and
    // AdvanceCarousel wraps the index at its end.
    return _popupDataList.empty() ? nullptr : _popupDataList[_indexPopupCarosel];
}

void PopupManager::SetPause(bool pause) {
    if (Instance)
        Instance->Pause(pause);
}

Routine PopupManager::Construct(DTO::AppData appData, bool freeApp, bool vip, bool asyncLoad,
                                Ref<LoadingBarPresenter> loadingBarPresenter) {
    Instance = this;
    _loadingBarPresenter = loadingBarPresenter;
    _vip = vip;
    _appData = appData;
    _viewPresenter = _viewPresenterFactory->InstantiateViewPresenter(ViewPresenterConfigs::ViewPresenterType());
    _gamePause->Initialize(*_viewPresenter);
    GetNode().KeepAcrossScenes();
    co_await Promo::InternetReachable();
    // A routine of its own, so with `asyncLoad` it goes on after Construct has ended.
    const RoutineHandle fetching = StartRoutine(StartView(freeApp));
    if (!asyncLoad)
        co_await fetching;
}

Routine PopupManager::StartView(bool freeApp) {
    const auto schedule = co_await GetSchedule(freeApp);
    if (!schedule)
        co_return;
    // Has to come before the first download, because TryLoadBytes reads the flag.
    co_await SetCachingConfig();
    _freeAppConfigData = *schedule;
    if (!freeApp)
        _payedConfigData = schedule;
    _firstTimerSec = static_cast<float>(schedule->first_timer);
    _regularTimerSec = static_cast<float>(schedule->regular_timer);
    const int popups = schedule->carousel ? schedule->carousel_count : 1;
    // A negative count becomes 0, and a huge one is cut before the multiplication so that the
    // product still fits: with a 32-bit int at most 715827882 * 3 = 2147483646.
    _loadingBarPresenter->SetMax(std::clamp(popups, 0, INT_MAX / StepsPerPopup) * StepsPerPopup);

    _popupData = co_await GetPopupData(schedule->ads_app_id);
    if (_popupData)
        StartRoutine(freeApp ? ShowingAdsFreeApp() : ShowingOnTimer());
    else
        Log::Error("#PopupManager# Fail get popup datas");
    // Filled after the first popup has been fetched, which can then stand in for apps that fail.
    if (schedule->carousel)
        co_await FillPopupDataList(schedule->carousel_count);
}

Task<std::optional<DTO::AppSettingsData>> PopupManager::GetSchedule(bool freeApp) {
    if (freeApp) {
        const auto response = co_await PromoAPI::Instance->GetAppSettings(ControllerName, "app-settings", _appData);
        co_return Read<DTO::AppSettingsData>(response, "Fail to getting settings", "App settings is null");
    }
    // The paid question carries the vip flag along with the app's data, so the server can answer
    // by it.
    const DTO::RequestPayedPopupData question{_appData, _vip};
    const auto response = co_await PromoAPI::Instance->GetAppSettings(ControllerName, "popup-payed-configs", question);
    co_return Read<DTO::PopupPayedConfigsData>(response, "Fail to getting payed settings",
                                               "App payed settings is null");
}

Task<> PopupManager::SetCachingConfig() {
    const auto response = co_await PromoAPI::Instance->GetRemoteConfig("caching");
    // A failed or unreadable answer leaves the flag as it was, which is off at the start.
    if (Succeeded(response, "Fail to Set Caching Config whith error"))
        _caching = Web::ParseFlag(response.body).value_or(_caching);
}

Task<PopupManager::Popup> PopupManager::GetPopupData(std::string appId) {
    const auto source = co_await PromoAPI::Instance->GetFilePath(ControllerName, "source-link", _appData);
    _loadingBarPresenter->UpdateAdditiveProgress();
    if (!Succeeded(source, "Fail to getting source link"))
        co_return nullptr;
    // Only logged: the popup is still built, with nothing added to its app link.
    if (source.body.empty())
        Log::Error("#PopupManager# Source link from data base is empty");

    const DTO::AppData promoted{appId, _appData.store_id, _appData.platform};
    auto response = co_await PromoAPI::Instance->GetFilePath(ControllerName, "file-path", promoted);
    const auto paths = Read<DTO::AdsFilePathsData>(response, "Fail to getting file path", "Fail get file path data");
    if (!paths)
        co_return nullptr;
    response = co_await PromoAPI::Instance->GetRemoteConfig(ControllerName, "ftp-creds");
    const auto creds = Read<DTO::FtpCreds>(response, "Fail to getting ftp creds", "Fail get creds data");
    if (!creds)
        co_return nullptr;

    const auto popup = std::make_shared<DTO::PopupData>();
    popup->name = paths->ads_app_id;
    // TryLoadBytes builds its cache path by the same call, so this is where the main file gets
    // saved.
    popup->path = FileUtils::ConstructCacheFilePath(paths->file_path);
    popup->body = co_await TryLoadBytes(*creds, paths->file_path);
    popup->link = paths->app_link + Web::DecodeValue(source.body);
    Log::Info("#PopupManager# Source link created: {}", popup->link);
    _loadingBarPresenter->UpdateAdditiveProgress();
    popup->play_button = co_await TryLoadSprite(*creds, FullFilePath(paths->file_path, "button.png"));
    _loadingBarPresenter->UpdateAdditiveProgress();
    popup->background = co_await TryLoadSprite(*creds, FullFilePath(paths->file_path, "background.png"));
    co_return popup;
}

Task<std::string> PopupManager::TryLoadBytes(DTO::FtpCreds creds, std::string serverFilePath) {
    const std::filesystem::path cacheFilePath = FileUtils::ConstructCacheFilePath(serverFilePath);
    if (const auto cached = _caching ? FileUtils::TryLoadFile(cacheFilePath) : std::nullopt)
        co_return *cached;
    const auto response =
        co_await PromoAPI::Instance->GetBytesData(creds.host, serverFilePath, creds.login, creds.password);
    // Saved even while caching is off. The flag decides only whether an earlier copy may be read
    // instead of downloading.
    FileUtils::TrySaveFile(cacheFilePath, *response.bytes);
    co_return *response.bytes;
}

Task<Platform::Picture> PopupManager::TryLoadSprite(DTO::FtpCreds creds, std::string serverFilePath) {
    // Only an FTP error is taken as a missing picture. Other exceptions pass on to GetPopupData.
    try {
        const std::string bytes = co_await TryLoadBytes(creds, serverFilePath);
        co_return FileUtils::LoadSprite(bytes);
    } catch (const Platform::Net::FtpError&) {
        // These pictures are optional.
        co_return Platform::Picture();
    }
}

Task<> PopupManager::FillPopupDataList(int carouselCount) {
    // This id stands in the place of an app's own, and the answer's file_path then holds a JSON
    // list of app ids instead of a path.
    const DTO::AppData question{"array_aps", _appData.store_id, _appData.platform};
    const auto response = co_await PromoAPI::Instance->GetFilePath(ControllerName, "file-path", question);
    Log::Info("#PopupManager# Try load apps names");
    if (!response.IsSuccess()) {
        Log::Error("#PopupManager[FillPopupDataList]# Try load apps names fail: {}, {}", EnumName(response.statusCode),
                   response.reasonPhrase);
        co_return;
    }
    const std::string list =
        Web::ReadRecord<DTO::AdsFilePathsData>(response.body).value_or(DTO::AdsFilePathsData()).file_path;
    Log::Info(list);
    std::vector<std::string> apps;
    Platform::ReadValue(apps, Platform::Value::ParseJson(list, "The list of apps"), {Platform::DataFormat::Plain});
    Log::Info("{}", apps.size());

    // The shorter of the two limits ends the loop: a count of 5 with 3 listed apps makes 3 rounds,
    // and a count of 0 makes none.
    for (int i = 0; i < carouselCount && i < std::ssize(apps); ++i) {
        Popup item;
        // Each try without a result is followed by the delay, so an app that gives none in three
        // tries costs 90 seconds of waiting before the first popup takes its place.
        for (int tries = 0; tries < RetryCount && !item; ++tries) {
            item = co_await GetPopupData(apps[i]);
            if (!item)
                co_await Wait::RealSeconds(RetryDelay);
        }
        if (item || _popupData)
            InsertAtRandom(_popupDataList, item ? item : _popupData);
    }
}

Routine PopupManager::ShowingAdsFreeApp() {
    co_await Wait::RealSeconds(_firstTimerSec);
    co_await ShowUntilClosed(_popupData);
    while (true) {
        // The choice is made before the wait and kept through it, so the carousel moves on only if
        // the popup shown came from it. Until the carousel has items, the first popup is repeated.
        const bool fromCarousel = _freeAppConfigData.carousel && !_popupDataList.empty();
        const Popup popup = fromCarousel ? _popupDataList[_indexPopupCarosel] : _popupData;
        co_await Wait::RealSeconds(_regularTimerSec);
        co_await ShowUntilClosed(popup);
        if (fromCarousel)
            AdvanceCarousel();
    }
}

Routine PopupManager::ShowingOnTimer() {
    // The first wait counts as being busy, so the game's requests are refused until it is over.
    _isPayedPopupRoutineWorked = true;
    co_await Wait::RealSeconds(_firstTimerSec);
    _isPayedPopupRoutineWorked = false;
    while (true) {
        if (!_vip) {
            co_await Wait::RealSeconds(VipCheckDelay);
        } else if (_isPayedPopupRoutineWorked) {
            // A popup the game asked for, or its cooldown, is still running, so the timer waits
            // for that to end.
            co_await Wait::Frame();
        } else {
            co_await Wait::Until([this] { return !_pause; });
            // Also keeps the loop from spinning when there is nothing to show, as with an empty
            // carousel: it then looks again every 2 seconds.
            co_await Wait::RealSeconds(LeadIn);
            co_await ShowingPopupPayedApp();
        }
    }
}

Routine PopupManager::ShowingPopupPayedApp() {
    // Asked again here because the game may have started a popup during the timer's pause or
    // lead-in. In that case this one ends without showing anything.
    const Popup popup = NextPayedPopup();
    if (!popup)
        co_return;
    const bool carousel = _payedConfigData->carousel;
    // Set before the first wait, so that a second request finds the routine busy. With a regular
    // timer of 180 it stays set until 180 seconds after the popup closes, and the timer's lead-in
    // makes that at least 182 between popups.
    _isPayedPopupRoutineWorked = true;
    if (carousel)
        Log::Info("Current app: {}", popup->name);
    co_await ShowUntilClosed(popup);
    co_await Wait::RealSeconds(_regularTimerSec);
    _isPayedPopupRoutineWorked = false;
    if (carousel)
        AdvanceCarousel();
}

// The popup must not be null. The shared pointer is held by value, so the record outlives a
// reshuffle of the list while it is on screen.
Routine PopupManager::ShowUntilClosed(Popup popup) {
    _viewPresenter->Show(*popup);
    AnalyticsService::SendPopupView(popup->name);
    co_await Wait::Until([this] { return !_viewPresenter->Enable(); });
}

void PopupManager::AdvanceCarousel() {
    // Callers come here only after showing an item of the list, so it isn't empty. With 3 items
    // the index goes 0, 1, 2 and then back to 0 with a new order.
    if (++_indexPopupCarosel >= _popupDataList.size()) {
        _indexPopupCarosel = 0;
        _popupDataList = Shuffle(_popupDataList);
    }
}

}
