/*
 * Ties together lamp taps, the Fatigue state, the pet's animator and the current room. An accepted
 * tap sets _click, which turns away further taps until the pet's answering animation is left and
 * its handler clears the flag. Sleeping and InBed are separate: a pet can be awake and still in
 * bed, and several branches depend on that. Each room change looks the pet up again and decides
 * which sleeping window is shown.
 */
#include "rooms/bedroom/SleepingController.h"

#include "core/EnvironmentStateController.h"
#include "core/config/ConfigProvider.h"
#include "core/config/ParametrConfig.h"
#include "core/state/GameStateProvider.h"
#include "presentation/pet/CharacterAnimationController.h"
#include "presentation/pet/FingerFollowController.h"
#include "promo/crosspromo/PopupManager.h"
#include "rooms/bedroom/DayNightShaderController.h"
#include "rooms/house/RoomObjects.h"
#include "ui/UiController.h"

namespace Tofkin::Sleeping {

namespace {

constexpr char Sleep[] = "Sleep";

// Empties the reference before hiding the window, so a repeated call finds null and does nothing.
void Hide(Ref<Window>& window) {
    if (const auto shown = std::exchange(window, nullptr))
        shown->Hide();
}

}

void SleepingController::Describe(Fields<SleepingController>& fields) {
    fields.Add("_prefabSleepingFX", &SleepingController::_prefabSleepingFX).Required();
    fields.Add("_prefabBedroomSleepingFx", &SleepingController::_prefabBedroomSleepingFx).Required();
}

void SleepingController::Init() {
    EnvironmentStateController->ChangeEnviroment.Add(this, &SleepingController::OnChangeEnviroment);
    GameStateProvider->Fatigue().OnMaxValue.Add(this, &SleepingController::OnFatigueMax);
    GameStateProvider->Fatigue().Awoke.Add(this, &SleepingController::OnAwoke);
}

// Brings a new lamp in line with the present state: lit unless the pet sleeps. The lamp must be
// stored before SetFxLight, which works on _lamp. The room's colours aren't touched here.
void SleepingController::SetBedroomLamp(Ref<Environment::BedroomLamp> lamp) {
    _lamp = lamp;
    _lamp->LampClick.Add(this, &SleepingController::LampOnClick);
    SetFxLight(!GameStateProvider->Sleeping());
}

void SleepingController::LampOnClick() {
    // A pet that the upgrade window has hidden would never answer.
    if (_click || !_pet || !_pet->IsActiveAndEnabled())
        return;
    PlaySound(Sound::SFX0042_Lamp);
    // GoSleep and GoAwake leave this set for the animation handlers to clear. The last branch, for
    // a pet awake in bed, starts no animation here and so clears it itself.
    _click = true;
    _lamp->Shake();
    if (!GameStateProvider->InBed())
        return GoSleep();
    if (GameStateProvider->Sleeping())
        return GoAwake();
    GameStateProvider->Fatigue().SetInBed(false);
    SwitchLight(true);
    _click = false;
}

// The light goes out whether or not the pet agrees. At a Fatigue of 80 it refuses, and
// OnRefusedToSleep puts the light back on; at 79 it goes to bed. Dragging stays blocked until the
// handler of either animation lifts it.
void SleepingController::GoSleep() {
    FingerFollowController->BlockDrag(true);
    SwitchLight(false);
    Character::Fatigue& fatigue = GameStateProvider->Fatigue();
    if (fatigue.Value >= SleepLimit) {
        _pet->Handler["Turn_on_light"] = true;
        return;
    }
    fatigue.SetSleeping(true);
    fatigue.SetInBed(true);
    _pet->Handler["start_sleep"] = true;
    _pet->Handler[Sleep] = true;
    CrossPromo::Program::PopupManager::ShowPopupPayedApp();
}

// The window goes and the light comes on before the pet has answered. If CritValue were 20, a
// Fatigue of 20 would make it refuse and 21 would wake it. On a refusal Sleeping stays true, which
// is how OnRefusedToWake knows that it has to bring back the dark and the window.
void SleepingController::GoAwake() {
    Hide(_bedroomSleepingFx);
    SwitchLight(true);
    Character::Fatigue& fatigue = GameStateProvider->Fatigue();
    if (fatigue.Value <= ConfigProviderProxy->ConfigProvider().ParametrHintConfig->FatigueHint.CritValue)
        _pet->Handler["Turn_off_light"] = true;
    else
        fatigue.SetSleeping(false);
}

// Ends the sleep without a tap, through the same call that GoAwake makes.
void SleepingController::OnFatigueMax() {
    GameStateProvider->Fatigue().SetSleeping(false);
}

void SleepingController::OnAwoke() {
    SoundExtensions::Stop(Sound::SFX0043_Sleep);
    // Either window may be the open one, depending on the room, so both are hidden.
    Hide(_sleepingFx);
    Hide(_bedroomSleepingFx);
    // Away from the bedroom InBed stays true for now: JoinTheChild checks it after its waits.
    if (EnvironmentStateController->CurrentState() != EnviromentEnum::Bedroom) {
        StartRoutine(JoinTheChild());
        return;
    }
    SwitchLight(true);
    GameStateProvider->Fatigue().SetInBed(false);
    if (_pet && _pet->IsActiveAndEnabled())
        _pet->Handler[Sleep] = false;
}

// Or the room would stay empty, with nothing to say where he is.
Routine SleepingController::JoinTheChild() {
    co_await Wait::Frame();
    co_await Wait::Until([this] { return !UiController->CurrentWindow(); });
    using enum EnviromentEnum;
    // Read after the waits, because by then the child may have changed rooms, or the pet may be
    // asleep again or out of bed.
    const EnviromentEnum room = EnvironmentStateController->CurrentState();
    if (!GameStateProvider->InBed() || GameStateProvider->Sleeping() ||
        (room != Playroom && room != Kitchen && room != Bathroom))
        co_return;
    // Everything that dresses and moves the pet looks for it as a room is entered.
    EnvironmentStateController->ChangeState(Empty);
    // On this second change OnChangeEnviroment finds the pet awake but still in bed, and clears
    // InBed.
    EnvironmentStateController->ChangeState(room);
}

void SleepingController::OnChangeEnviroment(EnviromentEnum room) {
    using enum EnviromentEnum;
    // Undoes the hiding done below for a sleeping pet, before the pet of the new room is looked
    // up. There may be none, so _pet can be null afterwards.
    if (_pet)
        _pet->GetNode().SetActive(true);
    _pet = Scenes::FindComponent<CharacterAnimationController>();
    if (room == Bedroom)
        return EnterBedroom();

    DayNightShaderController->SetTimeOfDayInstantly(true);
    // Lifts the block of GoSleep here as well, so that leaving the bedroom halfway doesn't depend
    // on an animation handler.
    FingerFollowController->IsDragBlocked = false;
    // These states return before InBed is looked at, so the detour through Empty in JoinTheChild
    // keeps it set until the real room is entered.
    if (room == Customroom || room == Grow || room == Empty)
        return Hide(_sleepingFx);
    if (GameStateProvider->Sleeping()) {
        if (_pet)
            _pet->GetNode().SetActive(false);
        ShowSleepingWindow(_sleepingFx, _prefabSleepingFX, false);
    } else if (GameStateProvider->InBed()) {
        // Walking out on a pet that is awake in bed gets it up.
        GameStateProvider->Fatigue().SetInBed(false);
        Hide(_sleepingFx);
    }
}

void SleepingController::EnterBedroom() {
    // A tap whose answer was cut short by leaving the room would otherwise lock the lamp.
    _click = false;
    Hide(_sleepingFx);
    if (!std::exchange(_animInited, true))
        AddAnimationHandlers();
    if (GameStateProvider->Sleeping()) {
        ShowBedroomWindow();
        // The pet was asleep before the child came in, so the room is dark from the start instead
        // of fading.
        DayNightShaderController->SetTimeOfDayInstantly(false);
        _pet->Handler[Sleep] = true;
    } else if (GameStateProvider->InBed()) {
        GameStateProvider->Fatigue().SetInBed(false);
    }
}

// Each of these animations answers a lamp tap, and leaving it makes the lamp usable again. The one
// for waking up needs nothing more, since OnAwoke deals with the windows, the light and the bed.
void SleepingController::AddAnimationHandlers() {
    auto& handler = _pet->Handler;
    handler.AddLeaveHandler("Body_anim.start_sleep", {this, &SleepingController::OnFellAsleep});
    handler.AddLeaveHandler("Body_anim.turn_on_light", {this, &SleepingController::OnRefusedToSleep});
    handler.AddLeaveHandler("Body_anim.turn_off_light", {this, &SleepingController::OnRefusedToWake});
    handler.AddLeaveHandler("Body_anim.wake_up", {this, [this] { _click = false; }});
}

void SleepingController::OnFellAsleep() {
    _click = false;
    FingerFollowController->IsDragBlocked = false;
    // The pet may have been woken while it was still falling asleep, and then the window must stay
    // away.
    if (GameStateProvider->Sleeping())
        ShowBedroomWindow();
}

// Only the light and the drag block need undoing: GoSleep returned before it changed Sleeping or
// InBed.
void SleepingController::OnRefusedToSleep() {
    _click = false;
    FingerFollowController->IsDragBlocked = false;
    PlaySound(Sound::SFX0042_Lamp);
    SwitchLight(true);
}

void SleepingController::OnRefusedToWake() {
    _click = false;
    // A potion may have woken him meanwhile, or the child has been away and comes back to a rested pet.
    if (!GameStateProvider->Sleeping())
        return;
    PlaySound(Sound::SFX0042_Lamp);
    ShowBedroomWindow();
    SwitchLight(false);
}

// Without a lamp the event is still raised, so listeners don't depend on one being present.
void SleepingController::SetFxLight(bool on) {
    if (_lamp)
        _lamp->SetFxLightActive(on);
    if (on)
        LightsOn.Raise();
}

void SleepingController::SwitchLight(bool on) {
    DayNightShaderController->SetTimeOfDay(on);
    SetFxLight(on);
}

void SleepingController::ShowBedroomWindow() {
    ShowSleepingWindow(_bedroomSleepingFx, _prefabBedroomSleepingFx, true);
}

void SleepingController::ShowSleepingWindow(Ref<Window>& window, const Template& prefab, bool putInHideList) {
    // The reference can outlive its window, so a closed one counts as none. One that is still open
    // is kept, and repeated calls don't stack windows.
    if (window && !window->IsClosed())
        return;
    ShowParams params = ShowParams::None();
    params.DownLayer = params.BlockVoiceListener = true;
    params.PutInHideList = putInHideList;
    window = UiController->ShowWindow<Window>(prefab, params);
}

}
