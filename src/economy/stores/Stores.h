#pragma once

#include "base/di/Dependency.h"
#include "economy/money/Currencies.h"

namespace Config::TofkinConfig::Items {
struct EnvironmentItem;
}
namespace Tofkin {
class ConfigProviderProxy;
class GameStateProvider;
}
namespace Tofkin::TimeUtils {
class TimeUpgradeController;
}
namespace Tofkin::Eat {
class ConsumableFactory;
struct FoodStoreSettings;
}

// Whatever costs coins or crystals is bought through one of these. BaseStoreController owns them.
namespace Tofkin::Store {

// Charges prices, and reports those that the child can't pay.
//     const Action give{this, [this, hat] { Wear(hat); }};
//     if (BaseStoreController->DefaultStore().Buy(Purchase(30, Currencies::Soft), give).Succed)
//         give();
class BaseStore : public DependencyObject {
public:
    struct BuyResult {
        // The price was paid within the call.
        bool Succed = false;
        bool HideCurrentWindow = true;
    };

    // Pays now and runs succedCallback, or else starts the shortfall flow, which runs softByHardCallback if the child
    // pays another way. That is much later: capture by value, and give it an owner that outlives the caller's window.
    virtual BuyResult Buy(const IPurchaseable& purchaseable, Action softByHardCallback = {},
                          Action succedCallback = {});
    bool CheckSolvency(const IPurchaseable& purchaseable) const;

    // With the whole price, not the missing part, and the purchase's softByHardCallback.
    Event<Currencies, int, Action> OnNotEnoughCurrency;

protected:
    virtual void OnPurchaseSuccess(const IPurchaseable& /*purchaseable*/) {}

    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};
};

// For prices made up on the spot. The caller gives the item.
class DefaultStore : public BaseStore {};

// Sells an Eatable, and adds it to the child's food however it was paid.
class FoodStore : public BaseStore {
public:
    // The food has been delivered by the time that softByHardCallback runs. succedCallback is not used.
    BuyResult Buy(const IPurchaseable& purchaseable, Action softByHardCallback = {},
                  Action succedCallback = {}) override;

    const std::vector<Eat::FoodStoreSettings>& ProductsAdapter() const;

private:
    void OnPurchaseSuccess(const IPurchaseable& purchaseable) override;

    Dependency<Eat::ConsumableFactory> ConsumableFactory{this};
    Dependency<Tofkin::ConfigProviderProxy> Config{this};
};

// Sells configured furniture, and makes it available or starts building it however it was paid.
class UpgradeStore : public BaseStore {
public:
    using Item = std::shared_ptr<::Config::TofkinConfig::Items::EnvironmentItem>;

    // timeGrade finishes a running upgrade early. The callback runs only when the price was paid another way.
    BuyResult Buy(const Item& item, Currencies currencies, Action callback, bool timeGrade);
    // At the price in crystals that the level lock asks.
    BuyResult BuyFromLevel(const Item& item, const IPurchaseable& purchaseable);

private:
    using BaseStore::Buy;

    void HandleResult(const Item& item, Currencies currencies, BuyResult result, bool timeGrade);
    void CompleteAfterShortfall(const Item& item, Currencies currencies, bool timeGrade);
    void ReportAndFinish(const Item& item, Currencies currencies, bool timeGrade);
    void AddItemToAvailable(const Item& item);

    Dependency<TimeUtils::TimeUpgradeController> TimeUpgradeController{this};
};

// Its shortfalls, of either currency, go straight to the crystal packs.
class NotEnoughCurrencyStore : public BaseStore {
public:
    // buyAction runs only when the price is paid now.
    BuyResult Buy(const IPurchaseable& purchaseable, Action buyAction, Action = {}) override {
        return BaseStore::Buy(purchaseable, {}, buyAction);
    }
};

}
