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

// A message about the player's data and the path of the folder or file that it names. The two hang from their tops,
// one below the other, and share a place in the panel: the message takes the lines that it needs, at its full size,
// and the path the rest. A path that needs more scrolls, alone; one that needs less gives the rest back, and the panel
// is that much shorter.
class DataNoticeView : public Component {
public:
    static void Describe(Fields<DataNoticeView>& fields);

    void Tell(const std::string& title, const std::string& message, const std::string& path);

    Ref<Node> Panel;
    Ref<Platform::Text> Title;
    Ref<Platform::Text> Message;
    // In a scroll view of its own.
    Ref<Platform::Text> Path;
};

class PermissionWindowView : public Component {
public:
    static void Describe(Fields<PermissionWindowView>& fields);

    Ref<Platform::Button> Button;
    Ref<Platform::Text> Text;
};

}
