#include "rooms/house/HouseTypes.h"

#include "rooms/ObjectSpawner.h"
#include "rooms/house/EnvironmentStateCameraController.h"
#include "rooms/house/NavigationObject.h"
#include "rooms/house/Playroom.h"
#include "rooms/house/RoomObjects.h"
#include "rooms/upgrades/EnviromentUpgradeController.h"
#include "rooms/upgrades/NewGradeEffectHandler.h"

namespace Tofkin {

void RegisterHouseTypes() {
    using namespace Environment;
    using namespace Upgrades;
    Platform::RegisterTypes<Spawner::ObjectSpawner, Spawner::SerializableObject, Spawner::ClothesObject>();
    Platform::RegisterTypes<EnvironmentStateCameraController, NavigationObject, SleepNavigationObject, InteractiveObject, BedroomLamp, PlayroomConsole, Environment::Album, Enviroment::CleanEffect>();
    Platform::RegisterTypes<EnviromentUpgradeController, UpgradableItemSlot, CustomizationItemSlot, DerivedUpgSlot, DerivedCstSlot, NewGradeEffectHandler, UpgradeEffect, UpgradeFader>();
}

}
