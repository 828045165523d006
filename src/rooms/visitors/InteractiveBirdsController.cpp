/*
 * Paces the visits to a room. A room state with a configured pause starts a one-shot timer; when
 * it runs out, a visitor is chosen and sent in, or the pause begins again if the moment is
 * unsuitable. The visitor's EventCompleted then starts the next pause. Visitors are kept in
 * _events under their template's index until they raise Destroyed or the room is disabled. The
 * bedroom's version chooses by whether the pet sleeps, and remembers between disable and enable
 * whether a sleeper is to be found again.
 */
#include "rooms/visitors/InteractiveBirdsController.h"

#include "core/EnvironmentStateController.h"
#include "core/config/ConfigProvider.h"
#include "core/state/GameStateProvider.h"
#include "economy/chests/ChestAnimationController.h"
#include "economy/chests/ChestViews.h"
#include "rooms/bedroom/SleepingController.h"
#include "rooms/upgrades/LocUpgradeView.h"
#include "rooms/visitors/Birds.h"
#include "ui/UiController.h"

namespace Tofkin::InteractiveBird {

void InteractiveBirdsController::Describe(Fields<InteractiveBirdsController>& fields) {
    fields.Add("_eventPrefabs", &InteractiveBirdsController::_eventPrefabs);
    fields.Check(&InteractiveBirdsController::CheckTemplates);
}

void InteractiveBirdsController::CheckTemplates() const {
    for (const Template& prefab : _eventPrefabs) {
        if (!prefab)
            throw std::invalid_argument("Component must be IBirdActionable and not null");
        if (!prefab.Prototype().GetComponent<IBirdActionable>())
            throw std::invalid_argument(fmt::format("{} must be IBirdActionable", prefab.Prototype().Name()));
    }
}

// A room is enabled before its change is announced, so this hears its own room's.
void InteractiveBirdsController::OnEnable() {
    _whileShown = Subscription::Group();
    _whileShown.Add(
        EnvironmentStateController->ChangeEnviroment.Add(this, &InteractiveBirdsController::OnEnvironmentStateChanged));
    _whileShown.Add(UiController->OnBlockAnimationSoundsChanged.Add(this, &InteractiveBirdsController::MuteSounds));
}

void InteractiveBirdsController::OnDisable() {
    _whileShown.Dispose();
    _timer.Dispose();
    // DestroyBirdEvent takes the entry out of the map, so the loop asks for begin() afresh instead
    // of keeping an iterator.
    while (!_events.empty())
        DestroyBirdEvent(_events.begin()->first);
}

void InteractiveBirdsController::OnEnvironmentStateChanged(EnviromentEnum state) {
    // A state without a row changes nothing: a timer that is already running goes on with the old
    // pause.
    for (const auto& row : ConfigProviderProxy->ConfigProvider().InteractiveBirdConfig->Pauses)
        if (row.RoomState == state) {
            _eventPause = row.Pause;
            return LaunchTimer();
        }
}

void InteractiveBirdsController::LaunchTimer() {
    // At most one pause is pending; a new state or a completed visit starts the count over.
    _timer.Dispose();
    _timer = Timers::After(static_cast<float>(_eventPause), {this, &InteractiveBirdsController::BirdEvent});
}

void InteractiveBirdsController::BirdEvent() {
    // With no templates the timer is not set again, so the cycle rests until the next state
    // change.
    if (_eventPrefabs.empty())
        Log::Warning("There are no interactive bird events on the list");
    else if (CanCallEvent())
        CallEvent(ChooseEvent());
    else
        LaunchTimer();
}

bool InteractiveBirdsController::CanCallEvent() const {
    // No room but the playroom can be active while there is a chest.
    const auto chest = Scenes::FindComponent<Chests::ChestAnimationController>();
    if ((chest && chest->IsAppearing()) || Scenes::FindComponent<Chests::SelectChestView>() ||
        Scenes::FindComponent<Chests::TimeChestView>())
        return false;
    return GameStateProvider->GameState().TuttorialComplete &&
           !Scenes::FindComponent<UI::View::LocUpgradeView>(Inactive::Include);
}

int InteractiveBirdsController::ChooseEvent() {
    // With three templates, a first choice of 2 is followed by 0, 1 and 2 again. BirdEvent has
    // already ruled out an empty list, which would make the divisor zero.
    _event = _event ? (*_event + 1) % EventsCount() : Platform::Random::Shared().Range(0, EventsCount());
    return *_event;
}

void InteractiveBirdsController::CallEvent(int index) {
    // A visitor who is still there is not created twice; it just gets SetAction again.
    if (!_events.contains(index)) {
        const auto event = _eventPrefabs.at(index).Instantiate<IBirdActionable>(GetNode());
        _events[index] = event;
        event->EventCompleted.Add(this, &InteractiveBirdsController::LaunchTimer);
        event->Destroyed.Add(this, [this, index] {
            DestroyBirdEvent(index);
            // DestroyBirdEvent has unmuted the shared groups, so the current setting is applied
            // again to the visitors who remain.
            MuteSounds(UiController->IsAnimationSoundsBlocked());
        });
        event->Init(*ConfigProviderProxy->ConfigProvider().InteractiveBirdConfig);
        event->MuteSounds(UiController->IsAnimationSoundsBlocked());
    }
    _events[index]->SetAction();
}

void InteractiveBirdsController::MuteSounds(bool isMuted) {
    for (const auto& [index, event] : _events)
        event->MuteSounds(isMuted);
}

void InteractiveBirdsController::DestroyBirdEvent(int index) {
    // The index must be a key of _events. The entry leaves the map first, so nothing finds a
    // visitor who is being torn down.
    if (const Ref<IBirdActionable> event = _events.extract(index).mapped()) {
        // Its voices end with it. The groups are everyone's, and must not stay muted.
        event->MuteSounds(false);
        // Unhooked before the node is destroyed, so that its end can't start a pause or lead back
        // here.
        event->EventCompleted.RemoveAll(this);
        event->Destroyed.RemoveAll(this);
        event.As<Component>()->GetNode().Destroy();
    }
}

void BedroomBirdsController::OnEnable() {
    // Must come first: it replaces _whileShown with a new group, and handlers added earlier would
    // be lost.
    InteractiveBirdsController::OnEnable();
    _whileShown.Add(GameStateProvider->Fatigue().Awoke.Add(this, &BedroomBirdsController::OnLampClicked));
    _whileShown.Add(SleepingController->LightsOn.Add(this, &BedroomBirdsController::OnLampClicked));
    if (!_isSleepingBirdSleep)
        return;
    CallEvent(StillAsleep);
    // If the pet woke while the room was disabled, no event will come for it now, so the sleeper
    // gets its cue at once.
    if (!GameStateProvider->Sleeping())
        OnLampClicked();
}

void BedroomBirdsController::OnDisable() {
    // Afterwards the flag is true if the pet sleeps and no bird was sent off, whether or not one
    // had come. The exchange runs in either case, so _isBirdRun starts false next time.
    InteractiveBirdsController::OnDisable();
    // The state may have gone already when the scene ends.
    _isSleepingBirdSleep =
        !std::exchange(_isBirdRun, false) && Tofkin::GameStateProvider::Loaded() && GameStateProvider->Sleeping();
}

int BedroomBirdsController::ChooseEvent() {
    _isBirdRun = false;
    // The sleeper found on coming back is chosen again while it is there, so that a second one
    // doesn't join it.
    if (_events.contains(StillAsleep))
        return StillAsleep;
    return GameStateProvider->Sleeping() ? ForAsleep : ForAwake;
}

void BedroomBirdsController::OnLampClicked() {
    for (const int sleeper : {ForAsleep, StillAsleep})
        if (_events.contains(sleeper)) {
            _events[sleeper]->SetEvent();
            _isBirdRun = true;
            return;
        }
}

}
