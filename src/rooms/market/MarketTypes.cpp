/*
 * Registers the market's scene objects and components with the platform in three groups: the
 * square and the market window, the parts of a store page, and the cart with its places and
 * dummies.
 */
#include "rooms/market/MarketTypes.h"

#include "rooms/market/FoodMarketView.h"
#include "rooms/market/FoodSquareView.h"
#include "rooms/market/ItemInfoButton.h"
#include "rooms/market/ShoppingCart.h"
#include "rooms/market/StorePurchaseButton.h"

namespace Tofkin {

void RegisterMarketTypes() {
    using namespace UI::View::FoodMarket;
    Platform::RegisterTypes<FoodSquareView, FoodSquareNavigationButton, FoodMarketView, FoodMarketLockedPanel>();
    Platform::RegisterTypes<FoodStoreItem, FoodStoreShelf, FoodStoreShelfItem, StorePurchaseButton, ItemInfoButton>();
    Platform::RegisterTypes<ShoppingCart, ShoppingCartPlaceholder, StoreDummyDragEatable>();
}

}
