/*
 * Shows one plate and lets its food be dragged to the mouth. TableItem switches a plate between
 * food, market button and empty; PlateEat handles the drag. Lifting makes a copy that follows the
 * finger, and letting go offers the food to a MouthSlot, which calls Accept if the pet wants it.
 * Otherwise the copy flies back. _selected marks the lifted plate until DropCopy, so a second one
 * cannot be lifted meanwhile.
 */
#include "rooms/kitchen/TableItem.h"

#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"
#include "rooms/kitchen/Eatable.h"
#include "ui/UiController.h"
#include "ui/widgets/Feedback.h"

using Platform::PointerEvent;

namespace Tofkin::UI::View::KitchenTable {

namespace {

constexpr float ReturnSeconds = 0.2f;

}

void PlateEat::Describe(Fields<PlateEat>& fields) {
    fields.Add("Image", &PlateEat::_image).Required();
    fields.Add("Text", &PlateEat::_text).Required();
    fields.Add("_badge", &PlateEat::_badge).Required();
}

void PlateEat::SetEatAction(Action eatAction, std::string id) {
    _eatAction = std::move(eatAction);
    _id = std::move(id);
}

void PlateEat::SetPicture(const Platform::Picture& picture) {
    _image->picture = picture;
    UpdateLook();
}

void PlateEat::SetCount(int count) {
    _count = count;
    UpdateLook();
}

void PlateEat::AddButtonListener() {
    if (!GetComponent<Ui::Common::ButtonListener>())
        GetNode().AddComponent<Ui::Common::ButtonListener>()->UpdateMaxScale();
}

// Reached through the mouth slot from OfferAt. The eat action runs first and the lifted copy goes
// after it.
void PlateEat::Accept() {
    _eatAction();
    DropCopy();
}

void PlateEat::OnBeginDrag(const PointerEvent& event) {
    if (AnySelected())
        return;
    _selected = this;
    _finger = event.pointerId;
    // Above every window, and clear of the row's mask.
    _eat = GetNode().Clone(GetComponentInParent<UiController>()->GetNode());
    _eat->SetPosition(GetNode().Position());
    _eat->GetComponent<Platform::Image>()->raycastTarget = false;
    UpdateLook();
}

void PlateEat::OnDrag(const PointerEvent& event) {
    if (_finger == event.pointerId)
        _eat->SetPosition(Vec3(event.position, 0));
}

void PlateEat::OnEndDrag(const PointerEvent& event) {
    if (_finger != event.pointerId)
        return;
    // Forgotten before the offer, so later events of this finger move nothing. _selected stays set
    // while the copy flies back.
    _finger.reset();
    if (!OfferAt(event.position))
        MoveEatBack();
}

bool PlateEat::OfferAt(Vec2 screenPoint) {
    // Other colliders along the ray are passed over. The first mouth found decides, and its
    // refusal counts like a miss.
    for (const auto& hit : Platform::Physics::RaycastAll(Platform::Camera::Main()->ScreenPointToRay(screenPoint)))
        if (const auto mouth = hit.collider->GetComponent<InteractiveSlot::MouthSlot>())
            return mouth->Accept(*this);
    return false;
}

void PlateEat::MoveEatBack() {
    Tweens::Move(_eat, GetNode().Position(), ReturnSeconds)
        .SetEase(Ease::Linear)
        .OnComplete({this, &PlateEat::DropCopy});
}

void PlateEat::DropCopy() {
    // Makes a repeated call harmless to another plate's drag.
    if (_selected != this)
        return;
    _selected = {};
    _finger.reset();
    if (_eat)
        _eat->Destroy();
    UpdateLook();
}

// With three portions the badge reads 3, and lifting hides the badge but leaves the picture. With
// one portion there is no badge, and HideImage makes the picture vanish while the copy is out.
void PlateEat::UpdateLook() {
    const bool lifted = _selected == this;
    _image->SetEnabled(_image->picture && !(lifted && HideImage));
    _badge->SetActive(_count > 1 && !lifted);
    _text->text = _count > 1 ? std::to_string(_count) : "";
}

void TableItem::Describe(Fields<TableItem>& fields) {
    fields.Add("Eat", &TableItem::Eat).Required();
    fields.Add("Button", &TableItem::Button).Required();
}

void TableItem::ShowFood(const Eatable& food, int count, Action eatAction) {
    // Comes first because Show resets the count to 0. HideImage is set ahead of SetCount, which
    // redraws the plate.
    Show(&food);
    Eat->HideImage = count == 1;
    Eat->SetCount(count);
    Eat->SetEatAction(std::move(eatAction), food.Id);
}

void TableItem::ShowStoreButton(const Eatable& button) {
    Show(&button);
    AddStoreButtonListener();
    Tweens::PunchScale(Eat->GetNode(), Vec3(0.2f), 1, 1, 0).SetLoops(3);
}

void TableItem::Clear() {
    Show(nullptr);
}

void TableItem::Show(const Eatable* entry) {
    const bool isFood = entry && !entry->IsStoreButton;
    // Left empty for the market button too, so a search by food id does not find it.
    GroupId = isFood ? entry->Id : "";
    // So that a playthrough can ask for "Plates/apple".
    GetNode().SetName(entry ? entry->Id : "Plate");
    // The button and the draggable food exclude each other, and a cleared plate has both off.
    Button->SetEnabled(entry && !isFood);
    Eat->SetEnabled(isFood);
    Eat->SetPicture(entry ? entry->Sprite() : Platform::Picture());
    Eat->SetCount(0);
}

}
