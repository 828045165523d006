/*
 * Takes the phone number and the SMS code from an on-screen keypad and shows how the code was
 * answered. Key presses reach the input field through OnClicked and Typed, which subclasses can
 * change. In the code window, Update notices a completed code and hands it to the caller's
 * callback, and the caller reports back through Response, which closes the window or lets the code
 * be typed again. A running countdown holds back the resend button, and a request that succeeds
 * starts it again.
 */
#include "account/windows/InputWindows.h"

#include "account/analytics/AnalyticsGlimraService.h"
#include "account/session/RequestHandler.h"
#include "account/session/SmsRetrieverManager.h"
#include "account/widgets/CustomKeyboard.h"
#include "account/widgets/InputFormatting.h"
#include "account/widgets/TextTimer.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/InputField.h"
#include "platform/data/Numbers.h"
#include "platform/data/Preferences.h"

#include <algorithm>
#include <cctype>

namespace Solvex::Glimra {

void KeypadWindowPresenter::Describe(Fields<KeypadWindowPresenter>& fields) {
    fields.Base<WindowPresenter>();
    fields.Add("_inputField", &KeypadWindowPresenter::_inputField).Required();
    fields.Add("_keyboard", &KeypadWindowPresenter::_keyboard);
}

CustomKeyboard& KeypadWindowPresenter::Keyboard() {
    // Looked up once and then kept. Unless the field is set, the scene must hold a keyboard, since
    // the result is used unchecked.
    if (!_keyboard)
        _keyboard = Scenes::FindComponent<CustomKeyboard>();
    return *_keyboard;
}

void KeypadWindowPresenter::EnableWithKeypad() {
    // A second Enable without a Disable must not subscribe again, or each key would type twice.
    if (!_typing)
        _typing = Keyboard().Clicked.Add(this, &KeypadWindowPresenter::OnClicked);
    Keyboard().Enable();
    EnableCanvasGroup();
}

void KeypadWindowPresenter::Disable() {
    _typing.Dispose();
    Keyboard().Disable();
    DisableCanvasGroup();
}

void KeypadWindowPresenter::OnClicked(int key) {
    const std::string text = _inputField->GetText();
    if (key == CustomKeyMapping::Backspace && !text.empty())
        _inputField->SetText(text.substr(0, text.size() - 1));
    else if (const std::string digit = CustomKeyMapping::GetKey(key); !digit.empty())
        _inputField->SetText(text + Typed(text, digit));
}

void SignInWindowPresenter::Describe(Fields<SignInWindowPresenter>& fields) {
    fields.Base<KeypadWindowPresenter>();
    fields.Add("_closeButton", &SignInWindowPresenter::_closeButton).Required();
    fields.Add("_cursorIcon", &SignInWindowPresenter::_cursorIcon).Required();
    fields.Add("_displayTime", &SignInWindowPresenter::_displayTime);
}

void SignInWindowPresenter::Awake() {
    _closeButton->onClick.Add(this, &SignInWindowPresenter::Disable);
}

void SignInWindowPresenter::Enable(Action closeCallback) {
    Closed = std::move(closeCallback);
    EnableWithKeypad();
}

void SignInWindowPresenter::Disable() {
    KeypadWindowPresenter::Disable();
    // Closed is emptied before it is called, so a repeated Disable doesn't call it twice, and a
    // callback that enables the window again can set a new one.
    std::exchange(Closed, {})();
    Clear();
}

void SignInWindowPresenter::Clear() {
    _inputField->SetText("");
}

// Pressing 5 three times gives "7", then "79" as the length is 1, then "795". Pressing 9 first
// gives "79" at once, so the second key is already taken as it is.
std::string SignInWindowPresenter::Typed(const std::string& text, std::string digit) const {
    if (text.empty())
        return PhoneNumber::WithCountry(std::move(digit));
    return text.size() == GuaranteedNineIndex ? "9" : digit;
}

void SignInWindowPresenter::Update() {
    if (!Enabled)
        return;
    if (!_inputField->GetText().empty()) {
        _cursorIcon->SetEnabled(false);
    } else if ((_lastDisplayTime += Time::Delta()) > _displayTime) {
        // Time adds up only while the field is empty. The icon flips when the sum passes
        // _displayTime, and the sum starts again from 0.
        _cursorIcon->SetEnabled(!_cursorIcon->IsEnabled());
        _lastDisplayTime = 0;
    }
}

void InputWindowPresenter::Describe(Fields<InputWindowPresenter>& fields) {
    fields.Base<KeypadWindowPresenter>();
    fields.Add("_codeFormatter", &InputWindowPresenter::_codeFormatter).Required();
    fields.Add("_enterCodeShaking", &InputWindowPresenter::_enterCodeShaking).Required();
    fields.Add("_repeatCodeTimer", &InputWindowPresenter::_repeatCodeTimer).Required();
    fields.Add("_sendRepeatCodeButton", &InputWindowPresenter::_sendRepeatCodeButton).Required();
    fields.Add("_backButton", &InputWindowPresenter::_backButton).Required();
    fields.Add("_continueButton", &InputWindowPresenter::_continueButton).Required();
    fields.Add("_wrongCodeTextTop", &InputWindowPresenter::_wrongCodeTextTop).Required();
    fields.Add("_wrongCodeTextBottom", &InputWindowPresenter::_wrongCodeTextBottom).Required();
    fields.Add("_uncheckedCodeText", &InputWindowPresenter::_uncheckedCodeText).Required();
}

// In "Order 12345678, code 0412" the first number is passed over, as it has eight digits, and
// "0412" is returned. "A1234" is a single word with a letter in it, so it doesn't count.
std::string InputWindowPresenter::CodeIn(const std::string& message) {
    // The bytes of letters beyond ASCII belong to a word too.
    const auto isInWord = [](unsigned char c) { return std::isalnum(c) || c == '_' || c >= 0x80; };
    const auto isDigit = [](unsigned char c) { return std::isdigit(c) != 0; };
    for (auto end = message.begin(); end != message.end();) {
        const auto start = std::find_if(end, message.end(), isInWord);
        end = std::find_if_not(start, message.end(), isInWord);
        if ((end - start == 4 || end - start == 6) && std::all_of(start, end, isDigit))
            return {start, end};
    }
    return "";
}

void InputWindowPresenter::Awake() {
    _continueButton->onClick.Add(this, &InputWindowPresenter::Disable);
    _sendRepeatCodeButton->onClick.Add(this, &InputWindowPresenter::OnRepeatClicked);
    // The member is read at the press, so the callback from the latest Enable is the one that
    // runs.
    _backButton->onClick.Add(this, [this] { _onBackClicked(); });
}

void InputWindowPresenter::Construct(SmsRetrieverManager& smsRetrieverManager) {
    _smsRetrieverManager = smsRetrieverManager;
    // Listening lasts until Dispose and not just while the window is open.
    _smsListening = smsRetrieverManager.SmsReceived.Add(this, &InputWindowPresenter::OnSmsReceived);
}

void InputWindowPresenter::Enable(std::string phone, std::string appHash, Callback<std::string> onInputDone,
                                  Action onBackClicked) {
    _phone = std::move(phone);
    _appHash = std::move(appHash);
    if (onInputDone)
        _onInputDone = onInputDone;
    if (onBackClicked)
        _onBackClicked = onBackClicked;
    // Response hides this button after an accepted code, so it has to be brought back.
    _backButton->GetNode().SetActive(true);
    if (!_timerListening)
        _timerListening = _repeatCodeTimer->TimerExpired.Add(this, [this] { SetRepeatButtonActive(true); });
    // A stored countdown that is still running goes on, so closing and opening the window doesn't
    // shorten or restart the wait.
    _repeatCodeTimer->StartTimer();
    _codeFormatter->SetInteractable(true);
    EnableWithKeypad();
}

void InputWindowPresenter::Disable() {
    KeypadWindowPresenter::Disable();
    // The flag falls before the event is raised, so one unanswered code is reported once.
    if (std::exchange(_awaitingAnswer, false))
        LeftUnanswered.Raise();
    Clear();
    // Comes after Clear, which has hidden both wrong-code texts; otherwise a text still showing
    // would be moved and shown again.
    SetRepeatButtonActive(false);
    _timerListening.Dispose();
}

void InputWindowPresenter::Update() {
    if (!Enabled)
        return;
    // The exchange returns the previous state and stores the new one, which the second operand
    // then reads. The condition therefore holds only in the frame where the code becomes complete.
    if (!std::exchange(_checkedInputDone, _codeFormatter->InputDone) && _checkedInputDone)
        OnInputDone();
    if (!_codeFormatter->InputText().empty()) {
        SetWrongTextActive(false);
        _uncheckedCodeText->SetActive(false);
    }
    // While the resend button is offered and the code has run out, the cells are emptied and
    // locked each frame. A successful resend unlocks them.
    if (_repeatCodeButtonActive && HasCodeExpired()) {
        Clear();
        _codeFormatter->SetInteractable(false);
    }
}

void InputWindowPresenter::OnInputDone() {
    // Handed on as text, since a code may begin with a zero.
    const std::string code = _codeFormatter->InputText();
    if (!Platform::ParseNumber<uint32_t>(code))
        return;
    // Set before the callback, since an answer given within that call clears the flag and must not
    // be overwritten.
    _awaitingAnswer = true;
    _onInputDone(code);
    _codeFormatter->SetInteractable(false);
}

void InputWindowPresenter::Response(RequestHandler::CodeAnswer answer) {
    using enum RequestHandler::CodeAnswer;
    _awaitingAnswer = false;
    switch (answer) {
    case Accepted:
        // The next opening then begins a full countdown in place of the rest of this one.
        ResetCodeTimer();
        _backButton->GetNode().SetActive(false);
        AnalyticsGlimraService::SendOnEnteredCorrecOtpCodeWindow();
        StartRoutine(CloseSoon());
        break;
    case Wrong:
        // Clear has to come first, because it hides the text that the next line shows. The cells
        // stay locked until ShakeOff ends.
        Clear();
        SetWrongTextActive(true);
        AnalyticsGlimraService::SendOnEnteredWrongOtpCodeWindow();
        StartRoutine(ShakeOff());
        break;
    case Unchecked:
        // Nothing was wrong with the typing, so nothing shakes.
        Clear();
        _uncheckedCodeText->SetActive(true);
        _codeFormatter->SetInteractable(true);
        break;
    }
}

Routine InputWindowPresenter::CloseSoon() {
    co_await Wait::Seconds(CloseWindowDelay);
    Disable();
}

Routine InputWindowPresenter::ShakeOff() {
    _enterCodeShaking->StartAnimation();
    co_await Wait::Until([this] { return !_enterCodeShaking->Shaking(); });
    _codeFormatter->SetInteractable(true);
}

Task<> InputWindowPresenter::OnRepeatClicked() {
    // Hidden before the request, so that it can't be pressed again while the answer is awaited.
    SetRepeatButtonActive(false);
    // Allowed before the request is sent, as the SMS may arrive ahead of the response.
    ExpectSms();
    AnalyticsGlimraService::SendRepeatOtpCodeRequestButtonClick();
    _smsRetrieverManager->ReloadRetriever();
    if (!_appHash.empty())
        Log::Info("SMS Retriever: repeat send code");
    const DTO::Response response = co_await RequestHandler::RequestCode(_phone, _appHash);
    if (response.IsSuccess()) {
        _repeatCodeTimer->StartTimer();
        _codeFormatter->SetInteractable(true);
    } else {
        Log::Error("Repeat send sms Error : {}", response.reasonPhrase);
        // The window may have been closed during the wait, and then the button stays hidden.
        SetRepeatButtonActive(Enabled);
    }
}

void InputWindowPresenter::OnSmsReceived(const std::string& message) {
    // The first message uses up the permission, whatever it contains.
    if (!std::exchange(_canSetCode, false))
        return;
    _codeFormatter->SetCode(CodeIn(message));
    Log::Info("SMS Retriever: catch sms.");
}

bool InputWindowPresenter::HasCodeExpired() {
    const auto end = DateTime::ParseGeneral(Platform::Preferences::GetString(RequestHandler::CodeExpirationDateKey));
    // Without a readable stored date the code counts as not expired.
    return end && *end < Time::LocalNow();
}

void InputWindowPresenter::ResetCodeTimer() {
    // All three steps are needed. A timer still active at 0 seconds would raise TimerExpired, a
    // stored end would be loaded by the next StartTimer, and seconds left over would keep it from
    // making a new end.
    _repeatCodeTimer->StopTimer();
    _repeatCodeTimer->ResetTimer();
    _repeatCodeTimer->ResetSeconds();
}

void InputWindowPresenter::Clear() {
    SetWrongTextActive(false);
    _uncheckedCodeText->SetActive(false);
    _continueButton->GetNode().SetActive(false);
    _codeFormatter->Clear();
    // Lets the next completed code be noticed as new by Update.
    _checkedInputDone = false;
}

void InputWindowPresenter::SetWrongTextActive(bool active) {
    _wrongCodeTextTop->SetActive(active && !_repeatCodeButtonActive);
    _wrongCodeTextBottom->SetActive(active && _repeatCodeButtonActive);
}

void InputWindowPresenter::SetRepeatButtonActive(bool active) {
    // Has to change before SetWrongTextActive, which chooses between the top and bottom text by
    // this flag.
    _repeatCodeButtonActive = active;
    _sendRepeatCodeButton->GetNode().SetActive(active);
    // The button takes the place of a message that is showing.
    SetWrongTextActive(_wrongCodeTextTop->IsActiveSelf() || _wrongCodeTextBottom->IsActiveSelf());
}

}
