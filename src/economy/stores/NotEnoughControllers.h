#pragma once

#include "base/di/Dependency.h"

namespace Tofkin {
class ConfigProviderProxy;
class GameStateProvider;
class PrefabProviderProxy;
}
namespace Tofkin::Inap {
class InappController;
}
namespace Tofkin::Purchases {
class PurchasesSucceedController;
}
namespace Tofkin::Store {
class DefaultStore;
}
namespace Tofkin::Ui {
class UiController;
}
namespace Tofkin::UI::View::Store {
class OfferView;
}

namespace Tofkin::Currency {

class CurrencyStock;

// Offers to take crystals for something that costs too many coins. The whole price is converted, and the coins stay.
class NotEnoughCurrencyController : public DependencyObject {
public:
    // buyAction gives the item once it is paid for. Closing the window abandons the purchase.
    void NotEnougSoft(int money, Action buyAction, Ref<Store::DefaultStore> defaultStore);

private:
    Dependency<Ui::UiController> UiController{this};
    Dependency<Tofkin::PrefabProviderProxy> PrefabProviderProxy{this};
    Dependency<Currency::CurrencyStock> CurrencyStock{this};
};

}

namespace Store {

// Offers the smallest crystal pack that makes a price payable, and completes the purchase when the pack arrives.
class NotEnoughHardController : public DependencyObject {
public:
    // False when no pack is large enough. While an offer is open, another request is dropped.
    bool ShowOffer(int money, Action callback);

private:
    void LaunchBuy();
    void PurchaseProcessCompleted(const std::string& id);
    void OnClose();

    Dependency<Tofkin::PrefabProviderProxy> PrefabProviderProxy{this};
    Dependency<Tofkin::ConfigProviderProxy> Config{this};
    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};
    Dependency<Tofkin::Inap::InappController> InappController{this};
    Dependency<Tofkin::Ui::UiController> UiController{this};
    Dependency<Tofkin::Purchases::PurchasesSucceedController> PurchasesSucceedController{this};

    // Empty while no offer is open.
    Ref<Tofkin::UI::View::Store::OfferView> _view;
    // The offered pack, and the price and completion of the purchase that waits for it.
    std::string _currentId;
    int _money = 0;
    Action _action;
};

}
