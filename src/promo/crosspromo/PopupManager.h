#pragma once

#include "promo/crosspromo/ViewPresenters.h"
#include "promo/web/Records.h"

namespace CrossPromo::Program {

// Fetches the popups that promote other apps, and shows them on the server's schedule, in real time.
//
// In the free edition they come one after another for ever. In the paid edition the schedule runs only for a vip,
// and the game may ask for one whenever no popup, cooldown or first wait is under way.
class PopupManager : public Component {
public:
    static void Describe(Fields<PopupManager>& fields);

    // Empty while popups are off.
    static inline Ref<PopupManager> Instance;

    // These two do nothing without an instance.
    static void ShowPopupPayedApp();
    // Whether ShowPopupPayedApp would show one now: the paid settings and a popup have come, and no first wait,
    // popup or cooldown is under way.
    static bool CanShowPopupPayedApp();
    static void SetPause(bool pause);

    // Ends when the popups have been fetched, or with `asyncLoad` as soon as that has begun.
    Routine Construct(DTO::AppData appData, bool freeApp, bool vip, bool asyncLoad,
                      Ref<LoadingBarPresenter> loadingBarPresenter);

    void ShowInstancePopupPayedApp() { StartRoutine(ShowingPopupPayedApp()); }
    void OnSubscribeDetected() { _vip = true; }
    void AccoundDeleted() { _vip = false; }
    // Holds the paid edition's schedule before its next popup.
    void Pause(bool pause) { _pause = pause; }
    bool CanShowPopup() const { return !_isPayedPopupRoutineWorked; }
    float RegularTimeSec() const { return _regularTimerSec; }

private:
    using Popup = std::shared_ptr<const DTO::PopupData>;

    Routine StartView(bool freeApp);
    Task<std::optional<DTO::AppSettingsData>> GetSchedule(bool freeApp);
    Task<> SetCachingConfig();
    // Null when the server gives no usable answer; a failed download of the main file fails the task.
    Task<Popup> GetPopupData(std::string appId);
    Task<> FillPopupDataList(int carouselCount);
    Task<std::string> TryLoadBytes(DTO::FtpCreds creds, std::string serverFilePath);
    Task<Platform::Picture> TryLoadSprite(DTO::FtpCreds creds, std::string serverFilePath);

    // What ShowingPopupPayedApp would show now, or null.
    Popup NextPayedPopup() const;
    Routine ShowingAdsFreeApp();
    Routine ShowingOnTimer();
    Routine ShowingPopupPayedApp();
    Routine ShowUntilClosed(Popup popup);
    // Moves the carousel on, and reshuffles it after a full turn.
    void AdvanceCarousel();

    Ref<ViewPresenterFactory> _viewPresenterFactory;
    Ref<GamePause> _gamePause;

    Ref<IViewPresenter> _viewPresenter;
    Ref<LoadingBarPresenter> _loadingBarPresenter;
    DTO::AppData _appData;
    // The schedule of either edition, and the same again in the paid one only.
    DTO::AppSettingsData _freeAppConfigData;
    std::optional<DTO::AppSettingsData> _payedConfigData;
    // The first popup, which also stands in for any that can't be had.
    Popup _popupData;
    // The carousel. It is still being filled while the first popups show.
    std::vector<Popup> _popupDataList;
    size_t _indexPopupCarosel = 0;
    float _firstTimerSec = 60;
    float _regularTimerSec = 180;
    bool _caching = false;
    bool _pause = false;
    bool _vip = false;
    // The paid edition's first wait, a popup or its cooldown is under way.
    bool _isPayedPopupRoutineWorked = false;
};

}
