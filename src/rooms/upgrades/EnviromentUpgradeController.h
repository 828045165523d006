#pragma once

#include "rooms/upgrades/EnviromentSlot.h"

namespace Tofkin {
class ConfigProviderProxy;
class EnvironmentStateController;
class GameStateProvider;
}

namespace Tofkin::Upgrades {

// Furnishes each room as it is entered.
class EnviromentUpgradeController : public SceneObject {
public:
    void Init();

    Dependency<Tofkin::ConfigProviderProxy> ConfigProviderProxy{this};
    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};
    Dependency<Tofkin::EnvironmentStateController> EnvironmentStateController{this};

private:
    using ItemPtr = std::shared_ptr<EnvironmentItem>;

    void ChangeEnviroment(EnviromentEnum state);
    // The configured item that stands in the current room.
    ItemPtr PlacedItem(UpgardableItems::Categories category) const;

    std::optional<SlotBehaviorFactory> _behaviors;
    EnviromentEnum _room = EnviromentEnum::None;
};

}
