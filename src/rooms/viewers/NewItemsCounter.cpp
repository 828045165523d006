#include "rooms/viewers/NewItemsCounter.h"

#include "core/config/ConfigProvider.h"
#include "core/state/GameStateProvider.h"

#include <algorithm>

namespace Tofkin::NewItems {

int NewItemsCounter::GetNewItemsCount() {
    int total = 0;
    for (const Categories category : Platform::EnumValues<Categories>())
        total += GetNewItemsCount(category);
    return total;
}

int NewItemsCounter::GetNewItemsCount(Categories category) {
    const auto& state = GameStateProvider->GameState();
    const auto furnitureOf = [&](EnviromentEnum room) {
        const auto items = ConfigProviderProxy->ConfigProvider().UpgradableItemsConfig->EnviromentItems();
        return static_cast<int>(std::ranges::count_if(items, [&](const auto& item) {
            return item->EnviromentType == room && state.UpgradeParams.NewItemContains(item->Id);
        }));
    };
    switch (category) {
    case Categories::Album:
        return state.AlbumParams.StickerHandCount();
    case Categories::CustomizationItems:
        return state.ItemsParams.ClothesParams.NewItemsCount();
    case Categories::PlayRoom:
        return furnitureOf(EnviromentEnum::Playroom);
    case Categories::Kitchen:
        return furnitureOf(EnviromentEnum::Kitchen);
    case Categories::Bathroom:
        return furnitureOf(EnviromentEnum::Bathroom);
    case Categories::Bedroom:
        return furnitureOf(EnviromentEnum::Bedroom);
    case Categories::FoodStores:
        return state.ItemsParams.FoodParams.NewStoresCount();
    }
    return 0;
}

Subject<int>& NewItemsCounter::SubjectCountChanged() {
    Follow();
    return _subjectCountChanged;
}

Subject<int>& NewItemsCounter::GetSubjectCountChanged(Categories category) {
    Follow();
    return _subjects[category];
}

void NewItemsCounter::Follow() {
    if (_following)
        return;
    auto& state = GameStateProvider->GameState();
    _following = Subscription::Group();
    const auto follow = [this](Subject<int>& source, std::vector<Categories> categories) {
        _following.Add(source.Subscribe(this, [this, categories] {
            for (const Categories category : categories)
                _subjects[category].OnNext(GetNewItemsCount(category));
            _subjectCountChanged.OnNext(GetNewItemsCount());
        }));
    };
    follow(state.AlbumParams.SubjectHandChanged, {Categories::Album});
    follow(state.ItemsParams.ClothesParams.SubjectNewItemsChanged, {Categories::CustomizationItems});
    follow(state.UpgradeParams.SubjectNewItemsChanged,
           {Categories::PlayRoom, Categories::Kitchen, Categories::Bathroom, Categories::Bedroom});
    follow(state.ItemsParams.FoodParams.SubjectNewFoodStoresCountChanged, {Categories::FoodStores});
}

}
