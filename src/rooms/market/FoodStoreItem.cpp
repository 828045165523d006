/*
 * Fills a page of the market with the products of one store. The page deals them out to its
 * shelves in pairs, and each shelf passes them to its places, which set up the picture, the price
 * tag and the info button. Events go the other way: the page raises a tag's tap or hold as its
 * own, with the product that stands there. Pages are used again for other stores, so each filling
 * begins with a Reset.
 */
#include "rooms/market/FoodStoreItem.h"

#include "core/config/Checks.h"
#include "platform/canvas/Image.h"
#include "rooms/market/ItemInfoButton.h"
#include "rooms/market/StorePurchaseButton.h"

namespace Tofkin::UI::View::FoodMarket {

void FoodStoreShelfItem::Describe(Fields<FoodStoreShelfItem>& fields) {
    fields.Add("_plate", &FoodStoreShelfItem::_plate).Required();
    fields.Add("_item", &FoodStoreShelfItem::_item).Required();
    fields.Add("_button", &FoodStoreShelfItem::PurchaseButton).Required();
    fields.Add("_infoButton", &FoodStoreShelfItem::_infoButton).Required();
}

// Needs a product that isn't null. The tag gets the picture's node as the point from which a drag
// starts.
void FoodStoreShelfItem::Set(std::shared_ptr<Eatable> product, const PotionCallback& onButtonClickCallback) {
    _product = std::move(product);
    // So that a playthrough can ask for "apple/Price".
    GetNode().SetName(_product->Id);
    GetNode().SetActive(true);
    _item->picture = _product->Sprite();
    _plate->SetEnabled(_product->IsPlateSpriteEnabled);
    PurchaseButton->Init(*_product, _item->GetNode());

    const bool isPotion = _product->Potion != PotionEnum::None;
    // For other products the info button keeps its earlier potion, but is hidden.
    _infoButton->SetActive(isPotion);
    if (isPotion)
        _infoButton->Init(_product, onButtonClickCallback);
}

void FoodStoreShelfItem::Reset() {
    _product.reset();
    GetNode().SetActive(false);
}

void FoodStoreShelf::Describe(Fields<FoodStoreShelf>& fields) {
    fields.Add("_shelfItems", &FoodStoreShelf::_shelfItems);
    fields.Check(
        [](const FoodStoreShelf& shelf) { Require(shelf._shelfItems.size() == 3, "a shelf has three places"); });
}

void FoodStoreShelf::InitProducts(const PotionCallback& onButtonClickCallback,
                                  std::span<const std::shared_ptr<Eatable>> products) {
    // Clears the places that this number of products leaves unused. A count other than one or two
    // leaves the shelf empty.
    Reset();
    if (products.size() == 1) {
        _shelfItems[1]->Set(products[0], onButtonClickCallback);
    } else if (products.size() == 2) {
        _shelfItems[0]->Set(products[0], onButtonClickCallback);
        _shelfItems[2]->Set(products[1], onButtonClickCallback);
    } else {
        Log::Error("[FoodShelfItem::InitProducts] Too many products for 1 shelf.");
    }
}

void FoodStoreShelf::Reset() {
    for (const Ref<FoodStoreShelfItem>& place : _shelfItems)
        place->Reset();
}

void FoodStoreItem::Describe(Fields<FoodStoreItem>& fields) {
    fields.Add("_backgroundDecor", &FoodStoreItem::_backgroundDecor).Required();
    fields.Add("_shelfs", &FoodStoreItem::_shelfs);
}

void FoodStoreItem::Awake() {
    // The places stay while their products change, so each is connected just once.
    for (const Ref<FoodStoreShelfItem>& place : GetComponentsInChildren<FoodStoreShelfItem>(Inactive::Include)) {
        const Ref<StorePurchaseButton> tag = place->PurchaseButton;
        tag->PurchaseButtonClick.Add(this, [=, this] { OnEatablePurchase.Raise(place->Product(), tag); });
        tag->OnSelected.Add(this, [=, this] { OnItemSelected.Raise(place->Product(), tag); });
        tag->OnReleased.Add(this, [this] { OnItemReleased.Raise(); });
    }
}

void FoodStoreItem::Init(const FoodStoreSettings& settings, const PotionCallback& onButtonClickCallback) {
    Reset();
    Settings = settings;
    _backgroundDecor->picture = Settings.StoreDecorSprite;

    // Looks into the page's own copy of the settings, not into the argument.
    std::span<const std::shared_ptr<Eatable>> left = Settings.StoreProducts;
    // Keeps the loop below from running past the last shelf. With three shelves, seven products
    // are refused and the page stays empty, while five are dealt out as 2, 2 and 1.
    if (left.size() > FoodStoreShelf::Capacity * _shelfs.size())
        return Log::Error("[FoodStoreItem::Init] Too many products for {} store.", Settings.Name);
    for (auto shelf = _shelfs.begin(); !left.empty(); ++shelf) {
        const size_t count = std::min(left.size(), FoodStoreShelf::Capacity);
        (*shelf)->InitProducts(onButtonClickCallback, left.first(count));
        left = left.subspan(count);
    }
}

void FoodStoreItem::Reset() {
    for (const Ref<FoodStoreShelf>& shelf : _shelfs)
        shelf->Reset();
}

}
