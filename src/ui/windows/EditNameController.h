#pragma once

#include "ui/windows/Window.h"

namespace Tofkin::Ui {
class UiController;
}

namespace Tofkin {

class GameStateProvider;

// Lets the child give the pet a name of up to ten characters.
class EditNameController : public SceneObject {
public:
    // The window closes when the editing ends. An empty field keeps the old name.
    Ref<StandartWindow> ShowNameEditPanel();

    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};
    Dependency<Tofkin::PrefabProviderProxy> PrefabProviderProxy{this};
    Dependency<Ui::UiController> UiController{this};
};

// Writes the pet's name into the text on its node.
class PetNameLabel : public SceneObject {
public:
    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};

private:
    void OnEnable() override;
};

}
