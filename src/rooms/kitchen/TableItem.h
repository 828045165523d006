#pragma once

#include "platform/input/Pointer.h"
#include "rooms/kitchen/MouthSlot.h"

namespace Platform {
class Button;
class Image;
class Picture;
class Text;
}

namespace Tofkin::UI::View::KitchenTable {

// The food on a plate. A drag lifts a copy of it, which a mouth under the finger eats, or which flies back.
class PlateEat : public Component,
                 public InteractiveSlot::IAcceptable,
                 public Platform::IBeginDragHandler,
                 public Platform::IDragHandler,
                 public Platform::IEndDragHandler {
public:
    static void Describe(Fields<PlateEat>& fields);

    // Whether any plate's food is in the air; only one can be.
    static bool AnySelected() { return bool(_selected); }

    // What to do when the food with that id has been eaten.
    void SetEatAction(Action eatAction, std::string id);
    // An empty picture shows nothing.
    void SetPicture(const Platform::Picture& picture);
    // Shown from two portions on.
    void SetCount(int count);
    // Makes it sound and grow under a finger, from now on.
    void AddButtonListener();

    const std::string& Id() const override { return _id; }
    void Accept() override;

    // The last portion leaves the plate together with the finger.
    bool HideImage = false;

private:
    void OnBeginDrag(const Platform::PointerEvent& event) override;
    void OnDrag(const Platform::PointerEvent& event) override;
    void OnEndDrag(const Platform::PointerEvent& event) override;
    // A plate that goes away in mid-drag never hears the end of it.
    void OnDisable() override { DropCopy(); }

    bool OfferAt(Vec2 screenPoint);
    void MoveEatBack();
    void DropCopy();
    void UpdateLook();

    static inline Ref<PlateEat> _selected;

    Ref<Platform::Image> _image;
    Ref<Node> _badge;
    Ref<Platform::Text> _text;

    std::string _id;
    int _count = 0;
    Action _eatAction;
    // The copy in the air, and the finger that holds it until it flies back.
    Ref<Node> _eat;
    std::optional<int> _finger;
};

// One plate of the table: empty, or with one kind of food, or with the button that leads to the market.
class TableItem : public Component {
public:
    static void Describe(Fields<TableItem>& fields);

    void ShowFood(const Tofkin::Eat::Eatable& food, int count, Action eatAction);
    // The plate still counts as free.
    void ShowStoreButton(const Tofkin::Eat::Eatable& button);
    void AddStoreButtonListener() const { Eat->AddButtonListener(); }
    void Clear();

    Ref<PlateEat> Eat;
    Ref<Platform::Button> Button;
    // The id of the food on it; empty when it is free.
    std::string GroupId;

private:
    void Show(const Tofkin::Eat::Eatable* entry);
};

}
