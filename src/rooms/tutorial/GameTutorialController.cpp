/*
 * Builds the list of steps, joins their streams into one and plays it. Each step begins when the
 * one before it completes, and a value sent by any of them means that the child has skipped, which
 * leads to OnSkip. The controller owns the steps, whose streams hold bare pointers to them, so the
 * list has to live as long as the chain does.
 */
#include "rooms/tutorial/GameTutorialController.h"

#include "core/EnvironmentStateController.h"
#include "core/state/GameStateProvider.h"
#include "rooms/house/NavigationObject.h"
#include "rooms/tutorial/CareSteps.h"
#include "rooms/tutorial/EarlySteps.h"

namespace Tutorial {

void GameTutorialController::Describe(Fields<GameTutorialController>& fields) {
    fields.Add("_butonsList", &GameTutorialController::_butonsList).Required();
    fields.Add("_buble", &GameTutorialController::_buble).Required();
    fields.Add("_tutorObj", &GameTutorialController::_tutorObj).Required();
}

void GameTutorialController::Init() {
    if (GameStateProvider->GameState().TuttorialComplete)
        return;
    EnvironmentStateController->ChangeEnviroment.Add(
        this, &GameTutorialController::EnvironmentStateControllerOnChangeEnviroment);

    using std::make_shared;
    // The list must have an entry: at throws on an empty one.
    const TutorialWindows windows{_butonsList.at(0), _buble, _tutorObj};
    // Kept apart as well as in the list, because OnSkip plays it out of turn.
    _finish = make_shared<TuttorialFinishStep>();
    _steps = {
        make_shared<StartWaitTutor>(),
        make_shared<EditNameTutor>(windows, 17),
        make_shared<CharSwipeTutor>(windows, 3),
        make_shared<GoToKitchenTutor>(windows, 4),
        make_shared<FeedTutor>(windows, 5),
        make_shared<GoToBathroomTutor>(windows, 6),
        make_shared<GoToWashBasinTutor>(windows, 7),
        make_shared<CleanerTutor>(windows, 8),
        make_shared<BrushTutor>(windows, 9),
        make_shared<FromWashBasinToBathroomTutor>(windows, 10),
        make_shared<GoToBathHubTutor>(windows, 11),
        make_shared<SoapTutor>(windows, 12),
        make_shared<ShowerTutor>(windows, 13),
        make_shared<GoToBedroomTutor>(windows, 14),
        make_shared<ClickToLampTutor>(windows, 15),
        _finish,
        make_shared<GetLevelTutor>(),
    };
    std::vector<Platform::Stream> chain;
    for (const auto& step : _steps)
        chain.push_back(step->PlayTutorialStep());
    _tutor = Platform::Stream::Concat(std::move(chain)).Subscribe({this, &GameTutorialController::OnSkip});
}

void GameTutorialController::EnvironmentStateControllerOnChangeEnviroment() {
    // Once is enough: the objects are collected at the first room change and kept for OnSkip.
    EnvironmentStateController->ChangeEnviroment.RemoveAll(this);
    _navigationObjects = Scenes::FindComponents<Tofkin::Environment::NavigationObject>();
}

void GameTutorialController::OnSkip() {
    // Ends the running step first, with its windows and listeners, so that the room change made by
    // the finishing step can't complete it.
    _tutor.Dispose();
    _finish->PlayTutorialStep().Subscribe({});
    for (const auto& object : _navigationObjects)
        if (object)
            object->SetEnabled(true);
    // Takes back the experience that the lessons gave out.
    GameStateProvider->Experience().SetDebugValue(0);
}

void RegisterTutorialTypes() {
    Platform::RegisterTypes<GameTutorialController, GameTutorialView, TutorBubleView, TutorialInfoViewHandler,
                            MainInterfaceTutorialView, CharacterTutorial>();
}

}
