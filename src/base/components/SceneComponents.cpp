/*
 * Small behaviours for scene nodes, most of them run once a frame from Update. One component
 * smooths the device's tilt into a progress value, and another reads that value through its
 * dependency to turn a node. The others work alone: they raise key events, spin an icon, fade an
 * image or follow a target. The fades are tweens, returned to the caller.
 */
#include "base/components/SceneComponents.h"

#include "platform/canvas/Image.h"
#include "platform/device/SystemInfo.h"

#include <algorithm>

namespace Qel::Paralax {

void ParalaxValueController::Update() {
    const float target = ProgressLimit(Platform::SystemInfo::Current().acceleration.x * 2);
    // Without the dead band the value would keep stepping back and forth across the target. With
    // an acceleration of 0.3 the target is 0.6; at 0.02 s a frame the progress grows by 0.04 a
    // frame from 0 and rests at 0.52.
    if (std::abs(target - _paralaxProgress) >= 0.1f)
        _paralaxProgress += std::copysign(2 * Time::Delta(), target - _paralaxProgress);
}

void ParalaxController::Describe(Fields<ParalaxController>& fields) {
    fields.Add("_deltaValue", &ParalaxController::_deltaValue);
}

void ParalaxController::Update() {
    const Vec3 angles = GetNode().LocalEuler();
    // Only the y angle is replaced, with its sign reversed: progress 0.5 and a _deltaValue of 10
    // give -5.
    GetNode().SetLocalEuler({angles.x, -ParalaxValueController->ParalaxProgress() * _deltaValue, angles.z});
}

}

void Qel::Vendra::AndroidHardwareButtonManager::Update() {
    if (Platform::Input::WasKeyPressed(BackButtonKey))
        BackButtonDown.Raise();
    if (Platform::Input::WasKeyPressed(HomeButtonKey))
        HomeButtonDown.Raise();
    if (Platform::Input::WasKeyPressed(MenuButtonKey))
        MenuButtonDown.Raise();
}

namespace Qel::UI {

void AnimatedProgress::Describe(Fields<AnimatedProgress>& fields) {
    fields.Add("_progressIcon", &AnimatedProgress::_progressIcon).Required();
    fields.Add("_rotationSpeed", &AnimatedProgress::_rotationSpeed);
}

void AnimatedProgress::Update() {
    _progressIcon->GetNode().Rotate({0, 0, _rotationSpeed});
}

void Fader::Describe(Fields<Fader>& fields) {
    fields.Add("_bear", &Fader::_bear);
}

void Fader::Awake() {
    _image = GetComponentInChildren<Platform::Image>();
}

Tween Fader::Show(bool withBear) {
    // Show(false) leaves the node as it was, while Hide switches it off in either case.
    if (withBear && _bear)
        _bear->SetActive(true);
    return Tweens::Fade(_image, 1, 0.1f);
}

Tween Fader::Hide() {
    if (_bear)
        _bear->SetActive(false);
    return Tweens::Fade(_image, 0, 1);
}

}

namespace Qel::Quenby::Cinematic {

namespace {

// Turns the direction evenly while the length changes evenly.
Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    const float lengths = glm::length(from) * glm::length(to);
    const Vec3 axis = glm::cross(from, to);
    // Parallel, opposite and zero vectors give no axis to normalize, so they take a straight line.
    // The cross product's length is lengths times the sine of the angle, which makes the limit
    // relative to the vectors' size.
    if (glm::length(axis) <= lengths * 1e-4f)
        return Platform::Lerp(from, to, t);
    const float angle = std::atan2(glm::length(axis), glm::dot(from, to));
    // Halfway from (2, 0, 0) to (0, 4, 0) the direction has turned 45 degrees and the length is 3.
    return glm::angleAxis(angle * t, glm::normalize(axis)) * glm::normalize(from) *
           Platform::Lerp(glm::length(from), glm::length(to), t);
}

}

void FollowTargetAutoOffset::Describe(Fields<FollowTargetAutoOffset>& fields) {
    fields.Add("_character", &FollowTargetAutoOffset::_character).Required();
    fields.Add("offset", &FollowTargetAutoOffset::offset);
}

void FollowTargetAutoOffset::Update() {
    // At 0.02 s a frame this covers half the way. From 0.04 s on the factor is held at 1, so a
    // slow frame lands on the goal and doesn't overshoot it.
    GetNode().SetPosition(
        Slerp(GetNode().Position(), _character->Position() + offset, std::min(Time::Delta() * 25, 1.0f)));
}

}
