/*
 * Brings dummies into the cart in two ways. PlaceItem tosses one that is already paid for to a
 * random place, and a place that notices a dragged one has it settle there and then announces it,
 * so that the listener can charge for it. Both go through Take, which makes the dummy a child of
 * the cart.
 */
#include "rooms/market/ShoppingCart.h"

#include "base/generic/RandomExtensions.h"
#include "platform/canvas/Image.h"
#include "platform/tween/Tween.h"
#include "rooms/kitchen/Eatable.h"

using Platform::Collider;

namespace Tofkin::UI::View::FoodMarket {

namespace {

constexpr float TossSeconds = 0.5f;
constexpr float DropSeconds = 0.25f;

}

void StoreDummyDragEatable::Init(std::shared_ptr<Eatable> eatable, Vec3 position) {
    Product = std::move(eatable);
    GetComponent<Platform::Image>()->picture = Product->Sprite();
    GetNode().SetLocalPosition(position);
}

void StoreDummyDragEatable::ToggleCollisions(bool isDetectionActive) {
    GetComponent<Collider>()->SetEnabled(isDetectionActive);
}

void ShoppingCartPlaceholder::OnTriggerEnter(Collider& other) {
    // A dummy may enter two places in one step: the first takes it, and switches its collider off.
    if (const auto dummy = other.GetComponent<StoreDummyDragEatable>(); dummy && other.IsEnabled() && !other.IsDoomed())
        OnItemDetected.Raise(dummy);
}

void ShoppingCart::Describe(Fields<ShoppingCart>& fields) {
    fields.Add("_cartPlaceholders", &ShoppingCart::_cartPlaceholders).Required();
}

void ShoppingCart::Awake() {
    for (const Ref<Node>& place : _cartPlaceholders->Children())
        place->GetComponent<ShoppingCartPlaceholder>()->OnItemDetected.Add(
            this, [this, place](Ref<StoreDummyDragEatable> dummy) { PlaceDragItem(*dummy, *place); });
}

void ShoppingCart::PlaceItem(StoreDummyDragEatable& dragable) {
    const auto places = _cartPlaceholders->Children();
    // The cart needs at least one place to pick from.
    const Vec3 target = Qel::Generic::Extensions::RandomElement(places)->LocalPosition();
    Take(dragable);
    // X runs evenly while Y first backs away from its target and then speeds up, so the dummy
    // flies in a curve.
    Tweens::LocalMove(dragable.GetNode(), Tweens::Axis::X, target.x, TossSeconds).SetEase(Ease::Linear);
    Tweens::LocalMove(dragable.GetNode(), Tweens::Axis::Y, target.y, TossSeconds).SetEase(Ease::InBack);
}

void ShoppingCart::PlaceDragItem(StoreDummyDragEatable& dragable, const Node& place) {
    Take(dragable);
    Tweens::LocalMove(dragable.GetNode(), place.LocalPosition(), DropSeconds).SetEase(Ease::OutCirc);
    // Comes last, because a listener may destroy the dummy when it isn't paid for.
    OnCartDetectedItem.Raise(dragable);
}

void ShoppingCart::Take(StoreDummyDragEatable& dragable) {
    // Without this a tossed dummy could set off the places it flies over, and be charged for as if
    // it had been dragged in.
    dragable.ToggleCollisions(false);
    dragable.GetNode().SetParent(GetNode());
    // First among the siblings, so the cart's other children are drawn over it.
    dragable.GetNode().SetAsFirstSibling();
}

}
