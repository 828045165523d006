/*
 * Turns a node between the rotation it starts with and that rotation plus a delta. Start has to
 * run before any swing, because it works out both ends.
 */
#include "presentation/animation/AnimationRotation.h"

#include "platform/tween/Tween.h"

namespace Qel::Animation {

void AnimationRotation::Describe(Fields<AnimationRotation>& fields) {
    fields.Add("_component", &AnimationRotation::_component).Required();
    fields.Add("_deltaRotation", &AnimationRotation::_deltaRotation);
}

void AnimationRotation::Play(bool isOpen) {
    // Kept as the target, so a later Play without a direction repeats it.
    _currentTween = isOpen ? _endRotation : _beginRotation;
    Play(_callback);
}

void AnimationRotation::Play(Action onAnimationEnd) {
    Tweens::LocalRotate(_component, _currentTween, 0.5f).OnComplete(std::move(onAnimationEnd));
}

void AnimationRotation::Start() {
    _beginRotation = _component->LocalEuler();
    _currentTween = _endRotation = _beginRotation + _deltaRotation;
}

}
