/*
 * Handles the moment when a price can't be met, in coins or in crystals. A coin shortfall is
 * turned into a crystal price and sent back through the default store, whose charge may fall short
 * in turn. The crystal offer keeps the price, the pack's id and the waiting action until a
 * completed purchase carries the same id or the window closes.
 */
#include "economy/stores/NotEnoughControllers.h"

#include "core/config/ConfigProvider.h"
#include "core/config/PrefabProvider.h"
#include "core/state/GameStateProvider.h"
#include "economy/purchases/HardStoreController.h"
#include "economy/purchases/OfferViews.h"
#include "economy/stores/Stores.h"
#include "platform/canvas/Button.h"
#include "ui/UiController.h"
#include "ui/hud/CurrencyViews.h"

namespace Tofkin::Currency {

void NotEnoughCurrencyController::NotEnougSoft(int money, Action buyAction, Ref<Store::DefaultStore> defaultStore) {
    const auto view = UiController->ShowWindow<SoftByHardView>(PrefabProviderProxy->PrefabProvider().BySoftForHard,
                                                               ShowParams::Popup());
    const int hard = CurrencyStock->GetHardBySoft(money);
    view->SetNeedHard(std::to_string(hard));
    view->BuyHard->onClick.Add(view, [=] {
        // The popup goes first, because Buy may fall short of crystals and start another shortfall
        // flow. buyAction is passed twice, for payment within the call and for payment later; Buy
        // takes only one of the two routes.
        view->GetComponent<Window>()->Hide();
        defaultStore->Buy(Store::Purchase(hard, Currencies::Hard), buyAction, buyAction);
    });
}

}

namespace Store {

using namespace Tofkin;

namespace {

using Pack = Tofkin::Config::Purchases::PurchaseSettingsHardMoneyHardStore;

// Among packs of one size, a listed one wins.
const Pack* SmallestPack(const ::Config::TofkinConfig::HardStore::HardStoreConfig& config, int atLeast) {
    const Pack* best = nullptr;
    // The strict comparison keeps the first of equal packs, so the order of these two lists
    // decides ties.
    for (const auto* packs : {&config.PurchaseSettings, &config.SituationInvisibleInStore})
        for (const Pack& pack : *packs)
            if (pack.Purchase->Money >= atLeast && (!best || pack.Purchase->Money < best->Purchase->Money))
                best = &pack;
    return best;
}

}

bool NotEnoughHardController::ShowOffer(int money, Action callback) {
    if (_view)
        return true;
    // With a price of 120 and 50 crystals held, 70 are missing, so of packs of 50, 100 and 300 the
    // one of 100 is offered.
    const int shortfall = money - GameStateProvider->Money().GetMoneyVal(Currencies::Hard);
    const Pack* pack = SmallestPack(*Config->ConfigProvider().HardStoreConfig, shortfall);
    if (!pack)
        return false;

    _money = money;
    _currentId = pack->Purchase->Id;
    _action = std::move(callback);
    _view = UiController->ShowWindow<OfferView>(PrefabProviderProxy->PrefabProvider().HardNotEnoughOffer,
                                                ShowParams::Popup());
    PurchasesSucceedController->PurchaseProcessCompleted.Add(this, &NotEnoughHardController::PurchaseProcessCompleted);
    _view->GetComponent<Window>()->Close.Add(this, &NotEnoughHardController::OnClose);
    const Purchases::PurchaseViewerHardMoneyHardStore fillsTheTile(pack->ViewSettings, pack->Purchase, _view,
                                                                   InappController->GetPriceById(_currentId));
    _view->Button->onClick.Add(this, &NotEnoughHardController::LaunchBuy);
    return true;
}

void NotEnoughHardController::LaunchBuy() {
    InappController->LaunchBuyBehindFader(_currentId);
}

void NotEnoughHardController::PurchaseProcessCompleted(const std::string& id) {
    if (!_view || id != _currentId)
        return;
    // The completion may close this window, and another shortfall may follow.
    const Ref<Window> window = _view->GetComponent<Window>();
    const int price = _money;
    _action();
    window->Hide();
    int missing = 0;
    // The whole price is taken, not the shortfall: 50 held and 100 bought, less 120, leave 30.
    GameStateProvider->Money().SubstractMoney(Currencies::Hard, price, missing);
}

void NotEnoughHardController::OnClose() {
    _view = {};
    // Each offer subscribes anew, so subscriptions would pile up if this one stayed.
    PurchasesSucceedController->PurchaseProcessCompleted.RemoveAll(this);
}

}
