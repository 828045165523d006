#pragma once

#include "base/di/Dependency.h"

namespace Tofkin {
class ConfigProviderProxy;
class GameStateProvider;
class MessageWindowController;
}
namespace Tofkin::Config::Purchases {
struct Purchase;
struct PurchaseCustomizationItem;
struct PurchaseHardMoney;
struct PurchaseMinigamesSoftMultiplier;
}
namespace Tofkin::Ui {
class UiController;
}

namespace Tofkin::Inap {

enum class PurchaseResult { Succeeded, Failed, Cancelled };

// The hub of all that would cost real money. It contacts no store: every purchase succeeds within the call that
// launches it, and that call saves the game once every subscriber has done its part, such as taking the gift of the day
// or moving the offers on.
class InappController : public SceneObject {
public:
    bool LaunchBuy(std::string id);
    // The same, with the screen blocked meanwhile.
    void LaunchBuyBehindFader(std::string id);
    std::string GetPriceById(std::string_view /*id*/) const { return "xx"; }

    bool InapManagerOk() const { return true; }
    // With nothing to pay, there is nothing to ask a parent.
    void ShowParental() {}
    bool HasInternetConnection(bool showMessage);

    // With the product's id. The goods have been given before any other subscriber hears of it.
    Event<PurchaseResult, std::string> PurchaseProcessCompleted;
    // Never raised.
    Event<> ParentalFailed;

private:
    Dependency<Tofkin::MessageWindowController> MessageWindowController{this};
    Dependency<Ui::UiController> UiController{this};
};

}

namespace Tofkin::Purchases {

// Gives the goods of each completed purchase, records it, and saves the game.
class PurchasesSucceedController : public DependencyObject {
public:
    // Before anything else subscribes to the hub. Further calls do nothing.
    void Init();

    // Whether that product has never been bought.
    static bool IsFirstPurchase(const Config::Purchases::Purchase& purchase);
    // The factor on the pack's crystals, were it bought now.
    static int Multiplier(const Config::Purchases::PurchaseHardMoney& pack);

    // With the product's id, once its goods are given.
    Event<std::string> PurchaseProcessCompleted;

private:
    void OnPurchaseProcessCompleted(Inap::PurchaseResult result, const std::string& purchaseId);
    void OnPurchaseSucceed(const Config::Purchases::Purchase& purchase);
    void OnSpecificPurchaseSucceeded(const Config::Purchases::Purchase& purchase);
    void OnPurchaseHardMoneySucceeded(const Config::Purchases::PurchaseHardMoney& pack);
    void SetMinigamesSoftMultipler(const Config::Purchases::PurchaseMinigamesSoftMultiplier& doubler);
    void OnPurchaseCustomizationItemSucceeded(const Config::Purchases::PurchaseCustomizationItem& pack);
    void SetCustomizationItemsAvailable(const Config::Purchases::PurchaseCustomizationItem& pack);

    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};
    Dependency<Inap::InappController> InappController{this};
    Dependency<Tofkin::ConfigProviderProxy> ConfigProviderProxy{this};
    Dependency<Tofkin::MessageWindowController> MessageWindowController{this};

    Ref<Inap::InappController> _subscribedTo;
};

}

namespace Tofkin {
using Inap::InappController;
using Inap::PurchaseResult;
using Purchases::PurchasesSucceedController;
}
