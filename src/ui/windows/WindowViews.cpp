#include "ui/windows/WindowViews.h"

#include "platform/canvas/InputField.h"
#include "platform/canvas/Text.h"

namespace Tofkin::UI::View {

void EditNameView::Describe(Fields<EditNameView>& fields) {
    fields.Add("Name", &EditNameView::Name).Required();
    fields.Command("HideIputField", &EditNameView::HideIputField);
}

void EditNameView::HideIputField() {
    if (Platform::Pointer::Selected() == &Name->GetNode())
        Platform::Pointer::Select({});
}

void ErrorView::Describe(Fields<ErrorView>& fields) {
    fields.Add("Title", &ErrorView::Title).Required();
    fields.Add("Message", &ErrorView::Message).Required();
}

void PermissionWindowView::Describe(Fields<PermissionWindowView>& fields) {
    fields.Add("Button", &PermissionWindowView::Button);
    fields.Add("Text", &PermissionWindowView::Text);
}

}
