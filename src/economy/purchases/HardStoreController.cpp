/*
 * Runs the crystal store: it builds one tile and one viewer for each configured pack and lets a
 * tap take a pack while the period's gift is available. ByHard notes the pack and launches the
 * purchase, and the hub's event comes back to the handler here, which spends the gift, confirms
 * the pack and updates the tiles. SetTimer brings the gift back when the period ends. The
 * availability flag and the period's end live in the saved album parameters, not in the store. The
 * offer windows use the same viewers and the same ByHard, but skip the availability check.
 */
#include "economy/purchases/HardStoreController.h"

#include "base/time/CurrentTimeProvider.h"
#include "core/config/ConfigProvider.h"
#include "core/config/PrefabProvider.h"
#include "core/state/GameStateProvider.h"
#include "economy/album/AlbumConfig.h"
#include "economy/purchases/OfferViews.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/device/Analytics.h"
#include "ui/UiController.h"
#include "ui/widgets/TimerView.h"

namespace Views = Tofkin::UI::View::Store;

namespace Tofkin::Purchases {

// The tile must exist, since it is filled at once. The base class is built first because filling
// reads the settings, the pack and the price from it.
PurchaseViewerHardMoneyHardStore::PurchaseViewerHardMoneyHardStore(
    std::shared_ptr<const Config::Purchases::ViewSettings::PurchaseViewSettingsHardMoney> viewSettings,
    std::shared_ptr<const Config::Purchases::PurchaseHardMoney> purchase, Ref<Views::OfferView> offerView,
    std::string price)
    : PurchaseViewerBase(std::move(viewSettings), std::move(purchase), std::move(price)), OfferView(offerView) {
    SetFirstPurchase();
    SetOfferView(*offerView);
}

void PurchaseViewerHardMoneyHardStore::SetOfferView(Views::OfferView& tile) const {
    tile.Count->text = std::to_string(Purchase->Money);
    tile.Price->text = Price;
    tile.ImageFront->picture = ViewSettings->SpriteFront;
    tile.ImageTint->picture = ViewSettings->SpriteTint;
    tile.ImageTint->color = ViewSettings->ColorTint;
    tile.ImageBack->color = ViewSettings->ColorBack;
    // Each call adds another effect under FxRoot, so a tile should be filled once.
    if (ViewSettings->Fx)
        ViewSettings->Fx.Instantiate(tile.FxRoot);
}

void PurchaseViewerHardMoneyHardStore::ShowPurchaseResultSucceeded() {
    const auto view = UiController->ShowWindow<Views::InappConfirmView>(
        PrefabProviderProxy->PrefabProvider().HardMoneyInappConfirmView, ShowParams::Popup());
    // Uses the multiplier noted before the purchase. A pack of 100 with a noted multiplier of 2
    // shows "+200", though its tile says 100.
    view->CurrencyCount->text = fmt::format("+{}", Purchase->Money * _multiplier);
    view->CurrencyImage->picture = ViewSettings->SpriteSmall;
    view->InapImage->picture = ViewSettings->SpriteFront;
    SoundExtensions::Play(Sound::SFX0016_Buy);
}

void PurchaseViewerHardMoneyHardStore::ShowOffer() {
    _offerLarge = UiController->ShowWindow<Window>(PrefabProviderProxy->PrefabProvider().HardMoneyItemScaled,
                                                   ShowParams::Popup());
    SetOfferView(*_offerLarge->GetComponent<Views::OfferView>());
}

void PurchaseViewerHardMoneyHardStore::HideOffer() {
    // Nothing to hide if ShowOffer was never called.
    if (_offerLarge)
        _offerLarge->Hide();
}

}

