/*
 * Fills and empties the furniture slots of a room. The factory picks a behavior by the slot's
 * class and points it at that slot; the behavior then clears the slot and spawns the new item
 * under its node.
 */
#include "rooms/upgrades/EnviromentSlot.h"

#include "rooms/ObjectSpawner.h"
#include "ui/UiController.h"

namespace Tofkin::Upgrades {

void EnviromentSlot::Describe(Fields<EnviromentSlot>& fields) {
    fields.Add("_category", &EnviromentSlot::_category).Required();
}

void EnviromentSlot::Clear() {
    if (const Ref<Node> item = std::exchange(ItemInSlot, nullptr)) {
        // Destruction waits for the end of the frame, and the item must not act beside its successor until then.
        item->SetActive(false);
        item->Destroy();
    }
}

void UpgradableItemSlot::Describe(Fields<UpgradableItemSlot>& fields) {
    fields.Base<EnviromentSlot>();
    fields.Add("TutorPosStart", &UpgradableItemSlot::TutorPosStart);
    fields.Add("TutorPosFinish", &UpgradableItemSlot::TutorPosFinish);
}

Ref<Node> SlotBehavior::Put(std::string_view id) {
    // A lookup during the spawn could repoint Slot, so the call keeps its own reference.
    const Ref<EnviromentSlot> slot = Slot;
    slot->Clear();
    return slot->ItemInSlot = ObjectSpawner->SpawnItem(id, slot->GetNode());
}

void UpgradeSlotBehavior::BuyFromSlot(bool hide) {
    if (hide)
        UiController->HideCurrentWindow();
}

SlotBehavior& SlotBehaviorFactory::GetBehavior(Ref<EnviromentSlot> slot) {
    SlotBehavior* behavior = &_customization;
    // The derived slots inherit from the plain ones and would also pass the UpgradableItemSlot
    // test, so they are tested first.
    if (slot.As<DerivedUpgSlot>() || slot.As<DerivedCstSlot>())
        behavior = &_derived;
    else if (slot.As<UpgradableItemSlot>())
        behavior = &_upgrade;
    behavior->Slot = slot;
    return *behavior;
}

}
