/*
 * Plays the opening lessons, from the first greeting to the meal, and the steps that close the
 * tutorial. A lesson typically opens its windows, lowers a need so that there is something to do,
 * and attaches Complete to the event that shows it was done. The order inside a Begin matters,
 * because a value published after the subscription could end the lesson at once. StartWaitTutor
 * takes the interface buttons away, later steps give back the ones they need, and
 * TuttorialFinishStep restores them all.
 */
#include "rooms/tutorial/EarlySteps.h"

#include "base/generic/RandomExtensions.h"
#include "core/EnvironmentStateController.h"
#include "core/GameController.h"
#include "core/config/ConfigProvider.h"
#include "core/levels/LevelsConfig.h"
#include "core/state/GameStateProvider.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Slider.h"
#include "rooms/kitchen/ConsumableFactory.h"
#include "rooms/kitchen/Eatable.h"
#include "rooms/kitchen/TableItem.h"
#include "ui/UiController.h"
#include "ui/hud/ExperienceSlider.h"
#include "ui/windows/EditNameController.h"

#include <algorithm>
#include <sstream>

using Config::TofkinConfig::GameTutorial::StepType;
using Tofkin::Eatable;
using Tofkin::UI::View::KitchenTable::TableItem;

namespace Tutorial {

namespace {

// All but the happiness button, which stays in sight.
void SetButtonsActive(const MainInterfaceTutorialView& view, bool active) {
    for (const Ref<Node>& button : {view.FatigueButton, view.HungerButton, view.PurityButton})
        button->SetActive(active);
    for (const Ref<Node>& button : view.OtherButtons)
        if (button)
            button->SetActive(active);
}

}

void StartTutor::Begin() {
    UiController->HideMainInterface();
    const Ref<Platform::Button> next = ShowSkipButton(Skip::Hidden)->ButtonNext;
    // ShowSkipButton switches this button off, so it is switched on after that call.
    next->GetNode().SetActive(true);
    next->onClick.Add(this, &StartTutor::Complete);
}

void StartWaitTutor::Begin() {
    SetButtonsActive(*TutorView, false);
    // These stay where they are and merely stop answering, unlike the ones hidden above.
    for (const Ref<Node>& button : {TutorView->HappinesButton, TutorView->BonusButton, TutorView->LevelButton})
        SetInteractable(*button, false);
    Keep(Timers::AtEndOfFrame({this, &StartWaitTutor::Complete}, 1));
}

void EditNameTutor::Begin() {
    Keep(EditNameController->ShowNameEditPanel()->Close.Add(this, &EditNameTutor::Complete));
}

void CharSwipeTutor::Begin() {
    ShowSkipButton(Skip::Offered);
    ShowTutorBuble();
    ShowTutorObject();
    MoveTutorObject(GetTutorObjPos(Character()->TopPos()), GetTutorObjPos(Character()->BotPos()), DoMoveTime);
    // Published before onStroked is subscribed, so that the handler is not run by this drop.
    GameStateProvider->HappinesSubject().OnNext(-81);

    // The ring is looked at when happiness changes and when the ring itself moves, whichever comes last.
    _stroked = false;
    const auto onStroked = [this] {
        // Both sources can fire again once the level is reached. Without the flag Complete would
        // be attached to the experience bar more than once.
        if (_stroked || !HasReachedLevel(*TutorView->HappinesButton))
            return;
        _stroked = true;
        HideTutorObject();
        // Being happy is not the end yet: the step waits for the bar's next signal.
        Keep(TutorView->Slider->ExpStapSubject.Add(this, &CharSwipeTutor::Complete));
    };
    Keep(GameStateProvider->HappinesSubject().Subscribe(this, onStroked).Until(TutorGameObject));
    Keep(TutorView->HappinesButton->GetComponentInChildren<Platform::Slider>()
             ->onValueChanged.Add(this, onStroked)
             .Until(TutorGameObject));
}

void GoToKitchenTutor::Begin() {
    UiController->ShowMainInterface();
    ShowSkipButton(Skip::Offered);
    ShowTutorBuble();
    ShowTutorObject();
    // Hidden since StartWaitTutor. GoToBathroomTutor later stops it from answering.
    TutorView->HungerButton->SetActive(true);
    GameStateProvider->HungerSubject().OnNext(-80);
    GameStateProvider->Experience().SetDebugValue(1);
    ShowObjectOnButton(TutorView->HungerButton->Position());
    CompleteOnRoomChange();
}

void FeedTutor::Begin() {
    ShowSkipButton(Skip::Offered);
    GameStateProvider->Experience().SetDebugValue(1);
    ShowTutorBuble(Config.StepType == StepType::Text ? 200 : 250);
    ShowTutorObject();

    std::vector<std::string> ids;
    std::istringstream list(Config.ItemsId);
    // Splits at commas and trims nothing: "3,7" gives two ids, while "3, 7" gives a second one
    // that starts with a space. The row has to name at least one id, since one is drawn at random
    // below.
    for (std::string id; std::getline(list, id, ',');)
        ids.push_back(id);
    const auto& catalogue = *ConfigProviderProxy->ConfigProvider().EatablesConfig;
    Subject<Tofkin::ConsumableItem>& channel = ConsumableFactory->GetSubject<Eatable>();
    // Food is saved as it comes: a lesson that was stopped dead left its portion behind, and only this one's stays.
    const auto& owned = GameStateProvider->GameState().ItemsParams.FoodParams.AvailableEat();
    for (const std::string& id : ids)
        while (std::ranges::count(owned, id, &Eatable::Id) > 0)
            channel.OnNext({catalogue.Get(id), Tofkin::ConsumeEnum::Remove});
    const auto food = catalogue.Get(Qel::Generic::Extensions::RandomElement(ids));
    channel.OnNext({food, Tofkin::ConsumeEnum::Add});
    // Subscribed after the portion is added, or serving it would already end the step. The next
    // message on the channel does.
    Keep(channel.Subscribe(this, &FeedTutor::Complete));

    const auto takeAway = [this, food] {
        // The step also ends when its scene does.
        if (!Tofkin::GameStateProvider::Loaded())
            return;
        GameStateProvider->GameState().ItemsParams.FoodParams.RemoveEat(food->Id);
    };
    // Tied to the run, so the portion is taken back whether the child ate or skipped.
    Keep(Subscription::Teardown({this, takeAway}));

    const auto pointFromPlate = [this] {
        const auto plates = Scenes::FindComponents<TableItem>();
        const auto plate = std::ranges::find_if(plates, [](const auto& each) { return !each->GroupId.empty(); });
        // With no filled plate the pointer stays at scale zero, and the animation below is still
        // set. The food's position is used as it is, while the face has to be brought from the
        // world to the screen.
        if (plate != plates.end())
            MoveTutorObject((*plate)->Eat->GetNode().Position(), GetTutorObjPos(Character()->FaceCenterPos()), 2);
        PlayAnimKey();
    };
    NextFrame({this, pointFromPlate});
}

// Played at the end of the chain and also straight after a skip, so it can't count on what earlier
// steps did and sets every button and need itself.
void TuttorialFinishStep::Begin() {
    UiController->ShowMainInterface();
    // Init looks at this flag and builds no tutorial once it is set.
    GameStateProvider->GameState().TuttorialComplete = true;
    GameController->InitAfterTutorComplete();
    Tofkin::StatSender::SendSimpleEvent(Tofkin::GameEvents::Tutorial_End);

    const MainInterfaceTutorialView& view = *TutorView;
    SetButtonsActive(view, true);
    for (const Ref<Node>& button : {view.FatigueButton, view.HappinesButton, view.HungerButton, view.PurityButton,
                                    view.LevelButton, view.BonusButton})
        SetInteractable(*button, true);

    const Tofkin::GameStateProvider& pet = *GameStateProvider;
    for (const Subject<float>* need : {&pet.HungerSubject(), &pet.FatigueSubject(), &pet.PuritySubject(),
                                       &pet.PurityFaceSubject(), &pet.HappinesSubject()})
        need->OnNext(100);
    EnvironmentStateController->ChangeState(Tofkin::EnviromentEnum::Playroom);
    Complete();
}

void GetLevelTutor::Begin() {
    const auto needed = static_cast<float>(ConfigProviderProxy->LevelConfig().Get(2).Experience);
    // The subject takes the amount to add, not the new total: with 50 needed and 1 in hand, 49 is
    // published.
    GameStateProvider->Experience().Subject.OnNext(needed - GameStateProvider->Experience().Value);
}

}
