#pragma once

#include "core/needs/ActionsHandler.h"
#include "rooms/upgrades/UpgradableItemsConfig.h"

namespace Tofkin::GameState {
class GameState;
}

namespace Tofkin::Upgrades::UpgradeState {

struct CategoryParametr {
    static void Describe(Fields<CategoryParametr>& fields);

    UpgardableItems::Categories Category{};
    // Null until the child places one, which means the start item.
    std::shared_ptr<Tofkin::EnvironmentItem> EnvironmentItem;
};

// What stands in one room.
struct EnviromentParams {
    static void Describe(Fields<EnviromentParams>& fields);

    EnviromentEnum Enviroment{};
    std::vector<CategoryParametr> CategoryParams;
};

// The furniture that is owned, being built, placed and marked as new. Only AddAvailableItem saves by itself.
class UpgradeParams : public DependencyObject {
public:
    static void Describe(Fields<UpgradeParams>& fields);

    void AddAvailableItem(std::shared_ptr<EnvironmentItem> item);
    // Bought or unlocked, in that order; the start items are not among them.
    const std::vector<std::shared_ptr<EnvironmentItem>>& AvailableItems() const { return _availableItems; }
    std::vector<std::shared_ptr<EnvironmentItem>>
    GetAvailableItemsOfCategory(UpgardableItems::Categories category) const;
    bool AvailableItemsContains(std::string_view id) const;

    // Null when the save has no such place.
    CategoryParametr* FindPlace(EnviromentEnum room, UpgardableItems::Categories category);

    // An id marked twice needs two removals.
    void AddNewItem(std::string id);
    void RemoveNewItem(std::string_view id);
    bool NewItemContains(std::string_view id) const;
    bool HasNewItems() const { return !_newItems.empty(); }
    // Counts each configured item once.
    int GetNewItemCountByCategory(UpgardableItems::Categories category) const;

    // Being built, each until its UpgradeEndTime.
    std::vector<std::shared_ptr<EnvironmentItem>> TimeUpgrades;
    std::vector<EnviromentParams> UpgradeState;
    // The number of marks, after each change.
    Subject<int> SubjectNewItemsChanged;

    Dependency<Tofkin::ActionsHandler> ActionsHandler{this};
    Dependency<Tofkin::ConfigProviderProxy> ConfigProviderProxy{this};

private:
    // Checks the ids as a save is read.
    friend class ::Tofkin::GameState::GameState;

    std::vector<std::string> _newItems;
    std::vector<std::shared_ptr<EnvironmentItem>> _availableItems;
};

}
