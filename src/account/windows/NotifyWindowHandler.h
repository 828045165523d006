#pragma once

#include "account/windows/InputWindows.h"
#include "account/windows/NoticeWindows.h"

namespace Solvex::Glimra {

class GlimraAccessManager;

// The table of the account windows.
class NotifyWindowHandler {
public:
    static void Describe(Fields<NotifyWindowHandler>& fields);

    void Construct(SmsRetrieverManager& smsRetrieverManager);
    void Dispose() { _enterCodeWindow->Dispose(); }

    bool IsAnyWindowEnabled() const;
    bool ZeroSecondsCodeTimer() const;
    bool EnterCodeWindowInitialized() const;

    // Both throw for a type without a window. The code window, the greeting and the question about deletion need
    // arguments, and don't open this way.
    void OpenWindow(WindowType type) { GetWindowByType(type).Enable(); }
    void CloseWindow(WindowType type) { GetWindowByType(type).Disable(); }
    // Whether there is such a window and it is active, shown or not.
    bool HasOpenedWindow(WindowType type) const;
    void CloseAllWindows(const Action& onClosed = {});

    void OpenInputOtpCodeWindow(std::string phone, std::string appHash, Callback<std::string> onInputDone,
                                Action onBackClicked);
    void OpenHelloWindow();

    Ref<SignInWindowPresenter> _signInWindow;
    Ref<InputWindowPresenter> _enterCodeWindow;
    Ref<DeleteAccountWindowPresenter> _deleteAccountWindow;

private:
    WindowPresenter& GetWindowByType(WindowType type) const;

    Ref<NotifyWindowPresenter> _noEnternetWindow;
    Ref<HelloWindowPresenter> _helloWindow;
    Ref<OrientationChangeWindowPresenter> _orientationChangeWindow;
    // All of them, the keypad included.
    std::vector<Ref<WindowPresenter>> _windows;
};

// Leads from the phone window through the code window to the server's verdict.
class SignInFuctionsUI : public Object {
public:
    SignInFuctionsUI(NotifyWindowHandler& notifyWindowHandler, GlimraAccessManager& glimraAccessManager);

    void OnSignInClicked(std::string phone, std::string appHash, bool skipRegistration);
    void OnSignInSuccesfully() { _notifyWindowHandler.CloseWindow(WindowType::SignIn); }

private:
    void OnOtpCodeRequested(const std::string& phone, const std::string& appHash, bool hasOtpCode);
    void OnInputDone(const std::string& code);
    void OnBackClicked();
    void OnOtpCodeAnswered(RequestHandler::CodeAnswer answer) {
        _notifyWindowHandler._enterCodeWindow->Response(answer);
    }
    void OnFail();

    NotifyWindowHandler& _notifyWindowHandler;
    Ref<GlimraAccessManager> _glimraAccessManager;
    // In this run.
    int _inputOtpCodeCount = 0;
};

}
