/*
 * Leads the player through signing in and deleting an account by opening and closing windows in
 * answer to buttons and session events. Construct puts up a spinner, Initialize waits for the
 * connection and remote values, and StartService hooks up the handlers and closes the windows. A
 * phone number goes from the input field to the sign-in functions, and the session's events then
 * lead to the greeting or back to the phone window. Visits from the settings also save the
 * screen's orientation at the start and restore it in ContinueGame.
 */
#include "account/windows/GlimraSignInHandlerUI.h"

#include "account/analytics/AnalyticsGlimraService.h"
#include "account/remote/Links.h"
#include "account/remote/RemoteConfig.h"
#include "account/session/GlimraAccessManager.h"
#include "account/session/SmsRetrieverManager.h"
#include "account/widgets/InputFormatting.h"
#include "account/widgets/TextTimer.h"
#include "platform/canvas/Button.h"
#include "platform/data/Preferences.h"
#include "promo/ads/AdvertisementController.h"
#include "promo/web/Preloader.h"

namespace Solvex::Glimra {

using RovunoGames::AdvertisementPlugin::AdvertisementController;

void GlimraSignInHandlerUI::Describe(Fields<GlimraSignInHandlerUI>& fields) {
    using Self = GlimraSignInHandlerUI;
    fields.Add("_notifyWindowHandler", &Self::_notifyWindowHandler).Required();
    fields.Add("_gameOrientation", &Self::_gameOrientation);
    fields.Add("_numbersInputField", &Self::_numbersInputField).Required();
    fields.Add("_signInContinueButton", &Self::_signInContinueButton).Required();
    fields.Add("_enterCodeContinueButton", &Self::_enterCodeContinueButton).Required();
    fields.Add("_signInButtons", &Self::_signInButtons);
    fields.Add("_tryGlimraButtons", &Self::_tryGlimraButtons);
    fields.Add("_switchOrientationButtons", &Self::_switchOrientationButtons);
    fields.Add("_closeButtonsFromSettings", &Self::_closeButtonsFromSettings);
    fields.Add("_phoneNumberPlaceholders", &Self::_phoneNumberPlaceholders);
    fields.Add("_smsRetrieverManager", &Self::_smsRetrieverManager).Required();
}

void GlimraSignInHandlerUI::Construct() {
    // The retriever is constructed before the windows are given a reference to it.
    _smsRetrieverManager->Construct();
    _notifyWindowHandler.Construct(*_smsRetrieverManager);
    OpenProcessOnWindow();
}

Routine GlimraSignInHandlerUI::Initialize() {
    if (!Platform::SystemInfo::Current().internetReachable)
        OpenWindow(WindowType::NoEnternet);
    co_await Promo::InternetReachable();
    _notifyWindowHandler.CloseWindow(WindowType::NoEnternet);

    co_await Wait::Until([this] { return _notifyWindowHandler.EnterCodeWindowInitialized() && Links::Initialized(); });
    const auto labels = Scenes::FindComponents<RemoteConfigText>();
    // A label that has been destroyed or is inactive is passed over, since waiting for it could
    // hold up the boot for good. Labels that appear after this search are not waited for.
    for (const Ref<RemoteConfigText>& label : labels)
        co_await Wait::Until([&] { return !label || !label->IsActiveAndEnabled() || label->Initialized; });
}

void GlimraSignInHandlerUI::StartService(GlimraAccessManager& glimraAccessManager) {
    using Self = GlimraSignInHandlerUI;
    if (!Instance)
        Instance = this;
    _glimraAccessManager = glimraAccessManager;
    // Has to be filled before the buttons are hooked up, because their handlers use it without
    // checking.
    _signInFuctionsUI.emplace(_notifyWindowHandler, glimraAccessManager);

    // The subscriptions made below go into this one group, so that Dispose can drop them together.
    _service = Subscription::Group();
    const auto listen = [this](const Buttons& buttons, auto handler) {
        for (const Ref<Platform::Button>& button : buttons)
            _service.Add(button->onClick.Add(this, handler));
    };
    listen({_enterCodeContinueButton}, [this] { _notifyWindowHandler.CloseWindow(WindowType::EnterOtpCode); });
    listen({_signInContinueButton}, &Self::OnSignInContinueClicked);
    listen(_signInButtons, &Self::OpenSignWindow);
    listen(_tryGlimraButtons, &Self::OpenSignWindow);
    listen(_switchOrientationButtons, &Self::OpenChangeOrientationWindow);
    listen(_closeButtonsFromSettings, &Self::ContinueGame);
    // The spinner has been up since Construct, and closes here with the other windows.
    CloseAllWindows();
    _service.Add(glimraAccessManager.ResetLogin.Add(this, &Self::OnResetLogin));
    _service.Add(glimraAccessManager.SignInSuccessfully.Add(this, &Self::OnSignInSuccessfully));
}

void GlimraSignInHandlerUI::Dispose() {
    // Without a StartService there is nothing to undo.
    if (!_service)
        return;
    _service.Dispose();
    _notifyWindowHandler.Dispose();
}

Routine GlimraSignInHandlerUI::WatchInternet() {
    while (true) {
        if (!Platform::SystemInfo::Current().internetReachable) {
            // Asked for again each second while offline, so the notice comes back even if
            // CloseAllWindows has closed it in between.
            OpenWindow(WindowType::NoEnternet);
            Log::Error("NO CONNECTION");
        } else if (_notifyWindowHandler.HasOpenedWindow(WindowType::NoEnternet)) {
            _notifyWindowHandler.CloseWindow(WindowType::NoEnternet);
        }
        co_await Wait::RealSeconds(1);
    }
}

void GlimraSignInHandlerUI::OpenSignWindow() {
    _notifyWindowHandler._signInWindow->Enable(nullptr);
    AnalyticsGlimraService::SendEnterPhoneWindow();
}

void GlimraSignInHandlerUI::OnResetLogin() {
    // The server may refuse a login after its greeting has opened.
    _notifyWindowHandler.CloseWindow(WindowType::Hello);
    OpenSignWindow();
}

void GlimraSignInHandlerUI::CloseAllWindows() {
    _notifyWindowHandler.CloseAllWindows({this, [this] { AllWindowsClosed.Raise(); }});
}

void GlimraSignInHandlerUI::OnSignInContinueClicked() {
    // The retriever is reloaded before the sign-in call, which may lead to an SMS, and before its
    // HashCode is read.
    _smsRetrieverManager->ReloadRetriever();
    ShowPhone(PhoneNumber::FormatNumber(_numbersInputField->Number));
    // The last argument is true while the code window's countdown still has seconds left.
    _signInFuctionsUI->OnSignInClicked(_numbersInputField->Number, _smsRetrieverManager->HashCode,
                                       !_notifyWindowHandler.ZeroSecondsCodeTimer());
}

void GlimraSignInHandlerUI::OnSignInSuccessfully() {
    _numbersInputField->Clear();
    _signInFuctionsUI->OnSignInSuccesfully();
    // The number comes from the preferences, as the input field has just been cleared.
    const std::string phone = Platform::Preferences::GetString(GlimraAccessManager::PhoneNumber);
    ShowPhone(phone.empty() ? "N/A" : PhoneNumber::FormatNumber(phone));
    _notifyWindowHandler.OpenHelloWindow();
}

void GlimraSignInHandlerUI::ShowPhone(const std::string& text) {
    for (const Ref<TextPlaceholder>& placeholder : _phoneNumberPlaceholders)
        placeholder->ReplaceValue(text);
}

void GlimraSignInHandlerUI::OnGlimraButtonClick() {
    BeginVisit({this, &GlimraSignInHandlerUI::OpenSignWindow});
}

void GlimraSignInHandlerUI::OnDeleteAccountButtonClick() {
    AnalyticsGlimraService::SendDeleteAccountButtonClickOnSetting();
    const Action onDeleteAccount(this, &GlimraSignInHandlerUI::OnDeleteAccount);
    // The lambda keeps its own copy of the callback, because it runs after the delay, when this
    // method has long returned.
    BeginVisit({this, [=, this] { _notifyWindowHandler._deleteAccountWindow->Enable(onDeleteAccount); }});
}

void GlimraSignInHandlerUI::OnDeleteAccount() {
    const Callback<bool> onComplete(this, [this](bool success) {
        AnalyticsGlimraService::SendDeleteWindow();
        // Success ends the visit and turns the screen back. After a failure the visit stays open
        // until a close button calls ContinueGame.
        if (success)
            ContinueGame();
        else
            OpenWindow(WindowType::Fail);
    });
    _glimraAccessManager->DeleteAccount(onComplete);
}

void GlimraSignInHandlerUI::BeginVisit(Action openWindow) {
    _logInFromSettings = true;
    // Saved before the turn to portrait; the other way round, portrait would be what ContinueGame
    // restores.
    _gameOrientation.SaveGameOrientation();
    if (_gameOrientation.NeedChangeOrientation())
        GameOrientation::SetPortraitOrientation();
    StartRoutine(ActionWithDelay(ChangeOrientationDelay, openWindow));
    if (const auto ads = AdvertisementController::Instance) {
        // This object is the blocker, and its answer is IsAnyWindowEnabled, so it follows the
        // windows and not the _logInFromSettings flag.
        ads->AddInterstitialBlocker(this);
        ads->SuspendDisplayBanner(this);
    }
}

Routine GlimraSignInHandlerUI::ActionWithDelay(float delay, Action action) {
    OpenProcessOnWindow();
    co_await Wait::Seconds(delay);
    // The window opens before the spinner closes, so that the game isn't left uncovered between
    // the two.
    action();
    CloseProcessOnWindow();
}

void GlimraSignInHandlerUI::ContinueGame() {
    // The exchange comes first in the condition, so the flag falls even when no turn is needed.
    // Outside a visit, or on a second press, nothing happens.
    if (std::exchange(_logInFromSettings, false) && _gameOrientation.NeedChangeOrientation()) {
        GameOrientation::SetLandscapeOrientationPosibility();
        _gameOrientation.SetSavedOrientation();
    }
}

void GlimraSignInHandlerUI::OpenChangeOrientationWindow() {
    if (_gameOrientation.NeedChangeOrientation())
        OpenWindow(WindowType::OrientationChange);
}

void GlimraSignInHandlerUI::TrySetCorrectOrientation() {
    if (_gameOrientation.NeedChangeOrientation())
        GameOrientation::SetLandscapeOrientation();
}

}
