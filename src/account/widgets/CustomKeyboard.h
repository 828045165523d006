#pragma once

#include "account/windows/WindowPresenter.h"

namespace Solvex::Glimra {

// A digit's key code is Digit0 plus the digit.
namespace CustomKeyMapping {

inline constexpr int Backspace = 8;
inline constexpr int Digit0 = 256;

// What the key types; empty for every key but the digits.
std::string GetKey(int keyCode);

}

class KeyboardButton : public Component {
public:
    static void Describe(Fields<KeyboardButton>& fields);

    Event<int> Clicked;

private:
    void Awake() override;

    Ref<Platform::Button> _button;
    int _keyCode = 0;
};

// The keypad that the phone window and the code window share. It only reports keys.
class CustomKeyboard : public WindowPresenter {
public:
    static void Describe(Fields<CustomKeyboard>& fields);

    Event<int> Clicked;

private:
    void Awake() override;

    std::vector<Ref<KeyboardButton>> _buttons;
};

// Keeps the system's number pad up, as an alternative to the keypad.
class TouchKeyboardPresenter : public Object {
public:
    void Construct();
    void Disable();

private:
    Subscription _showing;
};

}
