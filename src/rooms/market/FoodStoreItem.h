#pragma once

#include "rooms/kitchen/Eatable.h"
#include "ui/scroll/GenericScrollSnapController.h"

#include <span>

namespace Platform {
class Image;
}

namespace Tofkin::UI::View::FoodMarket {

class ItemInfoButton;
class StorePurchaseButton;

// One place on a shelf: a product with its price tag, or nothing.
class FoodStoreShelfItem : public Component {
public:
    static void Describe(Fields<FoodStoreShelfItem>& fields);

    void Set(std::shared_ptr<Eatable> product, const PotionCallback& onButtonClickCallback);
    void Reset();

    // Null while the place is empty.
    const std::shared_ptr<Eatable>& Product() const { return _product; }

    Ref<StorePurchaseButton> PurchaseButton;

private:
    Ref<Platform::Image> _plate;
    Ref<Platform::Image> _item;
    Ref<ItemInfoButton> _infoButton;

    std::shared_ptr<Eatable> _product;
};

// Three places: a pair of products stands on the outer two, a single one in the middle.
class FoodStoreShelf : public Component {
public:
    static void Describe(Fields<FoodStoreShelf>& fields);

    static constexpr size_t Capacity = 2;

    void InitProducts(const PotionCallback& onButtonClickCallback, std::span<const std::shared_ptr<Eatable>> products);
    void Reset();

private:
    std::vector<Ref<FoodStoreShelfItem>> _shelfItems;
};

// A page of the market, which shows one store after another.
class FoodStoreItem : public Component, public IInitable<FoodStoreSettings> {
public:
    static void Describe(Fields<FoodStoreItem>& fields);

    void Init(const FoodStoreSettings& settings, const PotionCallback& onButtonClickCallback) override;
    void Reset() override;

    // What happens at any of its price tags: a tap, and the start and the end of a hold.
    Event<std::shared_ptr<Eatable>, Ref<StorePurchaseButton>> OnEatablePurchase;
    Event<std::shared_ptr<Eatable>, Ref<StorePurchaseButton>> OnItemSelected;
    Event<> OnItemReleased;

private:
    void Awake() override;

    Ref<Platform::Image> _backgroundDecor;
    // From the top down.
    std::vector<Ref<FoodStoreShelf>> _shelfs;
};

}
