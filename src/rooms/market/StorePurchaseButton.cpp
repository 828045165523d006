/*
 * Turns the raw pointer events of a price tag into a tap or a hold. A press starts a clock, which
 * Update watches. Until it runs out, movement shifts the pick-up point and lifting the finger is a
 * tap; after that, movement and release are passed on as events of the hold.
 */
#include "rooms/market/StorePurchaseButton.h"

#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"

using Platform::PointerEvent;

namespace Tofkin::UI::View::FoodMarket {

namespace {

constexpr double HoldSeconds = 0.25;

}

void StorePurchaseButton::Describe(Fields<StorePurchaseButton>& fields) {
    fields.Add("_currency", &StorePurchaseButton::_currency).Required();
    fields.Add("_priceText", &StorePurchaseButton::_priceText).Required();
    fields.Add("_softMoneySprite", &StorePurchaseButton::_softMoneySprite);
    fields.Add("_hardMoneySprite", &StorePurchaseButton::_hardMoneySprite);
    fields.Add("_freeItemSprite", &StorePurchaseButton::_freeItemSprite);
}

void StorePurchaseButton::Init(const IPurchaseable& purchaseable, Ref<Node> startDragTransform) {
    const Currencies currency = purchaseable.Currency();
    // A currency other than soft or hard shows the picture for free items.
    _currency->picture = currency == Currencies::Soft   ? _softMoneySprite
                         : currency == Currencies::Hard ? _hardMoneySprite
                                                        : _freeItemSprite;
    _priceText->text = std::to_string(purchaseable.Price());
    _startDragTransform = std::move(startDragTransform);
}

void StorePurchaseButton::OnPointerDown(const PointerEvent&) {
    _pointerDownTime = Time::Now();
    CurrentPosition = _startDragTransform->Position();
}

void StorePurchaseButton::OnDrag(const PointerEvent& event) {
    // Before the hold there is no dummy to move yet, so the way is added up for the place where it
    // will appear.
    if (_pointerDownTime)
        CurrentPosition += Vec3(event.delta, 0);
    else
        OnDragPositionChanged.Raise(event.delta);
}

void StorePurchaseButton::OnPointerUp(const PointerEvent&) {
    // After OnDisable has cleared the time, lifting the finger raises OnReleased although no hold
    // may have begun, so listeners must cope with that.
    const bool isTap = std::exchange(_pointerDownTime, {}).has_value();
    (isTap ? PurchaseButtonClick : OnReleased).Raise();
}

void StorePurchaseButton::Update() {
    if (_pointerDownTime && Time::Now() - *_pointerDownTime >= HoldSeconds) {
        // Cleared before the event, so a press is selected once. Pressed at 10.0, it becomes a
        // hold in the first update from 10.25 on.
        _pointerDownTime.reset();
        OnSelected.Raise();
    }
}

}
