/*
 * Counts unseen things per category from the game state and announces changes for each category
 * and for the total. NewItemsCounter builds one counter per category on first use and subscribes
 * to each. A counter in turn follows a subject of the game state, but only after its count was
 * first requested. From then on a change in the save travels from that subject to the counter and
 * on to the total, and is counted afresh at each step. Reset drops the table, so the next request
 * builds new counters on the state that is then loaded.
 */
#include "rooms/viewers/NewItemsCounter.h"

#include "core/config/ConfigProvider.h"
#include "core/state/GameStateProvider.h"
#include "presentation/wardrobe/CustomizationItemsConfig.h"

#include <algorithm>

namespace Tofkin::NewItems {

namespace {

// Holds what the counters share: a subclass names the subject to follow and does the counting.
// Following starts with the first request and not in the constructor, where the pure virtual
// SubjectFromGameState could not be called yet. The subscription is made once, and its handler
// ignores the number it is sent and counts again.
class CounterBase : public DependencyObject, public ICounter {
public:
    int GetNewItemsCount() override {
        if (!_following)
            _following = SubjectFromGameState().Subscribe(this, [this] { SubjectCountChanged.OnNext(Count()); });
        return Count();
    }

protected:
    virtual Subject<int>& SubjectFromGameState() const = 0;
    virtual int Count() const = 0;
    GameState::GameState& State() const { return GameStateProvider->GameState(); }

private:
    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};
    Subscription _following;
};

// Ids of another build are kept in the save and counted by none of these.
class AlbumCounter : public CounterBase {
    Subject<int>& SubjectFromGameState() const override { return State().AlbumParams.SubjectHandChanged; }
    int Count() const override {
        return static_cast<int>(State().AlbumParams.GetHandStickersToShow(ConfigProviderProxy->AlbumConfig()).size());
    }

    Dependency<Tofkin::ConfigProviderProxy> ConfigProviderProxy{this};
};

class CustomizationItemsCounter : public CounterBase {
    Subject<int>& SubjectFromGameState() const override {
        return State().ItemsParams.ClothesParams.SubjectNewItemsChanged;
    }
    // Ids that the catalogue does not know are skipped: three new ids of which one is unknown
    // count as 2.
    int Count() const override {
        const auto& catalogue = *ConfigProviderProxy->ConfigProvider().CustomizationItemsConfig;
        return static_cast<int>(
            std::ranges::count_if(State().ItemsParams.ClothesParams.NewItems(),
                                  [&](const auto& id) { return catalogue.GetItem(id) != nullptr; }));
    }

    Dependency<Tofkin::ConfigProviderProxy> ConfigProviderProxy{this};
};

class FoodStoresCounter : public CounterBase {
    Subject<int>& SubjectFromGameState() const override {
        return State().ItemsParams.FoodParams.SubjectNewFoodStoresCountChanged;
    }
    // The save keeps this number itself, so no config is needed to filter it.
    int Count() const override { return State().ItemsParams.FoodParams.NewStoresCount(); }
};

class EnvironmentItemsCounter : public CounterBase {
public:
    explicit EnvironmentItemsCounter(EnviromentEnum environment) : _environment(environment) {}

private:
    // The room counters share this one subject. New furniture in the kitchen therefore makes every
    // room counter that is already following announce its count, changed or not.
    Subject<int>& SubjectFromGameState() const override { return State().UpgradeParams.SubjectNewItemsChanged; }
    int Count() const override {
        const auto items = ConfigProviderProxy->ConfigProvider().UpgradableItemsConfig->EnviromentItems();
        return static_cast<int>(std::ranges::count_if(items, [this](const auto& item) {
            return item->EnviromentType == _environment && State().UpgradeParams.NewItemContains(item->Id);
        }));
    }

    Dependency<Tofkin::ConfigProviderProxy> ConfigProviderProxy{this};
    EnviromentEnum _environment;
};

}

// Asking for the total also asks each counter, which sets all of them following their subjects.
int NewItemsCounter::GetNewItemsCount() {
    int total = 0;
    for (const auto& [category, counter] : Counters())
        total += counter->GetNewItemsCount();
    return total;
}

// Fills the table when it is empty, which is at first use and after a Reset. Later calls return
// the same counters, so subscriptions to their subjects stay valid until the next Reset.
NewItemsCounter::Table& NewItemsCounter::Counters() {
    if (!_counters.empty())
        return _counters;
    _counters[Categories::Album] = std::make_unique<AlbumCounter>();
    _counters[Categories::CustomizationItems] = std::make_unique<CustomizationItemsCounter>();
    _counters[Categories::PlayRoom] = std::make_unique<EnvironmentItemsCounter>(EnviromentEnum::Playroom);
    _counters[Categories::Kitchen] = std::make_unique<EnvironmentItemsCounter>(EnviromentEnum::Kitchen);
    _counters[Categories::Bathroom] = std::make_unique<EnvironmentItemsCounter>(EnviromentEnum::Bathroom);
    _counters[Categories::Bedroom] = std::make_unique<EnvironmentItemsCounter>(EnviromentEnum::Bedroom);
    _counters[Categories::FoodStores] = std::make_unique<FoodStoresCounter>();
    // Done only when the table is filled; on each call it would add another handler and repeat
    // every announcement of the total.
    for (const auto& [category, counter] : _counters)
        counter->SubjectCountChanged.Subscribe(this, [this] { SubjectCountChanged.OnNext(GetNewItemsCount()); });
    return _counters;
}

}
