/*
 * Keeps a badge in step with the number of new things. Start subscribes to the total, and each
 * change leads to Refresh, which asks the virtual GetCount for a number and shows or hides the
 * badge. The category view replaces only GetCount, so it shares the rest.
 */
#include "rooms/viewers/NewItemsView.h"

#include "platform/canvas/Text.h"

namespace Tofkin::UI::View::NewItems {

using Tofkin::NewItems::Categories;

void NewItemsView::Describe(Fields<NewItemsView>& fields) {
    fields.Add("_counter", &NewItemsView::_counter).Required();
    fields.Add("_text", &NewItemsView::_text).Required();
    fields.Add("_categories", &NewItemsView::_categories);
}

void NewItemsView::Start() {
    NewItemsCounter->SubjectCountChanged.Subscribe(this, &NewItemsView::Refresh);
    // Shows the first number and also starts later updates, since counting is what sets the
    // counters following the game state.
    Refresh();
}

int NewItemsView::GetCount() {
    int count = _categories.empty() ? NewItemsCounter->GetNewItemsCount() : 0;
    // A category listed twice is added twice.
    for (const Categories category : _categories)
        count += NewItemsCounter->GetNewItemsCount(category);
    return count;
}

void NewItemsView::Refresh() {
    const int count = GetCount();
    _counter->SetActive(count > 0);
    _text->text = std::to_string(count);
}

void NewItemsCategoryView::Describe(Fields<NewItemsCategoryView>& fields) {
    fields.Base<NewItemsView>();
    fields.Add("_category", &NewItemsCategoryView::_category);
}

void NewItemsCategoryView::SetCategoryByEnvironment(EnviromentEnum environment) {
    switch (environment) {
    case EnviromentEnum::Kitchen:
        _category = Categories::Kitchen;
        break;
    case EnviromentEnum::Playroom:
        _category = Categories::PlayRoom;
        break;
    case EnviromentEnum::Bathroom:
        _category = Categories::Bathroom;
        break;
    case EnviromentEnum::Bedroom:
        _category = Categories::Bedroom;
        break;
    default:
        throw std::out_of_range(fmt::format("The environment {} has no furniture", EnumName(environment)));
    }
    // Needed because the category can change without any count changing, so no announcement would
    // redraw the badge.
    Refresh();
}

}
