/*
 * Announces purchases and pays out what they bring. Both launch methods raise the hub's event with
 * a success at once and then save; PurchasesSucceedController listens to it, finds the pack by id
 * in the configuration and grants its contents. It then raises an event of its own with the same
 * name, which tells that the granting is done. A key in the local preferences, named after the
 * pack's id, marks a pack as bought, and the first-purchase multiplier depends on it.
 */
#include "economy/purchases/InappController.h"

#include "base/state/LocalPlayerPrefs.h"
#include "core/config/ConfigProvider.h"
#include "core/state/GameStateProvider.h"
#include "core/state/SaveController.h"
#include "economy/purchases/ConfigPurchases.h"
#include "platform/device/SystemInfo.h"
#include "ui/UiController.h"
#include "ui/windows/MessageWindowController.h"

namespace Tofkin::Inap {

// The id is taken by value, so it stays valid while subscribers change the objects it came from.
// The save follows the event to include what they granted. True is returned even for an id that
// the configuration lacks.
bool InappController::LaunchBuy(std::string id) {
    PurchaseProcessCompleted.Raise(PurchaseResult::Succeeded, id);
    SaveController::SaveState();
    return true;
}

void InappController::LaunchBuyBehindFader(std::string id) {
    UiController->ShowSystemFader();
    // A subscriber that fails must not leave the screen blocked.
    PurchaseProcessCompleted.RaiseGuarded(PurchaseResult::Succeeded, id);
    // Reached even if a subscriber failed, so whatever was granted until then is saved before the
    // fader goes.
    SaveController::SaveState();
    UiController->HideSystemFader();
}

bool InappController::HasInternetConnection(bool showMessage) {
    const bool reachable = Platform::SystemInfo::Current().internetReachable;
    if (!reachable && showMessage)
        MessageWindowController->ShowMessageWindow(SysteMessageType::Error, SysteMessageType::InternetProblem);
    return reachable;
}

}

namespace Tofkin::Purchases {

using namespace Config::Purchases;
using Qel::State::LocalPlayerPrefs;

// Subscribes once only: a second subscription would pay out each pack twice.
void PurchasesSucceedController::Init() {
    // The hub and this service both outlast the game scene, which calls this each time that it loads.
    if (_subscribedTo)
        return;
    _subscribedTo = *InappController;
    InappController->PurchaseProcessCompleted.Add(this, &PurchasesSucceedController::OnPurchaseProcessCompleted);
}

bool PurchasesSucceedController::IsFirstPurchase(const Purchase& purchase) {
    // Only the presence of the key counts, not its value.
    return !LocalPlayerPrefs::HasKey(purchase.Id);
}

int PurchasesSucceedController::Multiplier(const PurchaseHardMoney& pack) {
    // With 100 crystals and a FirstPurchaseMultiplier of 3, the first purchase brings 300 and
    // later ones 100.
    return IsFirstPurchase(pack) ? pack.FirstPurchaseMultiplier : 1;
}

void PurchasesSucceedController::OnPurchaseProcessCompleted(PurchaseResult result, const std::string& purchaseId) {
    const auto& purchases = ConfigProviderProxy->ConfigProvider().ConfigPurchases->Purchases;
    // The projection reads the id through the stored pointers. An unknown id is logged and grants
    // nothing.
    const auto found = std::ranges::find(purchases, purchaseId, &Purchase::Id);
    if (found == purchases.end())
        Log::Error("Can't find purchase with id {}", purchaseId);
    else if (result == PurchaseResult::Succeeded)
        OnPurchaseSucceed(**found);
    else if (result == PurchaseResult::Failed)
        MessageWindowController->ShowMessageWindow(SysteMessageType::Error, SysteMessageType::BuyError);
}

void PurchasesSucceedController::OnPurchaseSucceed(const Purchase& purchase) {
    // The bonus is paid as configured, outside the first-purchase multiplier.
    if (purchase.Bonus.IsActive)
        GameStateProvider->Money().AddMoney(purchase.Bonus.Currency, purchase.Bonus.Money);
    // A first purchase sends this event in addition to the two below.
    if (IsFirstPurchase(purchase))
        StatSender::SendEvent(GameEvents::IAP_First, {purchase.EventName});
    StatSender::SendEvent(GameEvents::IAP, {purchase.EventName});
    StatSender::SendEvent(GameEvents::IAP_Level,
                          {purchase.EventName, std::to_string(GameStateProvider->CurrentLevel())});

    GameStateProvider->GameState().IsAnyPurchaseSucceeded = true;
    OnSpecificPurchaseSucceeded(purchase);
    // Must come after the statistics and the granting, which both ask whether this is the first
    // purchase. Set earlier, a pack of 100 with a multiplier of 2 would bring 100 instead of 200.
    // It comes before the event, so subscribers already see the pack as bought.
    LocalPlayerPrefs::SetInt(purchase.Id, 1);
    PurchaseProcessCompleted.Raise(purchase.Id);
    SaveController::SaveState();
}

// The pack's class decides what is granted, and the first match ends the search. A pack of another
// class brings just its bonus.
void PurchasesSucceedController::OnSpecificPurchaseSucceeded(const Purchase& purchase) {
    if (const auto* crystals = dynamic_cast<const PurchaseHardMoney*>(&purchase))
        OnPurchaseHardMoneySucceeded(*crystals);
    else if (const auto* doubler = dynamic_cast<const PurchaseMinigamesSoftMultiplier*>(&purchase))
        SetMinigamesSoftMultipler(*doubler);
    else if (const auto* pack = dynamic_cast<const PurchaseCustomizationItem*>(&purchase))
        OnPurchaseCustomizationItemSucceeded(*pack);
}

void PurchasesSucceedController::OnPurchaseHardMoneySucceeded(const PurchaseHardMoney& pack) {
    GameStateProvider->Money().AddMoney(Currencies::Hard, pack.Money * Multiplier(pack));
}

void PurchasesSucceedController::SetMinigamesSoftMultipler(const PurchaseMinigamesSoftMultiplier& doubler) {
    // The value is set, not multiplied in, so buying a multiplier of 2 twice still gives 2.
    GameStateProvider->GameState().MinigamesParams.SoftMultiplier = static_cast<float>(doubler.SoftMultiplier);
}

void PurchasesSucceedController::OnPurchaseCustomizationItemSucceeded(const PurchaseCustomizationItem& pack) {
    GameStateProvider->Money().AddMoney(Currencies::Hard, pack.MoneyHard);
    GameStateProvider->Money().AddMoney(Currencies::Soft, pack.MoneySoft);
    GameStateProvider->GameState().AlbumParams.AddStickerPacks(pack.StickerPackCount);
    SetCustomizationItemsAvailable(pack);
}

void PurchasesSucceedController::SetCustomizationItemsAvailable(const PurchaseCustomizationItem& pack) {
    auto& clothes = GameStateProvider->ClothesParams();
    // Items that are already available are skipped, so they aren't listed as new again.
    for (const std::string& id : pack.ItemIds)
        if (!clothes.AvailableItemsContains(id)) {
            clothes.AddAvailableItem(id);
            clothes.AddNewItem(id);
        }
}

}
