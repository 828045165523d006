/*
 * Holds the account windows and leads a user through signing in by phone. Windows are opened and
 * closed by type through a table, or through typed references where arguments are needed. A
 * sign-in click swaps the phone window for the spinner and asks the access manager to register the
 * number; the answer opens either the code window or the failure notice. Entered codes go to the
 * manager, and its verdict goes back to the code window. Construct has to come before the code
 * window and the orientation window are used.
 */
#include "account/windows/NotifyWindowHandler.h"

#include "account/analytics/AnalyticsGlimraService.h"
#include "account/session/GlimraAccessManager.h"
#include "account/widgets/TextTimer.h"

#include <algorithm>

namespace Solvex::Glimra {

void NotifyWindowHandler::Describe(Fields<NotifyWindowHandler>& fields) {
    fields.Add("_signInWindow", &NotifyWindowHandler::_signInWindow).Required();
    fields.Add("_enterCodeWindow", &NotifyWindowHandler::_enterCodeWindow).Required();
    fields.Add("_deleteAccountWindow", &NotifyWindowHandler::_deleteAccountWindow).Required();
    fields.Add("_noEnternetWindow", &NotifyWindowHandler::_noEnternetWindow).Required();
    fields.Add("_helloWindow", &NotifyWindowHandler::_helloWindow).Required();
    fields.Add("_orientationChangeWindow", &NotifyWindowHandler::_orientationChangeWindow).Required();
    fields.Add("_windows", &NotifyWindowHandler::_windows).Required();
}

void NotifyWindowHandler::Construct(SmsRetrieverManager& smsRetrieverManager) {
    // The lost-connection window doubles as the checker that the orientation window waits on
    // before it closes.
    _orientationChangeWindow->Construct(*_noEnternetWindow);
    _enterCodeWindow->Construct(smsRetrieverManager);
}

bool NotifyWindowHandler::IsAnyWindowEnabled() const {
    return std::ranges::any_of(_windows, [](const auto& window) { return window->Enabled; });
}

bool NotifyWindowHandler::ZeroSecondsCodeTimer() const {
    return _enterCodeWindow->RepeatCodeTimer().ZeroSeconds();
}

bool NotifyWindowHandler::EnterCodeWindowInitialized() const {
    return _enterCodeWindow->RepeatCodeTimer().Initialized;
}

bool NotifyWindowHandler::HasOpenedWindow(WindowType type) const {
    return std::ranges::any_of(
        _windows, [&](const auto& window) { return window->Type == type && window->IsActiveAndEnabled(); });
}

void NotifyWindowHandler::CloseAllWindows(const Action& onClosed) {
    // Hidden windows get this call too, so every Disable must bear being run on a window that is
    // already closed.
    for (const Ref<WindowPresenter>& window : _windows)
        window->Disable();
    onClosed();
}

void NotifyWindowHandler::OpenInputOtpCodeWindow(std::string phone, std::string appHash,
                                                 Callback<std::string> onInputDone, Action onBackClicked) {
    _enterCodeWindow->Enable(std::move(phone), std::move(appHash), onInputDone, onBackClicked);
    // The number was taken by value, so clearing the phone window cannot change what the code
    // window was given.
    _signInWindow->Clear();
}

void NotifyWindowHandler::OpenHelloWindow() {
    AnalyticsGlimraService::SendHelloWindow();
    _helloWindow->Enable(false);
}

WindowPresenter& NotifyWindowHandler::GetWindowByType(WindowType type) const {
    // The first match wins, so a second window of the same type could not be reached this way.
    for (const Ref<WindowPresenter>& window : _windows)
        if (window->Type == type)
            return *window;
    throw std::logic_error("There is no account window of the type " + EnumName(type));
}

// The handler is kept as a plain reference and must outlive this object. Its code window has to be
// set by now, because the constructor subscribes to it.
SignInFuctionsUI::SignInFuctionsUI(NotifyWindowHandler& notifyWindowHandler, GlimraAccessManager& glimraAccessManager)
    : _notifyWindowHandler(notifyWindowHandler), _glimraAccessManager(glimraAccessManager) {
    // A parent who goes back, or whose windows the game closes, has left that sign-in: a late answer must not sign in
    // and start the game again under the child.
    _notifyWindowHandler._enterCodeWindow->LeftUnanswered.Add(this, [this] { _glimraAccessManager->AbandonLogin(); });
}

void SignInFuctionsUI::OnSignInClicked(std::string phone, std::string appHash, bool skipRegistration) {
    _notifyWindowHandler.CloseWindow(WindowType::SignIn);
    _notifyWindowHandler.OpenWindow(WindowType::ProccessOn);
    AnalyticsGlimraService::SendOnEnteredPhoneWindow();
    // The code window is told to expect the message before the request goes out, so that an early
    // code finds it prepared.
    _notifyWindowHandler._enterCodeWindow->ExpectSms();
    // The lambda copies both strings, because the answer may come after this method has returned
    // and its parameters are gone. A refusal reaches OnFail either directly or through a false
    // hasOtpCode.
    _glimraAccessManager->Regist(
        phone, appHash, {this, [=, this](bool hasOtpCode) { OnOtpCodeRequested(phone, appHash, hasOtpCode); }},
        {this, &SignInFuctionsUI::OnOtpCodeAnswered}, {this, &SignInFuctionsUI::OnFail}, skipRegistration);
}

void SignInFuctionsUI::OnOtpCodeRequested(const std::string& phone, const std::string& appHash, bool hasOtpCode) {
    if (!hasOtpCode)
        return OnFail();
    AnalyticsGlimraService::SendEnterOtpCodeWindow();
    _notifyWindowHandler.CloseWindow(WindowType::ProccessOn);
    _notifyWindowHandler.OpenInputOtpCodeWindow(phone, appHash, {this, &SignInFuctionsUI::OnInputDone},
                                                {this, &SignInFuctionsUI::OnBackClicked});
}

void SignInFuctionsUI::OnInputDone(const std::string& code) {
    _glimraAccessManager->SendOtpCode(code);
    // The counter rises after the test, so the first code is reported as entered, and the second
    // and later ones as entered again. A new sign-in does not reset it.
    if (_inputOtpCodeCount++ == 0)
        AnalyticsGlimraService::SendOnEnteredOtpCodeWindow();
    else
        AnalyticsGlimraService::SendOnEnteredOtpCodeAgainWindow();
}

void SignInFuctionsUI::OnBackClicked() {
    _notifyWindowHandler.CloseWindow(WindowType::EnterOtpCode);
    // A user who is already signed in has no use for the phone window, so it is reopened only for
    // the others.
    if (!_glimraAccessManager->Authenficated)
        _notifyWindowHandler._signInWindow->Enable(nullptr);
}

void SignInFuctionsUI::OnFail() {
    // The notice opens before the spinner closes, so IsAnyWindowEnabled stays true between the two
    // steps.
    _notifyWindowHandler.OpenWindow(WindowType::Fail);
    _notifyWindowHandler.CloseWindow(WindowType::ProccessOn);
}

}
