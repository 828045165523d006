/*
 * Keeps the lists of what is owned, worn and newly marked, and the rules for changing them. Each
 * Describe ties text names to members, and ItemsParams nests the three groups under one record. A
 * change edits its list first; where it concerns marks it then sends the new count to the subject,
 * and where it saves, SaveController::SaveState comes last, so listeners and the save both see the
 * finished list. Changes of worn items, removed marks and store marks make no save call here and
 * wait for a later one.
 */
#include "economy/ItemsParams.h"

#include "core/state/Notifier.h"
#include "core/state/SaveController.h"
#include "economy/chests/ChestConfig.h"
#include "rooms/kitchen/Eatable.h"

#include <algorithm>

namespace Tofkin::Store {

void ClothesParams::Describe(Fields<ClothesParams>& fields) {
    fields.Add("MultipleItemId", &ClothesParams::MultipleItemId);
    fields.Add("AvailableItems", &ClothesParams::_availableItems);
    fields.Add("_newItems", &ClothesParams::_newItems);
    // The list is fitted to CategoryCount after loading, because GetSingleItemId and
    // SetSingleItemId index it by category. Two loaded ids become four entries with the last two
    // empty, and a fifth loaded id is dropped.
    fields.Property("_singleItemIds", &ClothesParams::_singleItemIds, [](ClothesParams& clothes, auto ids) {
        ids.resize(CategoryCount);
        clothes._singleItemIds = std::move(ids);
    });
    AddNotifier(fields, "SubjectNewItemsChanged", &ClothesParams::SubjectNewItemsChanged);
}

// An empty optional means that nothing is worn in that category. A category whose number is 4 or
// more makes at() throw.
const std::optional<std::string>& ClothesParams::GetSingleItemId(Customization::Categories category) const {
    return _singleItemIds.at(static_cast<size_t>(category));
}

void ClothesParams::SetSingleItemId(Customization::Categories category, std::optional<std::string> id) {
    _singleItemIds.at(static_cast<size_t>(category)) = std::move(id);
}

void ClothesParams::AddNewItem(std::string id) {
    _newItems.push_back(std::move(id));
    SubjectNewItemsChanged.OnNext(NewItemsCount());
    SaveController::SaveState();
}

// Erases the first match only: from marks a, b, a, removing a leaves b, a. The count is sent even
// when the id was not found.
void ClothesParams::RemoveNewItem(std::string_view id) {
    if (const auto found = std::ranges::find(_newItems, id); found != _newItems.end())
        _newItems.erase(found);
    SubjectNewItemsChanged.OnNext(NewItemsCount());
}

bool ClothesParams::NewItemsContains(std::string_view id) const {
    return std::ranges::count(_newItems, id) > 0;
}

bool ClothesParams::AvailableItemsContains(std::string_view id) const {
    return std::ranges::count(_availableItems, id) > 0;
}

void ClothesParams::AddAvailableItem(std::string id) {
    // Returning here also skips the save, since nothing has changed.
    if (AvailableItemsContains(id))
        return;
    _availableItems.push_back(std::move(id));
    SaveController::SaveState();
}

}

namespace Tofkin::Food {

void FoodParams::Describe(Fields<FoodParams>& fields) {
    fields.Add("AvailableEat", &FoodParams::_availableEat);
    fields.Add("_newFoodStores", &FoodParams::_newFoodStores);
    AddNotifier(fields, "SubjectNewFoodStoresCountChanged", &FoodParams::SubjectNewFoodStoresCountChanged);
}

void FoodParams::SetAvailableEat(std::vector<std::shared_ptr<Eatable>> eatables) {
    _availableEat = std::move(eatables);
    SaveController::SaveState();
}

void FoodParams::AddEat(std::shared_ptr<Eatable> portion) {
    _availableEat.push_back(std::move(portion));
    SaveController::SaveState();
}

// Takes the first portion with that id and keeps the order of the rest, so of two equal portions
// one stays. The search reads Id through each pointer, so the list must hold no null entries.
bool FoodParams::RemoveEat(std::string_view id) {
    const auto portion = std::ranges::find(_availableEat, id, &Eatable::Id);
    if (portion == _availableEat.end())
        return false;
    _availableEat.erase(portion);
    SaveController::SaveState();
    return true;
}

// A name may be added twice and then counts twice. Listeners get the count with the new mark
// included.
void FoodParams::AddNewStore(std::string name) {
    _newFoodStores.push_back(std::move(name));
    SubjectNewFoodStoresCountChanged.OnNext(NewStoresCount());
}

void FoodParams::RemoveNewStore(std::string_view name) {
    if (const auto found = std::ranges::find(_newFoodStores, name); found != _newFoodStores.end())
        _newFoodStores.erase(found);
    // Sent outside the if, so listeners hear the count again even for a name that had no mark.
    SubjectNewFoodStoresCountChanged.OnNext(NewStoresCount());
}

bool FoodParams::NewStoresContains(std::string_view name) const {
    return std::ranges::count(_newFoodStores, name) > 0;
}

}

namespace Tofkin::Store {

void ChestsParams::Describe(Fields<ChestsParams>& fields) {
    fields.Add("AvailableChests", &ChestsParams::AvailableChests);
    fields.Add("AvailableTimeChest", &ChestsParams::AvailableTimeChest);
}

// Replaces the whole list and saves once, however many chests it holds.
void ChestsParams::SetAvailableChests(Chests chests) {
    AvailableChests = std::move(chests);
    SaveController::SaveState();
}

void ChestsParams::SetAvailableTimeChest(TimeChests chests) {
    AvailableTimeChest = std::move(chests);
    SaveController::SaveState();
}

void ItemsParams::Describe(Fields<ItemsParams>& fields) {
    fields.Add("ClothesParams", &ItemsParams::ClothesParams);
    fields.Add("FoodParams", &ItemsParams::FoodParams);
    fields.Add("ChestsParams", &ItemsParams::ChestsParams);
}

}
