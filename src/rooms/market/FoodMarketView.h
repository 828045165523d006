#pragma once

#include "base/di/Dependency.h"
#include "presentation/sound/SoundExtensions.h"
#include "rooms/market/FoodStoreItem.h"

namespace Platform {
class Text;
}
namespace Tofkin {
class ConfigProviderProxy;
class GameStateProvider;
class InfoWindowHandler;
class PrefabProviderProxy;
}
namespace Tofkin::Storer {
class BaseStoreController;
}
namespace Tofkin::Ui {
class UiController;
}
namespace Tofkin::UI::View {
class Window;
}
namespace VendraUi::Localization {
class UiTextCodeLocalizer;
}

namespace Tofkin::UI::View::FoodMarket {

class ShoppingCart;
class StoreDummyDragEatable;

// The market's window: the food stores as an endless row of pages, and a cart. A tap on a price buys the product; a
// hold picks it up, and it is bought when it reaches the cart. A store that the pet is too young for is locked.
class FoodMarketView : public SceneObject, public ISoundPlayer {
public:
    static void Describe(Fields<FoodMarketView>& fields);

    // Call it once, right after showing the window. Stores count from 0.
    void Init(int startStoreIdx);
    // Lets go of the dummy under the finger, which stays where it is.
    void BuySucced() { _dragItem = {}; }

private:
    using Product = std::shared_ptr<Eatable>;

    void OnDisable() override;

    const std::vector<FoodStoreSettings>& Stores() const;
    void OnItemScrolled(int direction, Ref<FoodStoreItem> page);
    void EnterStore(const FoodStoreSettings& store);
    void ShowLockedPanel(int unlockLevel);
    void RemoveLockedPanel();

    void OnEatablePurchase(const Product& product, Ref<StorePurchaseButton> button);
    void OnItemSelected(const Product& product, Ref<StorePurchaseButton> button);
    void SetDummyPosition(Vec2 delta);
    void OnCartDetectedItem(Ref<StoreDummyDragEatable> dummy);
    void OnItemReleased();
    void OnInfoButtonClicked(PotionEnum potion, const Product& product);
    void OnBuyFromInfo();

    // Whether it was paid at once. If the child pays another way, later, it is then tossed from that button.
    bool Buy(const Product& product, Ref<StorePurchaseButton> button);
    // From the middle of the window when there is no button.
    void TossIntoCart(const Product& product, Ref<StorePurchaseButton> button);
    Ref<StoreDummyDragEatable> CreateDummy(const Product& product, Vec3 worldPosition);

    Dependency<Ui::UiController> UiController{this};
    Dependency<ConfigProviderProxy> ConfigProvider{this};
    Dependency<Storer::BaseStoreController> BaseStoreController{this};
    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};
    Dependency<Tofkin::PrefabProviderProxy> PrefabProviderProxy{this};

    Ref<Platform::Text> _storeTypeLabel;
    Ref<ShoppingCart> _shoppingCart;
    Template _dummyItem;
    Ref<ScrollSnap::InfiniteScrollSnapRect> _itemsContainer;
    // Covers the shelves of a locked store; a tap on it leaves the market.
    Ref<Platform::Button> _fader;
    Ref<InfoWindowHandler> _infoWindowHandler;

    std::optional<ScrollSnap::GenericScrollSnapController<FoodStoreItem, FoodStoreSettings>> _scrollSnapController;
    Ref<Window> _viewStandartWindow;
    Ref<Window> _lockedStandartWindow;
    // The dummy under the finger, and the button that was held last.
    Ref<StoreDummyDragEatable> _dragItem;
    Ref<StorePurchaseButton> _currentPurchaseButton;
    Subscription _following;
    // The potion of the info panel.
    Product _currentEatable;
};

// Says at which level a store opens.
class FoodMarketLockedPanel : public Component {
public:
    static void Describe(Fields<FoodMarketLockedPanel>& fields);

    Ref<VendraUi::Localization::UiTextCodeLocalizer> Loc;
};

}
