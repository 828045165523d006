#pragma once

#include "base/di/Dependency.h"
#include "core/Enums.h"

namespace Tofkin::Ui {
class UiController;
}

namespace Tofkin {

class CharacterAnimationController;
class EnvironmentStateController;

// Keeps the pet quiet while a window that asks for it is open.
class CharacterSoundController : public SceneObject {
public:
    // Follows the pet of the room that is showing, if there is one.
    void SetCharacter();
    void SetMuteSounds(bool muted);

    Dependency<Tofkin::EnvironmentStateController> EnvironmentStateController{this};
    Dependency<Ui::UiController> UiController{this};

private:
    void Start() override;
    // The groups are muted for everyone, and would stay so in the next scene.
    void OnDisable() override { SetMuteSounds(false); }
    void OnChangeEnviroment(EnviromentEnum room);

    Ref<CharacterAnimationController> _character;
};

}
