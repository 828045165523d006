/*
 * Holds two independent helpers: one turns the progress of an animator state into events, the
 * other shakes a node along curves. StateAnimationEvent is driven by the animator's enter, update
 * and exit calls, and resets its flag on each entry. ShakingObject stays idle until
 * IsShakingCamera starts it, then moves its node in each physics step until the longest curve has
 * ended.
 */
#include "minigames/ShakingObject.h"

namespace Qel::Pindle {

using Platform::Animator;
using Platform::AnimatorStateInfo;

void StateAnimationEvent::Describe(Fields<StateAnimationEvent>& fields) {
    fields.Base<StateBehaviour>();
    fields.Add("_frameToRaiseEvent", &StateAnimationEvent::_frameToRaiseEvent);
    fields.Add("_transitionDuration", &StateAnimationEvent::_transitionDuration);
    fields.Add("_animationName", &StateAnimationEvent::AnimationName);
}

void StateAnimationEvent::OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) {
    _frameReached = false;
    StateEnter.Raise(animator, state, layer);
}

void StateAnimationEvent::OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int) {
    // With a threshold of 0.5, an update at 0.48 does nothing and the next at 0.52 raises the
    // event.
    if (state.normalizedTime >= _frameToRaiseEvent)
        Reach(animator);
}

void StateAnimationEvent::OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) {
    // Covers a state left before its threshold, and comes first so that listeners hear of the
    // frame before the exit.
    Reach(animator);
    StateExit.Raise(animator, state, layer);
}

void StateAnimationEvent::Reach(Animator& animator) {
    if (!std::exchange(_frameReached, true))
        AnimationEventFrameReached.Raise(animator);
}

void ShakingObject::Describe(Fields<ShakingObject>& fields) {
    fields.Add("_shakingCameraCurveX", &ShakingObject::_shakingCameraCurveX);
    fields.Add("_shakingCameraCurveY", &ShakingObject::_shakingCameraCurveY);
    fields.Add("_shakingCameraCurveZ", &ShakingObject::_shakingCameraCurveZ);
}

void ShakingObject::IsShakingCamera(float koeffScaleX, float koeffScaleY, float koeffScaleZ) {
    // The resting place is taken only when a shake begins. Taking it again during one would store
    // a displaced position, and the node would end up there.
    if (!std::exchange(_isShakingCamera, true))
        _defaultPos = GetNode().LocalPosition();
    _koeffScale = {koeffScaleX, koeffScaleY, koeffScaleZ};
}

void ShakingObject::FixedUpdate() {
    if (!_isShakingCamera)
        return;
    _timeShakingCamera += Time::FixedDelta;

    const std::array assets{_shakingCameraCurveX, _shakingCameraCurveY, _shakingCameraCurveZ};
    Vec3 offset{0};
    float length = 0;
    for (int axis = 0; axis < 3; ++axis) {
        if (!assets[axis] || assets[axis]->Curve.Keys().empty())
            continue;
        offset[axis] = assets[axis]->Curve.Evaluate(_timeShakingCamera);
        // The longest curve sets the duration: with last keys at 0.3 and 0.5 the shake lasts until
        // 0.5. Without any keys the length stays 0, and the shake ends in its first step.
        length = std::max(length, assets[axis]->Curve.Keys().back().time);
    }

    _isShakingCamera = _timeShakingCamera <= length;
    // The offset is added to the present position, so the moves of successive steps add up. The
    // last step drops them all by restoring the stored position.
    GetNode().SetLocalPosition(_isShakingCamera ? GetNode().LocalPosition() + offset * _koeffScale : _defaultPos);
    if (!_isShakingCamera)
        _timeShakingCamera = 0;
}

}
