/*
 * Keeps the lists of owned, running, placed and newly marked furniture, and searches them by id or
 * place. Owned items and marks are matched by Id and not by pointer, since an item read from a
 * save is a different object from the configured one. Changes to the marks are announced through
 * SubjectNewItemsChanged, and a finished upgrade through ActionsHandler.
 */
#include "rooms/upgrades/UpgradeParams.h"

#include "core/config/ConfigProvider.h"
#include "core/state/Notifier.h"
#include "core/state/SaveController.h"

#include <algorithm>

namespace Tofkin::Upgrades::UpgradeState {

void CategoryParametr::Describe(Fields<CategoryParametr>& fields) {
    // A place of another build stays in the save; FindPlace never matches it.
    fields.Add("Category", &CategoryParametr::Category).KeepsUnknownNumbers();
    fields.Add("EnvironmentItem", &CategoryParametr::EnvironmentItem);
}

void EnviromentParams::Describe(Fields<EnviromentParams>& fields) {
    fields.Add("Enviroment", &EnviromentParams::Enviroment).KeepsUnknownNumbers();
    fields.Add("CategoryParams", &EnviromentParams::CategoryParams);
}

void UpgradeParams::Describe(Fields<UpgradeParams>& fields) {
    fields.Add("TimeUpgrades", &UpgradeParams::TimeUpgrades);
    fields.Add("UpgradeState", &UpgradeParams::UpgradeState);
    fields.Add("_newItems", &UpgradeParams::_newItems);
    fields.Add("_availableItems", &UpgradeParams::_availableItems);
    AddNotifier(fields, "SubjectNewItemsChanged", &UpgradeParams::SubjectNewItemsChanged);
}

void UpgradeParams::AddAvailableItem(std::shared_ptr<EnvironmentItem> item) {
    // Adds without looking for a duplicate; TimeUpgradeController asks AvailableItemsContains
    // first.
    _availableItems.push_back(item);
    // Only furniture that was built or upgraded is reported, not a decoration. The item is already
    // in the list, so a listener finds it owned.
    if (std::dynamic_pointer_cast<UpgradeItem>(item))
        ActionsHandler->Subject.OnNext(ActionEnum::UpgradeFinish);
    SaveController::SaveState();
}

std::vector<std::shared_ptr<EnvironmentItem>>
UpgradeParams::GetAvailableItemsOfCategory(UpgardableItems::Categories category) const {
    // Filters a copy, so the owned list stays whole and its order is kept.
    auto items = _availableItems;
    std::erase_if(items, [&](const auto& item) { return item->Category != category; });
    return items;
}

bool UpgradeParams::AvailableItemsContains(std::string_view id) const {
    return std::ranges::count(_availableItems, id, &EnvironmentItem::Id) > 0;
}

// The result points into the nested vectors, so it must not be kept across a change to either of
// them.
CategoryParametr* UpgradeParams::FindPlace(EnviromentEnum room, UpgardableItems::Categories category) {
    for (EnviromentParams& params : UpgradeState)
        for (CategoryParametr& place : params.CategoryParams)
            if (params.Enviroment == room && place.Category == category)
                return &place;
    return nullptr;
}

void UpgradeParams::AddNewItem(std::string id) {
    _newItems.push_back(std::move(id));
    SubjectNewItemsChanged.OnNext(static_cast<int>(_newItems.size()));
}

void UpgradeParams::RemoveNewItem(std::string_view id) {
    // Erases the first match only.
    if (const auto found = std::ranges::find(_newItems, id); found != _newItems.end())
        _newItems.erase(found);
    // Sent even if the id was not marked, so listeners may get the same number again.
    SubjectNewItemsChanged.OnNext(static_cast<int>(_newItems.size()));
}

bool UpgradeParams::NewItemContains(std::string_view id) const {
    return std::ranges::count(_newItems, id) > 0;
}

int UpgradeParams::GetNewItemCountByCategory(UpgardableItems::Categories category) const {
    const auto items = ConfigProviderProxy->ConfigProvider().UpgradableItemsConfig->EnviromentItems();
    // Goes through the configured items and not the marks. With marks a, a and b in one category
    // this gives 2, while SubjectNewItemsChanged reports 3. A mark whose id is not configured adds
    // nothing here.
    return static_cast<int>(std::ranges::count_if(
        items, [&](const auto& item) { return item->Category == category && NewItemContains(item->Id); }));
}

}
