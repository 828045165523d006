/*
 * Edits one line of text with the characters typed in each frame. The focus follows the pointer's
 * selection through OnSelect and OnDeselect, and Update reads the keyboard only while it lasts.
 * Typing and code both change the text through SetText, which filters and stores it, refreshes the
 * label and placeholder, and then tells the listeners.
 */
#include "platform/canvas/InputField.h"

#include "platform/canvas/Text.h"
#include "platform/data/Utf8.h"
#include "platform/input/Input.h"

namespace Platform {

void InputField::Describe(Fields<InputField>& fields) {
    fields.Base<Selectable>();
    fields.Add("text", &InputField::_text);
    fields.Add("characterLimit", &InputField::characterLimit);
    fields.Add("digitsOnly", &InputField::digitsOnly);
    fields.Add("label", &InputField::_label);
    fields.Add("placeholder", &InputField::_placeholder);
}

InputField::InputField() {
    squash = false;
}

void InputField::SetText(std::string_view text) {
    std::u32string characters = Utf8::Decode(text);
    // Filters before it cuts, so refused characters don't use up the limit: with digitsOnly and a
    // limit of 3, "a1b234" becomes "123".
    std::erase_if(characters, [this](char32_t c) { return digitsOnly ? c < '0' || c > '9' : c < ' ' || c == 0x7F; });
    if (characterLimit > 0 && std::ssize(characters) > characterLimit)
        characters.resize(characterLimit);
    const std::string accepted = Utf8::Encode(characters);
    // Text that comes out the same ends here, so a listener may set the accepted text again
    // without an endless round.
    if (std::exchange(_text, accepted) == accepted)
        return;
    Show();
    onValueChanged.Raise(accepted);
}

void InputField::Focus() {
    if (IsActiveAndEnabled() && IsInteractable())
        Pointer::Select(GetNode());
}

void InputField::Unfocus() {
    if (Pointer::Selected() == &GetNode())
        Pointer::Select({});
    // A field that is being disabled no longer hears of the selection.
    OnDeselect();
}

void InputField::OnSelect() {
    _focused = true;
    Show();
}

void InputField::OnDeselect() {
    // Unfocus calls this even if the selection already has; the exchange lets onEndEdit be raised
    // only once per editing.
    if (!std::exchange(_focused, false))
        return;
    Show();
    onEndEdit.Raise(_text);
}

void InputField::OnEnable() {
    Show();
}

void InputField::OnDisable() {
    Unfocus();
    Selectable::OnDisable();
}

void InputField::Update() {
    if (!_focused)
        return;
    if (!IsInteractable())
        return Unfocus();
    for (const char32_t typed : Utf8::Decode(Input::TypedText())) {
        // Looks at the focus for each character, because a listener of SetText's event may end the
        // editing midway; the rest of the typed text is then dropped.
        if (typed == '\n' || !_focused)
            return Unfocus();
        if (typed == '\b')
            SetText(Utf8::Substring(_text, 0, Utf8::Length(_text) - 1));
        else
            SetText(_text + Utf8::Encode({&typed, 1}));
    }
    if (Input::WasKeyPressed(Key::Escape))
        Unfocus();
}

void InputField::Show() {
    if (_label) {
        _label->text = _text;
        _label->richText = false;
        _label->showCaret = _focused;
    }
    if (_placeholder)
        _placeholder->SetActive(_text.empty());
}

}
