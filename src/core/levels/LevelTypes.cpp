#include "core/levels/LevelTypes.h"

#include "core/levels/LevelController.h"
#include "presentation/pet/AgeController.h"
#include "ui/windows/EditNameController.h"

namespace Tofkin {

void RegisterLevelTypes() {
    Platform::RegisterTypes<LevelController, AgeController, EditNameController, PetNameLabel>();
}

}
