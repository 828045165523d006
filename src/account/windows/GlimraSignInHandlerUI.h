#pragma once

#include "account/analytics/TimespentService.h"
#include "account/windows/NotifyWindowHandler.h"
#include "promo/ads/AdvertisingConfigs.h"

namespace Solvex::Glimra {

class PhoneNumberFormatting;
class TextPlaceholder;

struct IGlimraSignInHandlerUI {
    virtual ~IGlimraSignInHandlerUI() = default;
    virtual bool IsAnyWindowEnabled() const = 0;
    virtual void OpenSignWindow() = 0;
    virtual void OpenWindow(WindowType type) = 0;
    virtual void CloseAllWindows() = 0;

    // At the end of each CloseAllWindows.
    Event<> AllWindowsClosed;
};

// Wires the account windows to their buttons and to the session, and holds ads back while one of them is open.
class GlimraSignInHandlerUI : public Component,
                              public IGlimraSignInHandlerUI,
                              public ICoroutine,
                              public RovunoGames::AdvertisementPlugin::IInterstitialBlocker,
                              public RovunoGames::AdvertisementPlugin::IBannerBlocker {
public:
    static void Describe(Fields<GlimraSignInHandlerUI>& fields);

    // The seconds between a button of the settings and its window, in which the screen may turn.
    static constexpr float ChangeOrientationDelay = 1;
    // Empty until StartService, and so for good while the package is switched off.
    static inline Ref<GlimraSignInHandlerUI> Instance;

    // The boot calls these four in this order. The first opens the spinner.
    void Construct();
    // Waits for a connection, without a limit, and then for the remote values that the windows need.
    Routine Initialize();
    void StartService(GlimraAccessManager& glimraAccessManager);
    // From now on a notice covers the game while the device is offline.
    void DownloadRemoteSettings() { StartRoutine(WatchInternet()); }
    // Undoes StartService.
    void Dispose();

    bool IsAnyWindowEnabled() const override { return _notifyWindowHandler.IsAnyWindowEnabled(); }
    void OpenSignWindow() override;
    void OpenWindow(WindowType type) override { _notifyWindowHandler.OpenWindow(type); }
    void CloseAllWindows() override;
    void OpenProcessOnWindow() { OpenWindow(WindowType::ProccessOn); }
    void CloseProcessOnWindow() { _notifyWindowHandler.CloseWindow(WindowType::ProccessOn); }
    void TrySetCorrectOrientation();

    void OnGlimraButtonClick();
    void OnDeleteAccountButtonClick();

    bool InterstitialDisplayBlocked() const override { return IsAnyWindowEnabled(); }
    bool BannerDisplayBlocked() const override { return IsAnyWindowEnabled(); }
    void RemoveRestriction() override {}

private:
    using Buttons = std::vector<Ref<Platform::Button>>;

    RoutineHandle StartCoroutine(Routine routine) override { return StartRoutine(std::move(routine)); }
    Routine WatchInternet();
    void OnSignInContinueClicked();
    void OnSignInSuccessfully();
    void OnResetLogin();
    void ShowPhone(const std::string& text);
    void OnDeleteAccount();
    // A visit from the settings begins with the first, and ends with ContinueGame.
    void BeginVisit(Action openWindow);
    Routine ActionWithDelay(float delay, Action action);
    void ContinueGame();
    void OpenChangeOrientationWindow();

    NotifyWindowHandler _notifyWindowHandler;
    GameOrientation _gameOrientation;
    Ref<PhoneNumberFormatting> _numbersInputField;
    Ref<Platform::Button> _signInContinueButton;
    Ref<Platform::Button> _enterCodeContinueButton;
    // Both kinds open the phone window.
    Buttons _signInButtons;
    Buttons _tryGlimraButtons;
    Buttons _switchOrientationButtons;
    Buttons _closeButtonsFromSettings;
    std::vector<Ref<TextPlaceholder>> _phoneNumberPlaceholders;
    Ref<SmsRetrieverManager> _smsRetrieverManager;

    Ref<GlimraAccessManager> _glimraAccessManager;
    std::optional<SignInFuctionsUI> _signInFuctionsUI;
    Subscription _service;
    bool _logInFromSettings = false;
};

}
