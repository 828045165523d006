/*
 * Turns a tap on an object into a change of room, a window and calls to listeners. OnPointerClick
 * turns away blocked taps, then the virtual OnClick does the work. SleepNavigationObject puts its
 * own condition in front of that and leaves the rest to the base.
 */
#include "rooms/house/NavigationObject.h"

#include "core/EnvironmentStateController.h"
#include "core/state/GameStateProvider.h"
#include "platform/physics/Collider.h"
#include "presentation/sound/SoundExtensions.h"
#include "rooms/upgrades/NewGradeEffectHandler.h"
#include "ui/UiController.h"

namespace Tofkin::Environment {

void NavigationObject::Describe(Fields<NavigationObject>& fields) {
    fields.Add("_playOnClick", &NavigationObject::_playOnClick);
    fields.Add("_windowToShow", &NavigationObject::_windowToShow);
    fields.Add("_transitionState", &NavigationObject::_transitionState);
    fields.Add("_tutorActive", &NavigationObject::_tutorActive);
}

void NavigationObject::OnPointerClick(const Platform::PointerEvent&) {
    if (!BlockClick && !NewGradeEffectHandler->GradeInProcess())
        OnClick();
}

// Makes the object tappable again after a drag, in case its collider was switched off meanwhile.
void NavigationObject::OnEndDrag(const Platform::PointerEvent&) {
    if (const auto collider = GetComponent<Platform::Collider>())
        collider->SetEnabled(true);
}

void NavigationObject::OnClick() {
    SoundExtensions::Play(_playOnClick);
    // The sound has already played, so a tap refused because of the tutorial is still heard.
    if (!_tutorActive && !GameStateProvider->GameState().TuttorialComplete)
        return;
    EnvironmentStateController->ChangeState(_transitionState);
    // The window's own parameters are read from the prefab, before there is an instance.
    if (_windowToShow)
        WndowShow.Raise(
            UiController->ShowWindow(_windowToShow, _windowToShow.Prototype().GetComponent<Window>()->OwnShowParams()));
    _listeners.Raise();
}

void SleepNavigationObject::Describe(Fields<SleepNavigationObject>& fields) {
    fields.Base<NavigationObject>();
    fields.Add("_worksWhileSleeping", &SleepNavigationObject::_worksWhileSleeping);
}

void SleepNavigationObject::OnEnable() {
    // The tutorial blocks these and leaves them so.
    if (GameStateProvider->GameState().TuttorialComplete)
        BlockClick = false;
}

// Goes by InBed, not Sleeping, so a pet lying awake counts as in bed. A refused tap makes no
// sound.
void SleepNavigationObject::OnClick() {
    if (GameStateProvider->InBed() == _worksWhileSleeping)
        NavigationObject::OnClick();
}

}
