#pragma once

#include "base/di/Dependency.h"
#include "core/Enums.h"
#include "core/needs/Parametr.h"

namespace Tofkin {
class ConfigProviderProxy;
}

namespace Tofkin::Character::Actions {

// Turns game events into changes of the needs, by the action rows of the configuration. Features only name the event:
//     ActionsHandler->Subject.OnNext(ActionEnum::ChestUnpack);
class ActionsHandler : public DependencyObject {
public:
    void RegisterParametr(Ref<Parametr> parametr) { _parametrs.push_back(parametr); }
    // Events pushed before this are lost.
    void Start();
    // Forgets the parameters and every subscriber, before the game scene loads again.
    void Reset();

    Platform::Subject<ActionEnum> Subject;
    Dependency<Tofkin::ConfigProviderProxy> ConfigProviderProxy{this};

private:
    void OnNext(ActionEnum action);

    std::vector<Ref<Parametr>> _parametrs;
};

// Lets content raise an action from a button or an animation: it has a command for each, such as ".BearSwipe".
class ActionEventMono : public SceneObject {
public:
    static void Describe(Fields<ActionEventMono>& fields);

    void SendActionEvent(ActionEnum action) { ActionsHandler->Subject.OnNext(action); }

    Dependency<Actions::ActionsHandler> ActionsHandler{this};
};

}

namespace Tofkin {
using Character::Actions::ActionsHandler;
}
