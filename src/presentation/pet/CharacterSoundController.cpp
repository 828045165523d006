/*
 * Passes the window controller's wish for silence on to the pet of the showing room, and carries
 * it over when the room changes.
 */
#include "presentation/pet/CharacterSoundController.h"

#include "core/EnvironmentStateController.h"
#include "presentation/pet/CharacterAnimationController.h"
#include "ui/UiController.h"

namespace Tofkin {

void CharacterSoundController::Start() {
    EnvironmentStateController->ChangeEnviroment.Add(this, &CharacterSoundController::OnChangeEnviroment);
    UiController->OnBlockAnimationSoundsChanged.Add(this, &CharacterSoundController::SetMuteSounds);
    SetCharacter();
}

void CharacterSoundController::SetCharacter() {
    _character = Scenes::FindComponent<CharacterAnimationController>();
    // A block that began before this pet was found sends no new signal, so it is asked for here.
    if (UiController->IsAnimationSoundsBlocked())
        SetMuteSounds(true);
}

void CharacterSoundController::SetMuteSounds(bool muted) {
    if (_character)
        _character->MuteSounds(muted);
}

void CharacterSoundController::OnChangeEnviroment(EnviromentEnum) {
    // This must come first, while _character is still the old room's pet.
    SetMuteSounds(false);
    SetCharacter();
}

}
