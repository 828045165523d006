#pragma once

#include "base/di/Dependency.h"

namespace Tofkin {
class EnvironmentStateController;
class GameStateProvider;
}
namespace Tofkin::Environment {
class NavigationObject;
}

namespace Tutorial {

class TutorialStep;

// Leads a new player once through the pet's day. It keeps no place: after a restart it begins again.
class GameTutorialController : public SceneObject {
public:
    static void Describe(Fields<GameTutorialController>& fields);

    // Before the first room is entered. Does nothing once the tutorial is complete.
    void Init();

    Dependency<Tofkin::EnvironmentStateController> EnvironmentStateController{this};
    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};

private:
    void EnvironmentStateControllerOnChangeEnviroment();
    void OnSkip();

    // The first is the skip window.
    std::vector<Template> _butonsList;
    Template _buble;
    Template _tutorObj;

    std::vector<std::shared_ptr<TutorialStep>> _steps;
    std::shared_ptr<TutorialStep> _finish;
    Subscription _tutor;
    std::vector<Ref<Tofkin::Environment::NavigationObject>> _navigationObjects;
};

void RegisterTutorialTypes();

}
