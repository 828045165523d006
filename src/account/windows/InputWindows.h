#pragma once

#include "account/session/RequestHandler.h"
#include "account/windows/WindowPresenter.h"

namespace Platform {
class Image;
class InputField;
}

namespace Solvex::Glimra {

class CodeFormatter;
class CustomKeyboard;
class EnterCodeShaking;
class SmsRetrieverManager;
class TextTimer;

// A window that the keypad types into while it is open.
class KeypadWindowPresenter : public WindowPresenter {
public:
    static void Describe(Fields<KeypadWindowPresenter>& fields);

    void Disable() override;

protected:
    void EnableWithKeypad();
    // What a digit's key adds to the text so far.
    virtual std::string Typed(const std::string& /*text*/, std::string digit) const { return digit; }

    Ref<Platform::InputField> _inputField;

private:
    CustomKeyboard& Keyboard();
    void OnClicked(int key);

    // By default the first in the scene.
    Ref<CustomKeyboard> _keyboard;
    Subscription _typing;
};

// Asks for the phone number, which begins with 7 and 9 whichever keys are pressed first. The first key gives the
// country's 7, and a 9 the 7 and itself (PhoneNumber::WithCountry); a second key gives the 9.
class SignInWindowPresenter : public KeypadWindowPresenter {
public:
    static void Describe(Fields<SignInWindowPresenter>& fields);

    using WindowPresenter::Enable;
    void Enable(Action closeCallback);
    void Disable() override;
    void Clear();

private:
    static constexpr size_t GuaranteedNineIndex = 1;

    void Awake() override;
    void Update() override;
    std::string Typed(const std::string& text, std::string digit) const override;

    Ref<Platform::Button> _closeButton;
    // Blinks while nothing has been typed.
    Ref<Platform::Image> _cursorIcon;
    float _displayTime = 0.6f;
    float _lastDisplayTime = 0;
    Action Closed;
};

// Asks for the code, takes it from an SMS if one comes, and offers a new one when its countdown has run out.
class InputWindowPresenter : public KeypadWindowPresenter {
public:
    static void Describe(Fields<InputWindowPresenter>& fields);

    static constexpr float CloseWindowDelay = 1;

    // The first whole word of four or six digits; empty when there is none.
    static std::string CodeIn(const std::string& message);

    void Construct(SmsRetrieverManager& smsRetrieverManager);
    void Dispose() { _smsListening.Dispose(); }

    void Enable() override {}
    // `onInputDone` gets each completed code once. An empty callback keeps the last one.
    void Enable(std::string phone, std::string appHash, Callback<std::string> onInputDone, Action onBackClicked);
    void Disable() override;
    // Closes after a moment. A wrong code shakes, and is typed again; so is one that the server didn't check, without
    // the shake and with a word that it couldn't be checked.
    void Response(RequestHandler::CodeAnswer answer);
    // The window has closed, by its back button or with the others, while a code that it handed on had no answer yet.
    Event<> LeftUnanswered;
    void ResetCodeTimer();
    // Only the first SMS after a request fills the cells.
    void ExpectSms() { _canSetCode = true; }
    const TextTimer& RepeatCodeTimer() const { return *_repeatCodeTimer; }

private:
    void Awake() override;
    void Update() override;

    void OnInputDone();
    void OnSmsReceived(const std::string& message);
    Task<> OnRepeatClicked();
    Routine CloseSoon();
    Routine ShakeOff();
    static bool HasCodeExpired();
    void Clear();
    void SetWrongTextActive(bool active);
    void SetRepeatButtonActive(bool active);

    Ref<CodeFormatter> _codeFormatter;
    Ref<EnterCodeShaking> _enterCodeShaking;
    Ref<TextTimer> _repeatCodeTimer;
    Ref<Platform::Button> _sendRepeatCodeButton;
    Ref<Platform::Button> _backButton;
    Ref<Platform::Button> _continueButton;
    // The second stands in for the first while the resend button is shown.
    Ref<Node> _wrongCodeTextTop;
    Ref<Node> _wrongCodeTextBottom;
    // That the server was not reached or failed, and the code may be typed again.
    Ref<Node> _uncheckedCodeText;

    Ref<SmsRetrieverManager> _smsRetrieverManager;
    Subscription _smsListening;
    Subscription _timerListening;
    Callback<std::string> _onInputDone;
    Action _onBackClicked;
    std::string _phone;
    std::string _appHash;
    bool _checkedInputDone = false;
    bool _repeatCodeButtonActive = false;
    bool _canSetCode = true;
    // From handing on a code until its answer.
    bool _awaitingAnswer = false;
};

}
