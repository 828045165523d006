/*
 * Carries out the visible and audible answers of room objects to a tap. InteractiveObject does
 * everything itself, while the lamp hands itself to SleepingController, which listens for its taps
 * and calls back to shake it or switch its light.
 */
#include "rooms/house/RoomObjects.h"

#include "platform/animation/Animator.h"
#include "rooms/bedroom/SleepingController.h"

namespace Tofkin::Environment {

void InteractiveObject::Describe(Fields<InteractiveObject>& fields) {
    fields.Add("_animatorKey", &InteractiveObject::_animatorKey).Required();
    fields.Add("_fxAnimator", &InteractiveObject::_fxAnimator).Required();
    fields.Add("_sfx", &InteractiveObject::_sfx);
}

void InteractiveObject::OnPointerClick(const Platform::PointerEvent&) {
    PlaySound(_sfx);
    _fxAnimator->SetTrigger(_animatorKey);
    // A tap that the animator can't use now must not play later.
    Timers::AtEndOfFrame({this, [this] { _fxAnimator->ResetTrigger(_animatorKey); }});
}

void BedroomLamp::Describe(Fields<BedroomLamp>& fields) {
    fields.Add("_fxLightOn", &BedroomLamp::_fxLightOn);
    fields.Add("_animator", &BedroomLamp::_animator);
}

void BedroomLamp::Awake() {
    // SetBedroomLamp calls SetFxLightActive right away, so _fxLightOn must be filled in by now.
    SleepingController->SetBedroomLamp(this);
}

void BedroomLamp::SetFxLightActive(bool active) {
    if (_fxLightOn)
        _fxLightOn->SetActive(active);
    else
        Log::Error("[BedroomLamp] Fx_Light_On is null.");
}

// The animator is optional: a lamp without one just doesn't move.
void BedroomLamp::Shake() {
    if (_animator)
        _animator->SetTrigger(TriggerShake);
}

}

void Tofkin::Enviroment::CleanEffect::Describe(Fields<CleanEffect>& fields) {
    fields.Add("_cleanFx", &CleanEffect::_cleanFx).Required();
}
