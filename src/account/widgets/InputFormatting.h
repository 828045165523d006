#pragma once

#include "platform/Platform.h"

namespace Platform {
class Button;
class InputField;
class Text;
}

// One place of the code, with a marker that shows while the typing has come this far.
class TextCell : public Component {
public:
    static void Describe(Fields<TextCell>& fields);

    bool Empty() const;
    void SetText(std::string text);
    void SetActive(bool isActive) { _enabledObject->SetActive(isActive); }

private:
    Ref<Platform::Text> _text;
    Ref<Node> _enabledObject;
};

namespace Solvex::Glimra {

namespace PhoneNumber {

inline constexpr std::string_view PlaceholderText = "+7 (999) 000-00-00";

// The digits as the number is kept, no more than the mask holds. The first one stands for the country and becomes 7,
// unless it is a 9: that is the number's own first digit, typed after the 7 that the mask shows, and the 7 goes before
// it.
std::string WithCountry(std::string digits);
// Puts the mask's symbols between the digits of WithCountry, as far as they go.
std::string FormatNumber(std::string number);

}

struct IInputFieldFormatting {
    virtual ~IInputFieldFormatting() = default;

    // The input is complete.
    bool InputDone = false;
};

// Shows the digits of an input field within the phone mask, whose untyped rest keeps the mask's colour.
class PhoneNumberFormatting : public Component, public IInputFieldFormatting {
public:
    static void Describe(Fields<PhoneNumberFormatting>& fields);

    static std::string ColorText(std::string_view colorCode, std::string_view text);

    void Clear();

    // The digits as they are shown.
    std::string Number;

private:
    void Awake() override;
    void OnValueChanged(const std::string& digits);

    Ref<Platform::InputField> _inputField;
    Ref<Platform::Text> _visibleText;
    // With _usePlaceholder the first gives the mask its colour. Without, the second does, and no digits show no mask.
    Ref<Platform::Text> _placeholder;
    Ref<Platform::Text> _hiddenText;
    bool _usePlaceholder = false;
    // "RRGGBB".
    std::string _colorCode;
};

// Lays the characters of an input field out in cells, and cuts off what they can't hold.
class CodeFormatter : public Component, public IInputFieldFormatting {
public:
    static void Describe(Fields<CodeFormatter>& fields);

    const std::string& InputText() const;
    void Clear() { SetCode(""); }
    void SetCode(std::string_view code);
    void SetInteractable(bool interactable);

private:
    void Awake() override;
    void OnValueChanged(const std::string& code);

    Ref<Platform::InputField> _inputField;
    std::vector<Ref<TextCell>> _textCells;
};

// Lets a button be pressed only while an input is complete. To hide the button too, it must sit on another node.
class SubmitInputButton : public Component {
public:
    static void Describe(Fields<SubmitInputButton>& fields);

private:
    void Update() override;

    Ref<IInputFieldFormatting> _inputFieldFormatting;
    Ref<Platform::Button> _button;
    bool _enableObject = false;
};

}
