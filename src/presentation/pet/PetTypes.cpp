#include "presentation/pet/PetTypes.h"

#include "presentation/pet/BodyAnimationController.h"
#include "presentation/pet/CharacterAnimationController.h"
#include "presentation/pet/Dangle.h"
#include "presentation/pet/DirtyController.h"
#include "presentation/pet/FingerFollowController.h"

namespace Tofkin {

void RegisterPetTypes() {
    Platform::RegisterTypes<BodyPartAnimation, CharacterAnimationController, ContinueAnimation, Dangle, DirtyBody,
                            DirtyController, DirtyHead, FingerFollowController, FingerFollowHandler,
                            PetAnimationController>();
}

}
