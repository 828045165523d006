/*
 * Plays small effects on a node: an animator state, a fade, a move, and a transform copied from
 * another node. The animator effect goes through the controller's Handler: Play sets a flag, and
 * leaving the state clears it and runs the callbacks. A fade waits out its delay in a routine,
 * which then enables the component so that FixedUpdate does the steps. A move is handed whole to
 * the tween library.
 */
#include "presentation/animation/TweenEffects.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/Image.h"
#include "platform/tween/Tween.h"

namespace Qel::Wozzle::Animation {

void SingleActionAnimationController::Describe(Fields<SingleActionAnimationController>& fields) {
    fields.Base<BaseAnimationController>();
    fields.Command("Play", &SingleActionAnimationController::Play);
    fields.Command("Stop", &SingleActionAnimationController::Stop);
}

void SingleActionAnimationController::Init() {
    BaseAnimationController::Init();
    // The base class takes back only its events' handlers, so after a Reinitialize Stop is in the
    // list twice; the second call just sets the flag to false again.
    Handler.AddLeaveHandler(ActionState, {this, &SingleActionAnimationController::Stop});
}

void SingleActionAnimationController::Play() {
    OnAnimationStart();
    Handler["Action"] = true;
}

void SingleAnimationEffect::Start() {
    _anim = GetComponent<SingleActionAnimationController>();
    if (!_anim)
        Log::Error("На объекте {} забыли добавить SingleActionAnimationController", GetNode().Name());
}

void SingleAnimationEffect::Play(Action onAnimationEnd) {
    // Without a controller the callback is dropped and never runs.
    if (!_anim)
        return;
    // Added before the action starts, so its end can't be missed. Handlers run in the order added
    // and the controller's Init added Stop earlier, so the flag is already false when the callback
    // runs.
    _anim->Handler.AddLeaveHandler(SingleActionAnimationController::ActionState, std::move(onAnimationEnd));
    _anim->Play();
}

void TweenAlpha::Describe(Fields<TweenAlpha>& fields) {
    fields.Add("_toAlpha", &TweenAlpha::_toAlpha);
    fields.Add("_tweenTime", &TweenAlpha::_tweenTime);
    fields.Add("_tweenDelay", &TweenAlpha::_tweenDelay);
    fields.Command("Play", &TweenAlpha::Play);
    fields.Command("PlayReverse", &TweenAlpha::PlayReverse);
}

void TweenAlpha::Start() {
    SetEnabled(false);
    _image = GetComponent<Platform::Image>();
    // Each step of a fade writes this color with a new alpha, so a color that others give the
    // image later is overwritten by the next fade.
    _initialColor = _image->color;
}

Routine TweenAlpha::Fade(bool reverse) {
    co_await Wait::Seconds(_tweenDelay);
    if (reverse)
        _toAlpha = _initialColor.a;
    // Read after the delay: a reverse fade sets out from the alpha that the image has by then, a
    // forward one jumps to the first alpha.
    _fromAlpha = reverse ? _image->color.a : _initialColor.a;
    _time = 0;
    SetEnabled(true);
}

void TweenAlpha::FixedUpdate() {
    _time = std::min(_time + Time::FixedDelta / _tweenTime, 1.f);
    // Starts from the alpha of the last step, not of the whole fade, so the steps compound. From 1
    // to 0 in four steps, _time is 0.25, 0.5, 0.75 and 1, and the alpha 0.75, 0.375, 0.094 and 0.
    // The last step has _time at exactly 1 and so lands on the target.
    _fromAlpha = std::lerp(_fromAlpha, _toAlpha, _time);
    _image->color = _initialColor;
    _image->color.a = _fromAlpha;
    if (_time < 1)
        return;
    // Disabled before the callback, so that a fade started from there isn't switched off again.
    SetEnabled(false);
    _callback();
}

void TweenPosition::Describe(Fields<TweenPosition>& fields) {
    fields.Add("_toPosition", &TweenPosition::_toPosition);
    fields.Add("_tweenTime", &TweenPosition::_tweenTime);
    fields.Add("_tweenDelay", &TweenPosition::_tweenDelay);
    fields.Add("_tweenOnEnable", &TweenPosition::_tweenOnEnable);
    fields.Add("_resetOnDisable", &TweenPosition::_resetOnDisable);
    fields.Command("Tween", &TweenPosition::Tween);
    fields.Command("TweenBack", &TweenPosition::TweenBack);
}

void TweenPosition::OnEnable() {
    if (_tweenOnEnable)
        Tween();
}

void TweenPosition::OnDisable() {
    if (!_resetOnDisable)
        return;
    if (IsOnCanvas())
        GetNode().SetAnchoredPosition(Vec2(_initialPosition));
    else
        GetNode().SetLocalPosition(_initialPosition);
}

bool TweenPosition::IsOnCanvas() const {
    // Inactive parents count too: OnDisable may run while the canvas itself is being switched off,
    // and an anchored start must not be written back as a local position.
    return static_cast<bool>(GetComponentInParent<Platform::Canvas>(Inactive::Include));
}

void TweenPosition::Tween() {
    // The anchored position has no depth; the 0 added here is dropped again wherever it is
    // applied.
    _initialPosition = IsOnCanvas() ? Vec3(GetNode().AnchoredPosition(), 0) : GetNode().LocalPosition();
    MoveTo(_toPosition);
}

void TweenPosition::MoveTo(Vec3 position) {
    const Platform::Tween move = IsOnCanvas() ? Tweens::AnchoredMove(GetNode(), Vec2(position), _tweenTime)
                                              : Tweens::LocalMove(GetNode(), position, _tweenTime);
    move.SetDelay(_tweenDelay);
}

void ApplyTransform::Describe(Fields<ApplyTransform>& fields) {
    fields.Add("_origin", &ApplyTransform::Origin);
}

void ApplyTransform::Start() {
    if (!Origin)
        Log::Error("Origin transform not set in {}", GetNode().Name());
}

void ApplyTransform::Update() {
    if (!Origin)
        return;
    GetNode().SetPosition(Origin->Position());
    GetNode().SetRotation(Origin->Rotation());
    // Local scale is relative to each node's own parent, so the two look equally large only under
    // parents of equal scale.
    GetNode().SetLocalScale(Origin->LocalScale());
}

}
