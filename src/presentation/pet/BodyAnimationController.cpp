/*
 * Turns taps on the pet into animator flags, and counts the runs of taps that start a longer
 * animation. A tapped part first lets the ContinueAnimation on its node count the tap, then
 * records itself as PrevClick and sets its next flag. Taps is shared by all parts, so a tap on
 * another part breaks a run, and Block stops them all while the long animation plays.
 */
#include "presentation/pet/BodyAnimationController.h"

#include "platform/physics/Collider.h"
#include "presentation/pet/CharacterAnimationController.h"

namespace Tofkin {

void BodyAnimationController::Start() {
    Global<Taps>() = {};
    BaseController = GetComponentInParent<Qel::Animation::BaseAnimationController>();
}

void BodyPartAnimation::Describe(Fields<BodyPartAnimation>& fields) {
    fields.Add("_activation", &BodyPartAnimation::_activation);
    fields.Add("_invert", &BodyPartAnimation::_invert);
    fields.Add("_params", &BodyPartAnimation::_params);
}

void BodyPartAnimation::Start() {
    BodyAnimationController::Start();
    _collider = GetComponent<Platform::Collider>();
    if (_params.empty())
        Log::Error("The body part {} needs a flag in _params", GetNode().Path());
}

void BodyPartAnimation::Update() {
    if (!_activation.empty())
        _collider->SetEnabled(BaseController->Handler[_activation] != _invert);
}

void BodyPartAnimation::OnPointerClick(const Platform::PointerEvent&) {
    if (Global<Taps>().Block || _params.empty())
        return;
    // This must come before PrevClick changes below: CheckContinue compares it with this part to
    // tell whether the run goes on.
    if (const auto continuation = GetComponent<ContinueAnimation>())
        continuation->CheckContinue(*this);
    Global<Taps>().PrevClick = this;

    BaseController->Handler[_params.front()] = true;
    // The flag just used goes to the back, so A, B, C becomes B, C, A.
    std::ranges::rotate(_params, _params.begin() + 1);
    if (const auto* pet = dynamic_cast<CharacterAnimationController*>(BaseController.Get()))
        pet->RaiseBodyPartClick();
}

void ContinueAnimation::Describe(Fields<ContinueAnimation>& fields) {
    fields.Add("_tapCount", &ContinueAnimation::_tapCount);
    fields.Add("_continueTrigger", &ContinueAnimation::_continueTrigger);
    fields.Add("_continueStateName", &ContinueAnimation::_continueStateName);
    fields.Add("_continueStateTrigger", &ContinueAnimation::_continueStateTrigger);
}

void ContinueAnimation::CheckContinue(const BodyAnimationController& tapped) {
    Taps& taps = Global<Taps>();
    if (taps.Block)
        return;
    // With a _tapCount of 3 and another part tapped before, four taps on one part count 0, 1, 2,
    // 3, and the fourth starts the animation.
    _currentTapCount = taps.PrevClick.Get() == &tapped ? _currentTapCount + 1 : 0;
    taps.PrevClick = this;
    if (_currentTapCount != _tapCount)
        return;

    _currentTapCount = 0;
    auto& handler = BaseController->Handler;
    handler[_continueTrigger] = true;
    // Added once, at the first completed run. A second pair would call SetPlaying twice for one
    // change of state.
    if (!std::exchange(_hasHandlers, true)) {
        handler.AddEnterHandler(_continueStateName, {this, [this] { SetPlaying(true); }});
        handler.AddLeaveHandler(_continueStateName, {this, [this] { SetPlaying(false); }});
    }
}

void ContinueAnimation::SetPlaying(bool playing) {
    BaseController->Handler[_continueStateTrigger] = playing;
    // The start flag is dropped on entry, so that it isn't still on when the state ends.
    if (playing)
        BaseController->Handler[_continueTrigger] = false;
    Global<Taps>().Block = playing;
}

}
