/*
 * Runs the buying and the paging of the market. A tap on a price tag, a dummy dragged into the
 * cart and the info panel all end in Buy, which asks the store controller for the payment. A tap
 * that is paid at once tosses a new dummy into the cart, while a dragged dummy is already there
 * and just stays or goes. Entering a store, at the start or after a scroll, sets the label, the
 * sound and the lock together. Init has to come first, since it connects the events and finds the
 * market's own window.
 */
#include "rooms/market/FoodMarketView.h"

#include "core/config/ConfigProvider.h"
#include "core/config/PrefabProvider.h"
#include "core/state/GameStateProvider.h"
#include "economy/potions/InfoWindowHandler.h"
#include "economy/stores/BaseStoreController.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Text.h"
#include "rooms/market/ShoppingCart.h"
#include "rooms/market/StorePurchaseButton.h"
#include "ui/Localizers.h"
#include "ui/UiController.h"

namespace Tofkin::UI::View::FoodMarket {

void FoodMarketView::Describe(Fields<FoodMarketView>& fields) {
    fields.Add("_storeTypeLabel", &FoodMarketView::_storeTypeLabel).Required();
    fields.Add("_shoppingCart", &FoodMarketView::_shoppingCart).Required();
    fields.Add("_dummyItem", &FoodMarketView::_dummyItem).Required();
    fields.Add("_itemsContainer", &FoodMarketView::_itemsContainer).Required();
    fields.Add("_fader", &FoodMarketView::_fader).Required();
    fields.Add("_infoWindowHandler", &FoodMarketView::_infoWindowHandler).Required();
}

void FoodMarketView::Init(int startStoreIdx) {
    // Leaves before a page exists or an event is connected, so OnItemScrolled can count on at
    // least one store when it divides by their number.
    if (Stores().empty()) {
        Log::Error("[FoodMarketView::StartFrom] No items in config.");
        return UiController->HideCurrentWindow();
    }
    _viewStandartWindow = GetComponent<Window>();
    _viewStandartWindow->Close.Add(this, &FoodMarketView::RemoveLockedPanel);
    _fader->onClick.Add(_viewStandartWindow, &Window::Hide);
    _shoppingCart->OnCartDetectedItem.Add(this, &FoodMarketView::OnCartDetectedItem);
    _infoWindowHandler->Construct({this, &FoodMarketView::OnBuyFromInfo});

    auto& pages = _scrollSnapController.emplace(_itemsContainer);
    pages.OnItemScrolled.Add(this, &FoodMarketView::OnItemScrolled);
    for (const Ref<FoodStoreItem>& page : pages.Init(UiController->CanvasSize(), UiController->CanvasScale())) {
        page->OnEatablePurchase.Add(this, &FoodMarketView::OnEatablePurchase);
        page->OnItemSelected.Add(this, &FoodMarketView::OnItemSelected);
        page->OnItemReleased.Add(this, &FoodMarketView::OnItemReleased);
    }
    // Puts the backgrounds at the height of the UI controller's node in world space, while x and z
    // stay as the pages set them.
    for (const auto& background : GetComponentsInChildren<ScrollSnap::InfiniteScrollRectItemBackground>()) {
        const Vec3 position = background->GetNode().Position();
        background->GetNode().SetPosition({position.x, UiController->GetNode().Position().y, position.z});
    }
    // StartFrom returns the index of the store it begins with. That store is entered by hand here,
    // and OnItemScrolled enters the later ones. The market's window must be known by now, because
    // a locked store ties its panel to it.
    EnterStore(Stores()[pages.StartFrom(startStoreIdx, Stores(), {this, &FoodMarketView::OnInfoButtonClicked})]);
}

void FoodMarketView::OnDisable() {
    if (_infoWindowHandler)
        _infoWindowHandler->Dispose();
}

const std::vector<FoodStoreSettings>& FoodMarketView::Stores() const {
    return ConfigProvider->ConfigProvider().EatConfig->FoodStores;
}

void FoodMarketView::OnItemScrolled(int direction, Ref<FoodStoreItem> page) {
    // Taken before Init below replaces the page's settings, so this is the store the page showed
    // until now. An Id serves as a position plus one, which holds while the config lists the
    // stores in the order of their Ids, from 1.
    const int left = page->Settings.Id - 1;
    const auto storeAhead = [&](int steps) -> const FoodStoreSettings& {
        const int count = static_cast<int>(Stores().size());
        // Wraps around both ends; adding count makes up for the negative remainder of a step to
        // the left. With five stores, left 3 and direction 1, three steps give 6 % 5 = 1. With
        // left 0 and direction -1, two steps give -2, then 3.
        return Stores()[((left + direction * steps) % count + count) % count];
    };
    // The page has jumped over the other two, and the second of those is now in the middle.
    page->Init(storeAhead(3), {this, &FoodMarketView::OnInfoButtonClicked});
    EnterStore(storeAhead(2));
}

void FoodMarketView::EnterStore(const FoodStoreSettings& store) {
    _storeTypeLabel->text = store.LocalizedName();
    PlaySound(store.Sound);

    // The panel of the store just left goes first, so two locked stores in a row don't stack their
    // panels.
    RemoveLockedPanel();
    // The unlock level itself is enough: at level 5 a store with UnlockLevel 5 is open.
    const bool isLocked = GameStateProvider->CurrentLevel() < store.UnlockLevel;
    _fader->GetNode().SetActive(isLocked);
    if (isLocked)
        ShowLockedPanel(store.UnlockLevel);

    Food::FoodParams& food = GameStateProvider->GameState().ItemsParams.FoodParams;
    // A look at the store is enough to end its being new, even while it is locked.
    if (food.NewStoresContains(store.Name))
        food.RemoveNewStore(store.Name);
}

void FoodMarketView::ShowLockedPanel(int unlockLevel) {
    const Template& panel = PrefabProviderProxy->PrefabProvider().LockedPanel;
    // The market stays visible behind the panel. Closing the panel hides the market too, through
    // the subscription below.
    _lockedStandartWindow = UiController->ShowWindow<Window>(panel, {.HidePreviousWindows = false});
    _lockedStandartWindow->GetComponent<FoodMarketLockedPanel>()->Loc->Localize(std::to_string(unlockLevel));
    _lockedStandartWindow->Close.Add(_viewStandartWindow, &Window::Hide);
}

void FoodMarketView::RemoveLockedPanel() {
    // The field is emptied first, so a call that comes back here while the panel hides finds
    // nothing to do. The subscription is removed before Hide, so that taking the panel away on a
    // scroll can't close the market as well.
    if (const Ref<Window> panel = std::exchange(_lockedStandartWindow, {})) {
        panel->Close.Remove(_viewStandartWindow, &Window::Hide);
        panel->Hide();
    }
}

void FoodMarketView::OnEatablePurchase(const Product& product, Ref<StorePurchaseButton> button) {
    if (Buy(product, button))
        TossIntoCart(product, button);
}

void FoodMarketView::OnItemSelected(const Product& product, Ref<StorePurchaseButton> button) {
    // One dummy at a time: while one is held, a hold on another tag changes neither the dummy nor
    // the button remembered for its purchase.
    if (_dragItem)
        return;
    _currentPurchaseButton = button;
    _dragItem = CreateDummy(product, button->CurrentPosition);
    _following.Dispose();
    _following = button->OnDragPositionChanged.Add(this, &FoodMarketView::SetDummyPosition);
}

void FoodMarketView::SetDummyPosition(Vec2 delta) {
    // The finger moves in screen pixels and the dummy in canvas units: at a scale of 2, 10 pixels
    // move it by 5. Once the cart has taken the dummy, the rest of the drag has no effect.
    if (_dragItem)
        _dragItem->MovePosition(Vec3(delta / UiController->CanvasScale(), 0));
}

void FoodMarketView::OnCartDetectedItem(Ref<StoreDummyDragEatable> dummy) {
    // Let go before paying, so that lifting the finger no longer destroys a dummy that lies in the
    // cart. If Buy then returns false, this dummy is destroyed, and a later payment tosses a fresh
    // one from the button.
    BuySucced();
    if (!Buy(dummy->Product, _currentPurchaseButton))
        dummy->GetNode().Destroy();
}

void FoodMarketView::OnItemReleased() {
    if (const auto dummy = std::exchange(_dragItem, {}))
        dummy->GetNode().Destroy();
}

void FoodMarketView::OnInfoButtonClicked(PotionEnum potion, const Product& product) {
    // Kept because the panel's buy callback carries no product.
    _currentEatable = product;
    _infoWindowHandler->TryOpen(potion, "shop", BaseStoreController->FoodStore().CheckSolvency(*product),
                                product->Price());
}

void FoodMarketView::OnBuyFromInfo() {
    if (Buy(_currentEatable, _currentPurchaseButton))
        Log::Info("[[<color=green>PotionItemDebug</color> FoodMarketView] OnBuyFromInfo.");
}

bool FoodMarketView::Buy(const Product& product, Ref<StorePurchaseButton> button) {
    // Copies the product and the button, since this may run after Buy has returned and its
    // reference parameters are gone.
    const auto buySuccedSoftForHard = [=, this] {
        StatSender::SendEvent(GameEvents::Hard_to_Soft, product->StatEvent);
        TossIntoCart(product, button);
    };
    return BaseStoreController->FoodStore().Buy(*product, {this, buySuccedSoftForHard}).Succed;
}

void FoodMarketView::TossIntoCart(const Product& product, Ref<StorePurchaseButton> button) {
    PlaySound(Sound::SFX0045_ShopingCart);
    _shoppingCart->PlaceItem(*CreateDummy(product, (button ? button->GetNode() : GetNode()).Position()));
}

Ref<StoreDummyDragEatable> FoodMarketView::CreateDummy(const Product& product, Vec3 worldPosition) {
    const auto dummy = _dummyItem.Instantiate<StoreDummyDragEatable>(GetNode());
    // The dummy is a child of this node and takes a local position, so the world position is
    // converted first.
    dummy->Init(product, GetNode().InverseTransformPoint(worldPosition));
    return dummy;
}

void FoodMarketLockedPanel::Describe(Fields<FoodMarketLockedPanel>& fields) {
    fields.Add("Loc", &FoodMarketLockedPanel::Loc).Required();
}

}
