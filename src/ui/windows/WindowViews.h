#pragma once

#include "platform/Platform.h"

namespace Platform {
class Button;
class InputField;
class Text;
}

// The parts of small windows, for whoever opens them to fill.
namespace Tofkin::UI::View {

class EditNameView : public Component {
public:
    static void Describe(Fields<EditNameView>& fields);

    // Takes the keyboard away from the field.
    void HideIputField();

    Ref<Platform::InputField> Name;
};

class ErrorView : public Component {
public:
    static void Describe(Fields<ErrorView>& fields);

    Ref<Platform::Text> Title;
    Ref<Platform::Text> Message;
};

class PermissionWindowView : public Component {
public:
    static void Describe(Fields<PermissionWindowView>& fields);

    Ref<Platform::Button> Button;
    Ref<Platform::Text> Text;
};

}
