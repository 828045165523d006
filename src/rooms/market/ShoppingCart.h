#pragma once

#include "platform/Platform.h"
#include "platform/physics/Collider.h"

namespace Tofkin::Eat {
class Eatable;
}

namespace Tofkin::UI::View::FoodMarket {

// A copy of a product's picture on its way into the cart. Its node has an image and a flat collider.
class StoreDummyDragEatable : public Component {
public:
    // The position and the movement are in its parent's space.
    void Init(std::shared_ptr<Eat::Eatable> eatable, Vec3 position);
    void MovePosition(Vec3 delta) { GetNode().SetLocalPosition(GetNode().LocalPosition() + delta); }
    // Whether the cart notices it.
    void ToggleCollisions(bool isDetectionActive);

    std::shared_ptr<Eat::Eatable> Product;
};

// A place in the cart, which notices a dummy that enters the flat collider on its node.
class ShoppingCartPlaceholder : public Component, public Platform::ITriggerListener {
public:
    Event<Ref<StoreDummyDragEatable>> OnItemDetected;

private:
    void OnTriggerEnter(Platform::Collider& other) override;
};

// Collects the dummies of what was bought, between its own picture and its children.
class ShoppingCart : public Component {
public:
    static void Describe(Fields<ShoppingCart>& fields);

    // Tosses it to any of the places.
    void PlaceItem(StoreDummyDragEatable& dragable);

    // A dummy was dragged in. It is not paid for yet.
    Event<Ref<StoreDummyDragEatable>> OnCartDetectedItem;

private:
    void Awake() override;
    void PlaceDragItem(StoreDummyDragEatable& dragable, const Node& place);
    void Take(StoreDummyDragEatable& dragable);

    // Lies on the cart's origin; its children are the places.
    Ref<Node> _cartPlaceholders;
};

}
