#include "account/widgets/CustomKeyboard.h"

#include "platform/canvas/Button.h"
#include "platform/device/Telephone.h"

namespace Solvex::Glimra {

using Platform::TouchKeyboard;

std::string CustomKeyMapping::GetKey(int keyCode) {
    return keyCode >= Digit0 && keyCode <= Digit0 + 9 ? std::to_string(keyCode - Digit0) : "";
}

void KeyboardButton::Describe(Fields<KeyboardButton>& fields) {
    fields.Add("_button", &KeyboardButton::_button).Required();
    fields.Add("_keyCode", &KeyboardButton::_keyCode);
}

void KeyboardButton::Awake() {
    _button->onClick.Add(this, [this] { Clicked.Raise(_keyCode); });
}

void CustomKeyboard::Describe(Fields<CustomKeyboard>& fields) {
    fields.Base<WindowPresenter>();
    fields.Add("_buttons", &CustomKeyboard::_buttons).Required();
}

void CustomKeyboard::Awake() {
    Disable();
    for (const Ref<KeyboardButton>& button : _buttons)
        button->Clicked.Add(this, [this](int keyCode) { Clicked.Raise(keyCode); });
}

void TouchKeyboardPresenter::Construct() {
    TouchKeyboard::Current() = {.active = true, .numberPad = true, .hideInput = true};
    _showing.Dispose();
    _showing = Timers::EveryFrame({this, [] { TouchKeyboard::Current().active = true; }});
}

void TouchKeyboardPresenter::Disable() {
    _showing.Dispose();
    TouchKeyboard::Current().active = false;
}

}
