/*
 * Takes a price from the wallet and hands over what was bought, whether the child pays now or by a
 * detour. A direct payment is finished inside Buy; otherwise Buy raises the shortfall event,
 * returns failure and leaves a callback that may run later. The food store and the upgrade store
 * put their own delivery into that callback, so that the goods arrive on both routes.
 */
#include "economy/stores/Stores.h"

#include "core/Extension.h"
#include "core/config/ConfigProvider.h"
#include "core/state/GameStateProvider.h"
#include "rooms/kitchen/ConsumableFactory.h"
#include "rooms/kitchen/Eatable.h"
#include "rooms/upgrades/TimeUpgradeController.h"

namespace Tofkin::Store {

namespace {

bool IsTimed(const EnvironmentItem& item) {
    return dynamic_cast<const UpgradeItem*>(&item) != nullptr;
}

}

BaseStore::BuyResult BaseStore::Buy(const IPurchaseable& purchaseable, Action softByHardCallback,
                                    Action succedCallback) {
    int missing = 0;
    if (!GameStateProvider->Money().SubstractMoney(purchaseable.Currency(), purchaseable.Price(), missing)) {
        OnNotEnoughCurrency.Raise(purchaseable.Currency(), purchaseable.Price(), softByHardCallback);
        return {};
    }
    // The caller's action runs ahead of the store's own hook, so it can't rely on what
    // OnPurchaseSuccess delivers.
    succedCallback();
    OnPurchaseSuccess(purchaseable);
    return {.Succed = true};
}

bool BaseStore::CheckSolvency(const IPurchaseable& purchaseable) const {
    return GameStateProvider->Money().GetMoneyVal(purchaseable.Currency()) >= purchaseable.Price();
}

BaseStore::BuyResult FoodStore::Buy(const IPurchaseable& purchaseable, Action softByHardCallback, Action) {
    // The caller's own may be gone by the time that the child has paid another way.
    std::shared_ptr<IPurchaseable> kept = std::make_shared<Purchase>();
    // Copied at its full type, since the interface alone doesn't carry the food. Anything else
    // leaves the blank Purchase, which OnPurchaseSuccess turns away with a log entry.
    if (const auto* eatable = dynamic_cast<const Eatable*>(&purchaseable))
        kept = std::make_shared<Eatable>(*eatable);
    // Only the later route needs this: when the price is paid at once, BaseStore::Buy calls
    // OnPurchaseSuccess itself, so the food is added once either way.
    const auto deliver = [this, kept, softByHardCallback] {
        OnPurchaseSuccess(*kept);
        softByHardCallback();
    };
    return BaseStore::Buy(purchaseable, {this, deliver});
}

const std::vector<FoodStoreSettings>& FoodStore::ProductsAdapter() const {
    return Config->ConfigProvider().EatConfig->FoodStores;
}

void FoodStore::OnPurchaseSuccess(const IPurchaseable& purchaseable) {
    const auto* eatable = dynamic_cast<const Eatable*>(&purchaseable);
    if (!eatable)
        return Log::Error("[FoodStore::OnPurchaseSuccess] Purchaseable is not an eatable. Ignoring.");
    StatSender::SendEvent(*eatable, eatable->StatEvent);
    ConsumableFactory->GetSubject<Eatable>().OnNext({std::make_shared<Eatable>(*eatable), ConsumeEnum::Add});
}

BaseStore::BuyResult UpgradeStore::Buy(const Item& item, Currencies currencies, Action callback, bool timeGrade) {
    // The captures are copies, and item shares ownership, because this may run long after Buy has
    // returned.
    const auto complete = [=, this] {
        CompleteAfterShortfall(item, currencies, timeGrade);
        callback();
    };
    const BuyResult result = Buy(Extension::ToIPurchaseable(*item, currencies, timeGrade), {this, complete});
    HandleResult(item, currencies, result, timeGrade);
    return {.Succed = result.Succed, .HideCurrentWindow = !timeGrade};
}

BaseStore::BuyResult UpgradeStore::BuyFromLevel(const Item& item, const IPurchaseable& purchaseable) {
    // The later route is fixed to crystals, so a timed item becomes available at once instead of
    // starting to build.
    const auto complete = [this, item] { HandleResult(item, Currencies::Hard, {.Succed = true}, false); };
    const BuyResult result = Buy(purchaseable, {this, complete});
    HandleResult(item, purchaseable.Currency(), result, false);
    return result;
}

// An item that isn't timed is simply added. A timed one starts building if paid for in coins, and
// is added at once if paid for in crystals.
void UpgradeStore::HandleResult(const Item& item, Currencies currencies, BuyResult result, bool timeGrade) {
    if (!result.Succed)
        return;
    if (!IsTimed(*item)) {
        AddItemToAvailable(item);
    } else if (currencies == Currencies::Soft) {
        StatSender::SendEventGrade(currencies, item->StatEvent, GameEventsGrades::Time);
        TimeUpgradeController->AddUpgrade(item);
    } else if (currencies == Currencies::Hard) {
        ReportAndFinish(item, currencies, timeGrade);
        AddItemToAvailable(item);
    }
}

// Unlike HandleResult, this reports the purchase in both branches, also for items that aren't
// timed.
void UpgradeStore::CompleteAfterShortfall(const Item& item, Currencies currencies, bool timeGrade) {
    if (IsTimed(*item) && currencies == Currencies::Soft) {
        StatSender::SendEvent(GameEvents::Hard_to_Soft, item->StatEvent, std::string(EnumName(GameEventsGrades::Time)));
        TimeUpgradeController->AddUpgrade(item);
    } else {
        AddItemToAvailable(item);
    }
    ReportAndFinish(item, currencies, timeGrade);
}

// timeGrade decides both the kind of sale that is reported and whether the running upgrade is
// removed.
void UpgradeStore::ReportAndFinish(const Item& item, Currencies currencies, bool timeGrade) {
    StatSender::SendEventGrade(currencies, item->StatEvent,
                               timeGrade ? GameEventsGrades::End : GameEventsGrades::Simple);
    if (timeGrade)
        TimeUpgradeController->RemoveGrade(item);
}

void UpgradeStore::AddItemToAvailable(const Item& item) {
    // The bonus first, so that the save which owning makes holds it.
    GameStateProvider->Experience().AddBonus(static_cast<float>(item->ExperienceBuy));
    GameStateProvider->GameState().UpgradeParams.AddAvailableItem(item);
}

}
