/*
 * Registers the components of the level feature with the platform: the level and pet controllers,
 * the map's views and the reward window's views.
 */
#include "core/levels/LevelTypes.h"

#include "core/levels/GetLevelView.h"
#include "core/levels/GettingLevelController.h"
#include "core/levels/LevelController.h"
#include "core/levels/MapView.h"
#include "presentation/pet/AgeController.h"
#include "ui/windows/EditNameController.h"

namespace Tofkin {

// MapController is not in these lists; it is a DependencyObject, not a component.
void RegisterLevelTypes() {
    using namespace UI::View;
    Platform::RegisterTypes<LevelController, GettingLevelController, AgeController, EditNameController, PetNameLabel>();
    Platform::RegisterTypes<MapView, MapButtonView, MapInfoView, MapOptionView>();
    Platform::RegisterTypes<GetLevelView, LevelRewardItemView, LevelRewardItemViewCustom,
                            LevelRewardItemViewLocalized>();
}

}
