#pragma once

#include "base/di/Dependency.h"
#include "rooms/upgrades/UpgradableItemsConfig.h"

namespace Qel::TimeManagement {
class RuntimeTimer;
}
namespace Tofkin {
class ConfigProviderProxy;
class GameStateProvider;
}
namespace Tofkin::ItemViewers {
class ItemViewer;
}

namespace Tofkin::TimeUtils {

// Builds furniture over time, also while the game is closed. The running builds are the state's TimeUpgrades.
class TimeUpgradeController : public SceneObject {
public:
    using Item = std::shared_ptr<EnvironmentItem>;

    // Takes up the saved builds.
    void Init();
    // Starts building a configured UpgradeItem, and writes the end time into it.
    void AddUpgrade(const Item& item);
    // Drops the build with that item's Id, without giving the item.
    void RemoveGrade(const Item& item);

    Dependency<Qel::TimeManagement::RuntimeTimer> RuntimeTimer{this};
    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};
    Dependency<Tofkin::ConfigProviderProxy> ConfigProviderProxy{this};
    Dependency<ItemViewers::ItemViewer> ItemViewer{this};

private:
    void ActivateGrade(const Item& item);
    void MapToTimer(const Item& item);
    void Unlock(const Item& item);
};

}

namespace Tofkin {
using TimeUtils::TimeUpgradeController;
}
