/*
 * Binds the parts of small windows to content fields, for the code that opens those windows to
 * fill. DataNoticeView::Tell goes further and also lays its window out to fit the texts.
 */
#include "ui/windows/WindowViews.h"

#include "platform/canvas/InputField.h"
#include "platform/canvas/ScrollView.h"
#include "platform/canvas/Text.h"

#include <algorithm>

namespace Tofkin::UI::View {

void EditNameView::Describe(Fields<EditNameView>& fields) {
    fields.Add("Name", &EditNameView::Name).Required();
    fields.Command("HideIputField", &EditNameView::HideIputField);
}

// The selection is cleared only if this field holds it, so that another selected node is left
// alone.
void EditNameView::HideIputField() {
    if (Platform::Pointer::Selected() == &Name->GetNode())
        Platform::Pointer::Select({});
}

void ErrorView::Describe(Fields<ErrorView>& fields) {
    fields.Add("Title", &ErrorView::Title).Required();
    fields.Add("Message", &ErrorView::Message).Required();
}

void DataNoticeView::Describe(Fields<DataNoticeView>& fields) {
    fields.Add("Panel", &DataNoticeView::Panel).Required();
    fields.Add("Title", &DataNoticeView::Title).Required();
    fields.Add("Message", &DataNoticeView::Message).Required();
    fields.Add("Path", &DataNoticeView::Path).Required();
}

void DataNoticeView::Tell(const std::string& title, const std::string& message, const std::string& path) {
    Title->text = title;
    Message->text = message;
    Path->text = path;
    Node& said = Message->GetNode();
    Node& where = Path->GetNode();
    Node& view = *where.Parent();
    // The template's layout is measured before anything moves, with y growing upwards. Say the
    // message has its top at 0 and height 100, and the path's view its top at -110 and height 90:
    // the gap is 10 and the bottom -200. A message drawn 60 high moves the view to -70 and leaves
    // 130 for the path.
    const float top = said.AnchoredPosition().y;
    const float gap = top - said.GetRect().size.y - view.AnchoredPosition().y;
    const float bottom = view.AnchoredPosition().y - view.GetRect().size.y;
    const float lines = std::min(Message->DrawnHeight(), said.GetRect().size.y);
    said.SetSize({said.GetRect().size.x, lines});
    view.SetAnchoredPosition({view.AnchoredPosition().x, top - lines - gap});
    const Vec2 room(view.GetRect().size.x, top - lines - gap - bottom);
    where.SetSize(room);
    // Measured once the text has the view's width, since wrapping decides the height. With 130 of
    // room, a path 200 high scrolls in a view of 130; one 50 high shrinks the view to 50 and the
    // panel by 80.
    const float needed = Path->DrawnHeight();
    view.GetComponent<Platform::ScrollView>()->SetEnabled(needed > room.y);
    where.SetSize({room.x, needed});
    view.SetSize({room.x, std::min(needed, room.y)});
    if (needed < room.y)
        Panel->SetSize(Panel->GetRect().size - Vec2(0, room.y - needed));
}

// Neither field is marked Required, unlike those of the other views here.
void PermissionWindowView::Describe(Fields<PermissionWindowView>& fields) {
    fields.Add("Button", &PermissionWindowView::Button);
    fields.Add("Text", &PermissionWindowView::Text);
}

}
