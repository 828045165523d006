/*
 * Registers the classes of the rooms with the platform, grouped by subject: spawned objects, room
 * objects, upgrades, windows and views, and birds. There is no other logic and no state; a new
 * class of these rooms is added to the group it belongs to, along with the include of its header.
 */
#include "rooms/house/HouseTypes.h"

#include "presentation/pet/AgeSlot.h"
#include "presentation/wardrobe/ExperienceBonusView.h"
#include "rooms/ObjectSpawner.h"
#include "rooms/house/EnvironmentStateCameraController.h"
#include "rooms/house/NavigationObject.h"
#include "rooms/house/Playroom.h"
#include "rooms/house/RoomObjects.h"
#include "rooms/upgrades/EnviromentUpgradeController.h"
#include "rooms/upgrades/LocUpgradeView.h"
#include "rooms/upgrades/NewGradeEffectHandler.h"
#include "rooms/upgrades/TimeUpgradeController.h"
#include "rooms/upgrades/UpgradePopupController.h"
#include "rooms/upgrades/UpgradeViews.h"
#include "rooms/viewers/NewItemsView.h"
#include "rooms/visitors/Birds.h"
#include "rooms/visitors/InteractiveBirdsController.h"

namespace Tofkin {

// Each using directive counts from its own line to the end of the function, so the later calls see
// more namespaces than the earlier ones. A short name that two of them declare would be ambiguous
// and needs its prefix.
void RegisterHouseTypes() {
    using namespace Environment;
    using namespace Upgrades;
    Platform::RegisterTypes<Spawner::ObjectSpawner, Spawner::SerializableObject, Spawner::ClothesObject>();
    // Environment and Enviroment are two different namespaces. CleanEffect is in the second, which
    // has no using directive here.
    Platform::RegisterTypes<EnvironmentStateCameraController, NavigationObject, SleepNavigationObject,
                            InteractiveObject, BedroomLamp, PlayroomConsole, Environment::Album,
                            Enviroment::CleanEffect, AgeSlot>();
    Platform::RegisterTypes<EnviromentUpgradeController, UpgradableItemSlot, CustomizationItemSlot, DerivedUpgSlot,
                            DerivedCstSlot, NewGradeEffectHandler, UpgradeEffect, UpgradeFader,
                            TimeUpgradeController>();

    using namespace UI::View;
    // The prefixed names in this list lie in namespaces of their own, outside UI::View itself.
    Platform::RegisterTypes<LocUpgradeView, UpgradeViewButton, NewItemView, BuyButtonView, BonusView, LockButtonView,
                            BuyUpgradePanelView, HaveGradeYetView, EnviromentUpgradeView, EnviromentPopupView,
                            Controllers::Ui::UpgradePopupController, ExperienceBonusView,
                            UI::View::NewItems::NewItemsView, UI::View::NewItems::NewItemsCategoryView>();

    using namespace InteractiveBird;
    Platform::RegisterTypes<InteractiveBirdsController, BedroomBirdsController, BathroomBird, PlayroomBirdTop,
                            PlayroomBirdAcross, DragonFly, PlayroomAcrossEventController, BedroomTiredBird,
                            BedroomToastyBird>();
}

}
