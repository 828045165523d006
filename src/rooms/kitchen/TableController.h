#pragma once

#include "core/Enums.h"
#include "rooms/kitchen/ConsumableFactory.h"

#include <deque>

namespace Rewards {
class RewardFactory;
}
namespace Tofkin {
class EnvironmentStateController;
class PrefabProviderProxy;
}
namespace Tofkin::Ui {
class UiController;
}
namespace Tofkin::UI::View::KitchenTable {
class KitchenPlateScroll;
class KitchenTableView;
class TableItem;
}

namespace Tofkin::Environment::Kitchen {

// Lays the table while the child is in the kitchen: one kind of the owned food on each of three plates, and the other
// kinds in a queue behind the arrows. With no food left, the middle plate leads to the market.
class TableController : public SceneObject {
public:
    // After the game state has loaded.
    void Init();
    // Lays the table anew, if the kitchen is showing.
    void UpdateTableView();

private:
    using TableItem = UI::View::KitchenTable::TableItem;

    void OnChangeEnviroment(EnviromentEnum room);
    void InitPlates();
    void FillPlates();

    void OnNext(const IConsumable& message);
    void AddFood(const std::string& id);
    void RemoveFood(const std::string& id);
    void AddStoreButton();
    void UpdateArrows();

    void OnTurned(Ref<TableItem> arriving, Ref<TableItem> leaving);
    void ServeFromQueue(TableItem& plate);
    void SetItem(TableItem& plate, const std::string& id);
    // A plate's eat action; the plates follow through the food channel.
    void RefreshPlate(const std::shared_ptr<Eat::Eatable>& food);

    UI::View::KitchenTable::KitchenPlateScroll& Carousel() const;
    // The leftmost that shows that food; for an empty id, the leftmost free one.
    Ref<TableItem> PlateOf(std::string_view id) const;
    // One entry a portion.
    const std::vector<std::shared_ptr<Eat::Eatable>>& OwnedFood() const;
    // False for food of another build, which stays in the save unserved.
    bool IsServed(std::string_view id) const;
    int CountOf(std::string_view id) const;

    Dependency<Tofkin::EnvironmentStateController> EnvironmentStateController{this};
    Dependency<Tofkin::PrefabProviderProxy> PrefabProviderProxy{this};
    Dependency<Ui::UiController> UiController{this};
    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};
    Dependency<Tofkin::ConfigProviderProxy> ConfigProviderProxy{this};
    Dependency<Rewards::RewardFactory> RewaradFactory{this};
    Dependency<Tofkin::ConsumableFactory> ConsumableFactory{this};

    // Empty outside the kitchen.
    Ref<UI::View::KitchenTable::KitchenTableView> _kitchenTableView;
    // The kinds that have no plate, next first. Only ids: portions are counted when a kind is served.
    std::deque<std::string> _queue;
    // The plate that shows the market button, if any does.
    Ref<TableItem> _storeButton;
};

}

namespace Tofkin {
using Environment::Kitchen::TableController;
}
