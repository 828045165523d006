#pragma once

#include "platform/Platform.h"

namespace Tofkin::NewItems {

NAMED_ENUM(Categories, Album, CustomizationItems, PlayRoom, Kitchen, Bathroom, Bedroom, FoodStores);

// The new things of one category.
class ICounter {
public:
    virtual ~ICounter() = default;
    virtual int GetNewItemsCount() = 0;

    // Silent until the count has been asked for once.
    Subject<int> SubjectCountChanged;
};

// Counts what the child has not looked at yet, for the badges: stickers in the hand, clothes, furniture and shops.
class NewItemsCounter : public Object {
public:
    // Of all categories together.
    int GetNewItemsCount();
    int GetNewItemsCount(Categories category) { return Counters().at(category)->GetNewItemsCount(); }
    Subject<int>& GetSubjectCountChanged(Categories category) { return Counters().at(category)->SubjectCountChanged; }
    // Before another game state is loaded.
    void Reset() { _counters.clear(); }

    // The total, whenever any counter changes.
    Subject<int> SubjectCountChanged;

private:
    using Table = std::map<Categories, std::unique_ptr<ICounter>>;

    Table& Counters();

    Table _counters;
};

}
