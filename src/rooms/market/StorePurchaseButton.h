#pragma once

#include "economy/money/Currencies.h"
#include "platform/Platform.h"
#include "platform/input/Pointer.h"
#include "platform/render/Picture.h"

namespace Platform {
class Image;
class Text;
}

namespace Tofkin::UI::View::FoodMarket {

// A price tag that tells a tap, which buys, from a hold, which picks the product up.
class StorePurchaseButton : public Component,
                            public Platform::IPointerDownHandler,
                            public Platform::IPointerUpHandler,
                            public Platform::IDragHandler {
public:
    static void Describe(Fields<StorePurchaseButton>& fields);

    // The node is the product's picture.
    void Init(const IPurchaseable& purchaseable, Ref<Node> startDragTransform);

    Event<> PurchaseButtonClick;
    // A hold: its start, the finger's movements in screen pixels, and its end.
    Event<> OnSelected;
    Event<Vec2> OnDragPositionChanged;
    Event<> OnReleased;

    // Where in the world the product is picked up: at its picture, plus the finger's way until the hold began.
    Vec3 CurrentPosition{0};

private:
    void OnPointerDown(const Platform::PointerEvent& event) override;
    void OnDrag(const Platform::PointerEvent& event) override;
    void OnPointerUp(const Platform::PointerEvent& event) override;
    void Update() override;
    // The tag may come back with another product, which that press must not buy.
    void OnDisable() override { _pointerDownTime.reset(); }

    Ref<Platform::Image> _currency;
    Ref<Platform::Text> _priceText;
    Platform::Picture _softMoneySprite;
    Platform::Picture _hardMoneySprite;
    Platform::Picture _freeItemSprite;

    Ref<Node> _startDragTransform;
    // Set while a press may still become either.
    std::optional<double> _pointerDownTime;
};

}
