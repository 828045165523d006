/*
 * Creates the stores and routes their shortages of money. A store reports the currency, the price
 * and the action that completes the purchase, and that action travels along until some other
 * payment is found.
 */
#include "economy/stores/BaseStoreController.h"

#include "economy/purchases/HardStoreController.h"
#include "economy/stores/NotEnoughControllers.h"

namespace Tofkin::Storer {

void BaseStoreController::Init() {
    _foodStore = std::make_unique<Store::FoodStore>();
    _upgradeStore = std::make_unique<Store::UpgradeStore>();
    _notEnoughCurrencyStore = std::make_unique<Store::NotEnoughCurrencyStore>();
    _notEnoughHardController = std::make_shared<::Store::NotEnoughHardController>();
    _defaultStore = std::make_unique<Store::DefaultStore>();

    _foodStore->OnNotEnoughCurrency.Add(this, &BaseStoreController::PurchaseMoney);
    _upgradeStore->OnNotEnoughCurrency.Add(this, &BaseStoreController::PurchaseMoney);
    // A shortage in this store goes straight to the crystal packs, without another offer to
    // replace coins.
    _notEnoughCurrencyStore->OnNotEnoughCurrency.Add(this, &BaseStoreController::MoveToStore);
    _defaultStore->OnNotEnoughCurrency.Add(this, &BaseStoreController::PurchaseMoney);
}

// A currency other than these two is ignored, and buyAction is then not called.
void BaseStoreController::PurchaseMoney(Currencies currency, int price, Action buyAction) {
    if (currency == Currencies::Soft)
        NotEnoughCurrencyController->NotEnougSoft(price, buyAction, DefaultStore());
    else if (currency == Currencies::Hard)
        MoveToStore(currency, price, buyAction);
}

void BaseStoreController::MoveToStore(Currencies, int money, Action callback) {
    // The callback goes to the pack offer alone; the crystal store opened instead knows nothing of
    // it.
    if (!_notEnoughHardController->ShowOffer(money, callback))
        HardStoreController->ShowHardStore();
}

}
