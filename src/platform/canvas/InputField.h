#pragma once

#include "platform/canvas/Button.h"

namespace Platform {

class Text;

// One line that the keyboard types into while it has the focus. The caret is always at the end. Return, Escape or a
// press elsewhere ends the editing and keeps the text.
class InputField : public Selectable {
public:
    static void Describe(Fields<InputField>& fields);
    InputField();

    // In characters; zero for none.
    int characterLimit = 0;
    bool digitsOnly = false;
    // Raised for every change, by the keyboard or by SetText.
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

    const std::string& GetText() const { return _text; }
    // Drops what the field doesn't accept.
    void SetText(std::string_view text);

    bool IsFocused() const { return _focused; }
    void Focus();
    void Unfocus();

    void OnSelect() override;
    void OnDeselect() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Show();

    std::string _text;
    Ref<Text> _label;
    // Shown while the text is empty.
    Ref<Node> _placeholder;
    bool _focused = false;
};

}