namespace Tofkin::Store {

// A call that returns early, before the tutorial is complete or while the store is open, drops its
// callback without running it.
void HardStoreController::ShowHardStore(Action onCloseCallback) {
    if (!GameStateProvider->GameState().TuttorialComplete)
        return;
    // The store shows the currency strip, and with it the very button that opens the store.
    if (_window && !_window->IsClosed())
        return;
    _window = UiController->ShowWindow<Window>(PrefabProviderProxy->PrefabProvider().HardStore, ShowParams::Popup());
    FillStore(*_window->GetComponent<Views::HardStoreView>());
    _onCloseCallback = std::move(onCloseCallback);
    _window->Close.Add(this, &HardStoreController::StoreClosed);
    // The window is the owner of this subscription, so StoreClosed can remove it alone. Purchases
    // are therefore followed here only while the store is open.
    InappController->PurchaseProcessCompleted.Add(_window, [this](PurchaseResult result, const std::string& id) {
        InappControllerOnPurchaseProcessCompleted(result, id);
    });
    for (const Viewer& viewer : _viewers)
        SetTimer(viewer->OfferView);
}

void HardStoreController::StoreClosed() {
    InappController->PurchaseProcessCompleted.RemoveAll(_window);
    // The field is emptied before the callback runs, so it runs once, and a new callback set
    // during the call isn't wiped afterwards.
    std::exchange(_onCloseCallback, {})();
}

Album::AlbumParams& HardStoreController::AlbumParams() const {
    return GameStateProvider->GameState().AlbumParams;
}

void HardStoreController::FillStore(const Views::HardStoreView& hardStoreView) {
    _viewers.clear();
    // Until a pack is tapped there is no current viewer, and the handler ignores purchases that
    // were started elsewhere.
    _currentViewer.reset();
    for (const auto& pack : ConfigProviderProxy->ConfigProvider().HardStoreConfig->PurchaseSettings) {
        const auto tile = hardStoreView.OfferView.Instantiate<OfferView>(hardStoreView.Root);
        const auto viewer = std::make_shared<Viewer::element_type>(pack.ViewSettings, pack.Purchase, tile, "0");
        _viewers.push_back(viewer);
        // The button's handler holds the viewer, so it stays alive even after the list is cleared.
        tile->BuyButton->onClick.Add(this, [this, viewer] { OnOfferClick(viewer); });
    }
}

// The period is checked here and not in ByHard, because the offer windows call ByHard directly.
void HardStoreController::OnOfferClick(const Viewer& viewer) {
    if (AlbumParams().IsDailyCristalsAvailable)
        ByHard(viewer);
}

void HardStoreController::ByHard(const Viewer& viewer) {
    // The viewer and its multiplier must be set before LaunchBuy, which raises the completion
    // event before it returns. The multiplier is noted anew because the pack may have been bought
    // since its tile was filled: 2 for the first purchase, say, becomes 1 for the next.
    _currentViewer = viewer;
    viewer->SetFirstPurchase();
    InappController->LaunchBuy(viewer->Purchase->Id);
}

void HardStoreController::InappControllerOnPurchaseProcessCompleted(PurchaseResult purchaseResult,
                                                                    const std::string& purchaseId) {
    if (!_currentViewer)
        return;
    // The event carries just an id, so it is compared with the pack that was tapped; another id
    // spends no gift.
    if (purchaseId != _currentViewer->Purchase->Id)
        return Log::Error("Viewer does not have purchase with id {}", purchaseId);
    if (purchaseResult != PurchaseResult::Succeeded)
        return;
    AlbumParams().IsDailyCristalsAvailable = false;
    _currentViewer->ShowPurchaseResultSucceeded();
    // One gift a period: the other tiles are spent too, and must look it.
    _currentViewer->OfferView->UpdateView(false);
    for (const Viewer& viewer : _viewers)
        if (viewer->OfferView)
            viewer->OfferView->UpdateView(false);
}

void HardStoreController::SetTimer(Ref<OfferView> view) {
    const double hours = ConfigProviderProxy->AlbumConfig().TimerDuration;
    // Comes first, because the end time and the flag are read below.
    AlbumParams().AdvancePeriod(CurrentTimeProvider->CurrentTimeUtc(), hours);
    // When the countdown ends, the gift is available again and the same tile starts on the next
    // period. Each tile has a countdown of its own and so refreshes itself.
    const auto onEnd = [this, view] {
        AlbumParams().IsDailyCristalsAvailable = true;
        SetTimer(view);
    };
    // The configured duration is in hours and the timer takes seconds: 24 hours become 86400.
    view->TimerView->Init(AlbumParams().TimerEnd, static_cast<float>(hours * 3600), {this, onEnd});
    view->UpdateView(AlbumParams().IsDailyCristalsAvailable);
}

void HardStoreController::ShowComplexOffer(const Viewer& viewer0, const Viewer& viewer1) {
    _specialView =
        UiController->ShowWindow<Window>(PrefabProviderProxy->PrefabProvider().SpecialOffer, ShowParams::Popup());
    // Copies the pack's look to a tile of this window. The viewer's own OfferView stays the tile
    // it was built with, and that is the one updated after a purchase.
    const auto offer = [this](const Viewer& viewer, OfferView& tile) {
        viewer->SetOfferView(tile);
        tile.Button->onClick.Add(this, [this, viewer] { BuyFromComplexOffer(viewer); });
    };
    const auto view = _specialView->GetComponent<Views::SpecialOfferView>();
    offer(viewer0, *view->OfferView0);
    offer(viewer1, *view->OfferView1);
}

void HardStoreController::HideSpecialOffer() {
    if (_specialView)
        _specialView->Hide();
}

HardStoreController::Viewer
HardStoreController::GetSecondViewer(const Config::Purchases::PurchaseHardMoney& purchase) const {
    // Pairs compare by their first part, and false sorts before true, so a larger pack beats any
    // smaller one and then the nearest wins. For a purchase of 100 among 50, 80, 200 and 500 the
    // choice is 200; with 200 and 500 already bought it is 80.
    const auto rank = [&](const Viewer& viewer) {
        const int gap = viewer->Purchase->Money - purchase.Money;
        return std::pair(gap < 0, std::abs(gap));
    };
    Viewer best;
    // The list is filled when the store opens, so before the first opening the answer is null. A
    // pack of the same amount is left out.
    for (const Viewer& viewer : _viewers)
        if (viewer->Purchase->Money != purchase.Money &&
            PurchasesSucceedController::IsFirstPurchase(*viewer->Purchase) && (!best || rank(viewer) < rank(best)))
            best = viewer;
    return best;
}

}

namespace Tofkin::UI::View::Store {

void StoreNavigationButton::Describe(Fields<StoreNavigationButton>& fields) {
    fields.Add("Button", &StoreNavigationButton::Button).Required();
}

void StoreNavigationButton::Start() {
    Button->onClick.Add(this, [this] {
        HardStoreController->ShowHardStore();
        // Reported for each tap, even when the store doesn't open.
        Platform::Analytics::Report("plus_button_click");
    });
}

}
