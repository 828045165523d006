#include "rooms/upgrades/EnviromentUpgradeController.h"

#include "core/EnvironmentStateController.h"
#include "core/config/ConfigProvider.h"
#include "core/state/GameStateProvider.h"

namespace Tofkin::Upgrades {

void EnviromentUpgradeController::Init() {
    _behaviors.emplace();
    EnvironmentStateController->ChangeEnviroment.Add(this, &EnviromentUpgradeController::ChangeEnviroment);
}

void EnviromentUpgradeController::ChangeEnviroment(EnviromentEnum state) {
    _room = state == EnviromentEnum::Bath || state == EnviromentEnum::Wath ? EnviromentEnum::Bathroom : state;
    for (const auto& slot : Scenes::FindComponents<EnviromentSlot>())
        _behaviors->GetBehavior(slot).FillSlot(*PlacedItem(slot->Category()));
}

auto EnviromentUpgradeController::PlacedItem(UpgardableItems::Categories category) const -> ItemPtr {
    const auto& config = *ConfigProviderProxy->ConfigProvider().UpgradableItemsConfig;
    // A save may name an item that the game no longer has; the start item then takes its place.
    if (const auto* place = GameStateProvider->GameState().UpgradeParams.FindPlace(_room, category))
        if (const ItemPtr item = place->EnvironmentItem ? config.Find(place->EnvironmentItem->Id) : nullptr)
            return item;
    for (const ItemPtr& item : config.ItemsOf(_room, category))
        if (item->AvailableOnStart)
            return item;
    throw std::logic_error(fmt::format("{} has no start item for {}", EnumName(_room), EnumName(category)));
}

}
