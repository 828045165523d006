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

// What the pet wears and owns. Gaining an item or a mark saves by itself; what is worn waits for the next save.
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

    // Owned beyond the free items, in the order gained.
    const std::vector<std::string>& AvailableItems() const { return _availableItems; }
    bool AvailableItemsContains(std::string_view id) const;
    // Saves. One that is owned already is owned once.
    void AddAvailableItem(std::string id);

    // The costume being worn.
    std::optional<std::string> MultipleItemId;
    // The number of marks, after each change.
    Subject<int> SubjectNewItemsChanged;

private:
    static constexpr size_t CategoryCount = 4;

    std::vector<std::optional<std::string>> _singleItemIds{CategoryCount};
    std::vector<std::string> _newItems;
    std::vector<std::string> _availableItems;
};

}

namespace Tofkin::Food {

// The food and potions that the child owns. Each change of them saves by itself, so that what is bought, won or eaten
// is in the save at once.
class FoodParams {
public:
    static void Describe(Fields<FoodParams>& fields);

    // One entry a portion.
    const std::vector<std::shared_ptr<Eat::Eatable>>& AvailableEat() const { return _availableEat; }
    void SetAvailableEat(std::vector<std::shared_ptr<Eat::Eatable>> eatables);
    void AddEat(std::shared_ptr<Eat::Eatable> portion);
    // One portion of that id. Returns false, and saves nothing, when there is none.
    bool RemoveEat(std::string_view id);

    // The marks on stores not visited yet, by name.
    void AddNewStore(std::string name);
    void RemoveNewStore(std::string_view name);
    bool NewStoresContains(std::string_view name) const;
    int NewStoresCount() const { return static_cast<int>(_newFoodStores.size()); }

    Subject<int> SubjectNewFoodStoresCountChanged;

private:
    std::vector<std::shared_ptr<Eat::Eatable>> _availableEat;
    std::vector<std::string> _newFoodStores;
};

}

namespace Tofkin::Store {

// The chests earned and not yet opened. The setters save; a change in place waits for the next save, which a prize
// makes when its chest is opened.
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
