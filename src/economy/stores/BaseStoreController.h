#pragma once

#include "economy/stores/Stores.h"

namespace Store {
class NotEnoughHardController;
}
namespace Tofkin::Currency {
class NotEnoughCurrencyController;
}
namespace Tofkin::Store {
class HardStoreController;
}

namespace Tofkin::Storer {

// Owns the stores, and helps a child who runs short in any of them: a price in coins is offered in crystals, and
// missing crystals as a pack.
class BaseStoreController : public DependencyObject {
public:
    // Once for each game scene, before the stores are asked for.
    void Init();

    Store::FoodStore& FoodStore() const { return *Ref(_foodStore.get()); }
    Store::UpgradeStore& UpgradeStore() const { return *Ref(_upgradeStore.get()); }
    Store::DefaultStore& DefaultStore() const { return *Ref(_defaultStore.get()); }

    // Offers another way to pay the whole price; buyAction then gives the item.
    void PurchaseMoney(Currencies currency, int price, Action buyAction);
    // Offers a pack. Where none is large enough it opens the crystal store, and the purchase is dropped.
    void MoveToStore(Currencies currency, int money, Action callback);

private:
    Dependency<Currency::NotEnoughCurrencyController> NotEnoughCurrencyController{this};
    Dependency<Store::HardStoreController> HardStoreController{this};

    std::unique_ptr<Store::FoodStore> _foodStore;
    std::unique_ptr<Store::UpgradeStore> _upgradeStore;
    std::unique_ptr<Store::DefaultStore> _defaultStore;
    std::unique_ptr<Store::NotEnoughCurrencyStore> _notEnoughCurrencyStore;
    std::shared_ptr<::Store::NotEnoughHardController> _notEnoughHardController;
};

}

namespace Tofkin {
using Storer::BaseStoreController;
}
