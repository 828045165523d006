#pragma once

#include "base/di/Dependency.h"
#include "rooms/upgrades/UpgradableItemsConfig.h"

#include <typeindex>

namespace Tofkin::Spawner {
class ObjectSpawner;
}
namespace Tofkin::Ui {
class UiController;
}

namespace Tofkin::Upgrades {

// The place of one category of furniture in a room. It is filled each time the room is entered and emptied when the
// room is left, so an item's components live for one visit.
class EnviromentSlot : public SceneObject {
public:
    static void Describe(Fields<EnviromentSlot>& fields);

    UpgardableItems::Categories Category() const { return _category; }
    // The class of the items that it holds.
    virtual std::type_index ItemType() const = 0;
    void Clear();

    Ref<Node> ItemInSlot;

private:
    void OnDisable() override { Clear(); }

    UpgardableItems::Categories _category{};
};

class UpgradableItemSlot : public EnviromentSlot {
public:
    static void Describe(Fields<UpgradableItemSlot>& fields);

    std::type_index ItemType() const override { return typeid(UpgradeItem); }

    // Where the tutorial points.
    Ref<Node> TutorPosStart;
    Ref<Node> TutorPosFinish;
};

class CustomizationItemSlot : public EnviromentSlot {
public:
    std::type_index ItemType() const override { return typeid(CustomizationItem); }
};

// Second places of a category, in the close-ups. They show the item's DerivedId, and no previews.
class DerivedUpgSlot : public UpgradableItemSlot {};
class DerivedCstSlot : public CustomizationItemSlot {};

// How one class of slot takes its items.
class SlotBehavior : public DependencyObject {
public:
    // On entering the room.
    virtual Ref<Node> FillSlot(const EnvironmentItem& startItem) { return Put(startItem.Id); }
    // For the upgrade window.
    virtual Ref<Node> ChangeItem(const EnvironmentItem& item) { return Put(item.Id); }
    virtual void BuyFromSlot(bool /*hide*/) {}

    Ref<EnviromentSlot> Slot;
    Dependency<Spawner::ObjectSpawner> ObjectSpawner{this};

protected:
    Ref<Node> Put(std::string_view id);
};

class UpgradeSlotBehavior : public SlotBehavior {
public:
    // With `hide`, closes the buy panel.
    void BuyFromSlot(bool hide) override;

    Dependency<Ui::UiController> UiController{this};
};

class CustomizationSlotBehavior : public SlotBehavior {};

class DerivedSlotBehavior : public SlotBehavior {
public:
    Ref<Node> FillSlot(const EnvironmentItem& startItem) override { return Put(startItem.DerivedId); }
    Ref<Node> ChangeItem(const EnvironmentItem&) override { return nullptr; }
};

class SlotBehaviorFactory {
public:
    // It serves that slot until the next lookup.
    SlotBehavior& GetBehavior(Ref<EnviromentSlot> slot);

private:
    UpgradeSlotBehavior _upgrade;
    CustomizationSlotBehavior _customization;
    DerivedSlotBehavior _derived;
};

}
