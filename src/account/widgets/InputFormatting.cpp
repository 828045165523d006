#include "account/widgets/InputFormatting.h"

#include "platform/canvas/InputField.h"
#include "platform/canvas/Text.h"
#include "platform/data/Utf8.h"

#include <algorithm>
#include <cmath>

void TextCell::Describe(Fields<TextCell>& fields) {
    fields.Add("_text", &TextCell::_text).Required();
    fields.Add("_enabledObject", &TextCell::_enabledObject).Required();
}

bool TextCell::Empty() const {
    return _text->text.empty();
}

void TextCell::SetText(std::string text) {
    _text->text = std::move(text);
}

namespace Solvex::Glimra {

using PhoneNumber::PlaceholderText;

namespace {

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr int MaxNumbersCount = std::ranges::count_if(PlaceholderText, IsDigit);

}

std::string PhoneNumber::WithCountry(std::string digits) {
    if (digits.starts_with('9'))
        digits.insert(0, 1, '7');
    else if (!digits.empty())
        digits.front() = '7';
    if (std::ssize(digits) > MaxNumbersCount)
        digits.resize(MaxNumbersCount);
    return digits;
}

std::string PhoneNumber::FormatNumber(std::string number) {
    number = WithCountry(std::move(number));
    for (size_t index = 0; index < std::min(PlaceholderText.size(), number.size()); ++index)
        if (!IsDigit(PlaceholderText[index]) && number[index] != PlaceholderText[index])
            number.insert(index, 1, PlaceholderText[index]);
    return number;
}

void PhoneNumberFormatting::Describe(Fields<PhoneNumberFormatting>& fields) {
    fields.Add("_inputField", &PhoneNumberFormatting::_inputField).Required();
    fields.Add("_visibleText", &PhoneNumberFormatting::_visibleText).Required();
    fields.Add("_placeholder", &PhoneNumberFormatting::_placeholder);
    fields.Add("_hiddenText", &PhoneNumberFormatting::_hiddenText);
    fields.Add("_usePlaceholder", &PhoneNumberFormatting::_usePlaceholder);
}

void PhoneNumberFormatting::Awake() {
    if (_usePlaceholder)
        _placeholder->text = PlaceholderText;
    const Color mask = (_usePlaceholder ? _placeholder : _hiddenText)->color;
    for (const float channel : {mask.r, mask.g, mask.b})
        _colorCode += fmt::format("{:02X}", std::lround(channel * 255));
    _inputField->digitsOnly = true;
    _inputField->characterLimit = MaxNumbersCount;
    _inputField->onValueChanged.Add(this, &PhoneNumberFormatting::OnValueChanged);
    OnValueChanged("");
}

std::string PhoneNumberFormatting::ColorText(std::string_view colorCode, std::string_view text) {
    return fmt::format("<color=#{}>{}</color>", colorCode, text);
}

void PhoneNumberFormatting::Clear() {
    _inputField->SetText("");
}

void PhoneNumberFormatting::OnValueChanged(const std::string& digits) {
    const std::string formatted = PhoneNumber::FormatNumber(digits);
    Number = formatted;
    std::erase_if(Number, std::not_fn(IsDigit));
    InputDone = std::ssize(Number) == MaxNumbersCount;
    _visibleText->text = formatted + ColorText(_colorCode, PlaceholderText.substr(formatted.size()));
    _visibleText->SetEnabled(_usePlaceholder || !formatted.empty());
}

void CodeFormatter::Describe(Fields<CodeFormatter>& fields) {
    fields.Add("_inputField", &CodeFormatter::_inputField).Required();
    fields.Add("_textCells", &CodeFormatter::_textCells).Required();
}

void CodeFormatter::Awake() {
    _inputField->characterLimit = static_cast<int>(_textCells.size());
    _inputField->onValueChanged.Add(this, &CodeFormatter::OnValueChanged);
    OnValueChanged("");
}

const std::string& CodeFormatter::InputText() const {
    return _inputField->GetText();
}

void CodeFormatter::SetCode(std::string_view code) {
    _inputField->SetText(code);
}

void CodeFormatter::SetInteractable(bool interactable) {
    _inputField->interactable = interactable;
}

void CodeFormatter::OnValueChanged(const std::string& code) {
    const std::u32string characters = Platform::Utf8::Decode(code);
    for (size_t i = 0; i < _textCells.size(); ++i) {
        _textCells[i]->SetText(i < characters.size() ? Platform::Utf8::Encode(characters.substr(i, 1)) : "");
        _textCells[i]->SetActive(i <= characters.size());
    }
    InputDone = !_textCells.empty() && !_textCells.back()->Empty();
}

void SubmitInputButton::Describe(Fields<SubmitInputButton>& fields) {
    fields.Add("_inputFieldFormatting", &SubmitInputButton::_inputFieldFormatting).Required();
    fields.Add("_button", &SubmitInputButton::_button).Required();
    fields.Add("_enableObject", &SubmitInputButton::_enableObject);
}

void SubmitInputButton::Update() {
    _button->interactable = _inputFieldFormatting->InputDone;
    if (_enableObject)
        _button->GetNode().SetActive(_inputFieldFormatting->InputDone);
}

}
