#pragma once

#include "platform/Platform.h"
#include "presentation/wardrobe/Categories.h"

namespace Tofkin::Eat {
class Eatable;
}
namespace Config::TofkinConfig::Chest {
struct ChestPrize;
struct TimeChest;
}

namespace Tofkin::Store {

// What the pet wears and owns. Only AddNewItem saves by itself.
class ClothesParams {
public:
    static void Describe(Fields<ClothesParams>& fields);

    const std::optional<std::string>& GetSingleItemId(Customization::Categories category) const;
    void SetSingleItemId(Customization::Categories category, std::optional<std::string> id);

    // The marks on items not looked at yet. An id marked twice needs two removals.
    void AddNewItem(std::string id);
    void RemoveNewItem(std::string_view id);
    bool NewItemsContains(std::string_view id) const;
    int NewItemsCount() const { return static_cast<int>(_newItems.size()); }
    // Marks on items of another build stay among them.
    const std::vector<std::string>& NewItems() const { return _newItems; }

    // The costume being worn.
    std::optional<std::string> MultipleItemId;
    // Owned beyond the free items.
    std::vector<std::string> AvailableItems;
    // The number of marks, after each change.
    Subject<int> SubjectNewItemsChanged;

private:
    static constexpr size_t CategoryCount = 4;

    std::vector<std::optional<std::string>> _singleItemIds{CategoryCount};
    std::vector<std::string> _newItems;
};

}

namespace Tofkin::Food {

// The food that the child owns. Only SetAvailableEat saves by itself.
class FoodParams {
public:
    static void Describe(Fields<FoodParams>& fields);

    void SetAvailableEat(std::vector<std::shared_ptr<Eat::Eatable>> eatables);

    // The marks on stores not visited yet, by name.
    void AddNewStore(std::string name);
    void RemoveNewStore(std::string_view name);
    bool NewStoresContains(std::string_view name) const;
    int NewStoresCount() const { return static_cast<int>(_newFoodStores.size()); }

    // One entry a portion.
    std::vector<std::shared_ptr<Eat::Eatable>> AvailableEat;
    Subject<int> SubjectNewFoodStoresCountChanged;

private:
    std::vector<std::string> _newFoodStores;
};

}

namespace Tofkin::Store {

// The chests earned and not yet opened. The setters save; a change in place waits for the next save.
struct ChestsParams {
    static void Describe(Fields<ChestsParams>& fields);

    using Chests = std::vector<std::shared_ptr<::Config::TofkinConfig::Chest::ChestPrize>>;
    using TimeChests = std::vector<std::shared_ptr<::Config::TofkinConfig::Chest::TimeChest>>;

    void SetAvailableChests(Chests chests);
    void SetAvailableTimeChest(TimeChests chests);

    // Oldest first.
    Chests AvailableChests;
    // Only their number matters.
    TimeChests AvailableTimeChest;
};

// What the child owns besides money, furniture and stickers.
struct ItemsParams {
    static void Describe(Fields<ItemsParams>& fields);

    Store::ClothesParams ClothesParams;
    Food::FoodParams FoodParams;
    Store::ChestsParams ChestsParams;
};

}
