#pragma once

#include "base/di/Dependency.h"
#include "presentation/sound/SoundExtensions.h"
#include "rooms/upgrades/UpgradableItemsConfig.h"

#include <variant>

namespace Tofkin {
class ConfigProviderProxy;
class EnvironmentStateController;
}
namespace Tofkin::Customization {
struct Item;
}
namespace Tofkin::Ui {
class UiController;
}

namespace Tofkin::ItemViewers {

using RoomItem = std::shared_ptr<const EnvironmentItem>;
using WardrobeItem = std::shared_ptr<const Customization::Item>;
// Nothing, a piece of furniture or something to wear. A pointer to either kind converts to it.
using AnyItem = std::variant<std::monostate, RoomItem, WardrobeItem>;

// Takes the child to an item: to its room's upgrade window, or into the wardrobe. It also presents furniture that has
// finished building, as soon as the child can see it.
class ItemViewer : public DependencyObject, public ISoundPlayer {
public:
    // Once for each game scene.
    void Init();

    // With showEffects, owned furniture is placed with the upgrade effect.
    void ViewItem(AnyItem item, bool showEffects = false);
    // Presents it now, on entering its room, or when the windows that block it close. It replaces one that waits.
    void SetUpgradeItem(RoomItem item);

    // A decoration or something to wear. Logs an error and gives nothing for any other id.
    AnyItem GetItem(std::string_view itemId) const;
    std::string GetItemName(const AnyItem& item) const;
    // The icon of its category. Throws std::out_of_range for a grade of furniture.
    Platform::Picture GetItemIcon(const AnyItem& item) const;

    Dependency<Tofkin::ConfigProviderProxy> ConfigProviderProxy{this};
    Dependency<Tofkin::EnvironmentStateController> EnvironmentStateController{this};
    Dependency<Ui::UiController> UiController{this};

private:
    bool ViewWaitingItem();
    void OnBlockGradeWindowsZero();

    RoomItem _upgradeItem;
    Subscription _obs;
};

}

namespace Tofkin {
using ItemViewers::ItemViewer;
}
