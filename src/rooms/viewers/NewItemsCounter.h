#pragma once

#include "base/di/Dependency.h"

namespace Tofkin {
class ConfigProviderProxy;
class GameStateProvider;
}

namespace Tofkin::NewItems {

NAMED_ENUM(Categories, Album, CustomizationItems, PlayRoom, Kitchen, Bathroom, Bedroom, FoodStores);

// Counts what the child has not looked at yet, for the badges: stickers in the hand, clothes, furniture and shops.
// Its subjects follow the game state from their first use until Reset.
class NewItemsCounter : public DependencyObject {
public:
    // Of all categories together.
    int GetNewItemsCount();
    int GetNewItemsCount(Categories category);
    // The total, whenever any category changes.
    Subject<int>& SubjectCountChanged();
    Subject<int>& GetSubjectCountChanged(Categories category);
    // Before another game state is loaded.
    void Reset() { _following.Dispose(); }

    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};
    Dependency<Tofkin::ConfigProviderProxy> ConfigProviderProxy{this};

private:
    void Follow();

    std::map<Categories, Subject<int>> _subjects;
    Subject<int> _subjectCountChanged;
    Subscription _following;
};

}
