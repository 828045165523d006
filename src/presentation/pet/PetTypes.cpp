/*
 * Registers the pet's and the wardrobe's types with the platform, in two batches. No object is
 * created here: the lists name types alone, and the includes supply their definitions.
 */
#include "presentation/pet/PetTypes.h"

#include "presentation/pet/BodySwipeAnimationController.h"
#include "presentation/pet/CharacterAnimationController.h"
#include "presentation/pet/CharacterSoundController.h"
#include "presentation/pet/Dangle.h"
#include "presentation/pet/DirtyController.h"
#include "presentation/pet/FingerFollowController.h"
#include "presentation/wardrobe/AnimCloner.h"
#include "presentation/wardrobe/CustomizationItemSelector.h"
#include "presentation/wardrobe/CustomizationWindow.h"

namespace Tofkin {

// The using directive ends with this function, so names from Customization don't spill into the
// rest of Tofkin.
void RegisterPetTypes() {
    using namespace Customization;
    Platform::RegisterTypes<CategoryButton, CustomizationButton, CustomizationWindow>();
    Platform::RegisterTypes<AnimCloner, CustomizationItemSelector, BodyPartAnimation, BodySwipeAnimationController,
                            CharacterAnimationController, CharacterSoundController, ContinueAnimation, Dangle,
                            DirtyBody, DirtyController, DirtyHead, FingerFollowController, FingerFollowHandler,
                            PetAnimationController>();
}

}
