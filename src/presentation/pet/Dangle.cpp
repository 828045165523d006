/*
 * Swings a bone as a damped spring that is pushed whenever its tip changes speed. Each frame
 * compares the tip's velocity with the last one, turns the difference into spin, and lets the
 * spring pull the angle back to zero.
 */
#include "presentation/pet/Dangle.h"

namespace Tofkin {

namespace {

constexpr float Stiffness = 190;
constexpr float Damping = 9;
// The share of a jolt that the tip doesn't follow at once.
constexpr float Slack = 0.6f;
// Longer steps would make the spring blow up.
constexpr float LongestStep = 1.0f / 30;

}

void Dangle::Describe(Fields<Dangle>& fields) {
    fields.Add("_tip", &Dangle::_tip);
    fields.Add("_limit", &Dangle::_limit);
}

void Dangle::OnEnable() {
    _lastPlace.reset();
    _lastVelocity = {};
    _angle = _spin = 0;
}

void Dangle::Update() {
    Node& bone = GetNode();
    // Taken through the parent, without the bone's own rotation, so the swing doesn't push itself.
    const Vec2 place(bone.Parent()->TransformPoint(bone.LocalPosition() + Vec3(_tip, 0)));
    const Vec2 arm = place - Vec2(bone.Position());
    const float reach = glm::dot(arm, arm);
    if (Time::Delta() <= 0 || reach <= 0)
        return;

    // In the first frame there is no last place, so the velocity is zero.
    const Vec2 velocity = (place - _lastPlace.value_or(place)) / Time::Delta();
    const Vec2 jolt = velocity - std::exchange(_lastVelocity, velocity);
    _lastPlace = place;

    const float step = std::min(Time::Delta(), LongestStep);
    // The minus makes the tip lag: with the arm at (0, -1), a jolt of 1 to the right takes about
    // 34 degrees a second off the spin, which swings the tip left.
    _spin -= Slack * glm::degrees((arm.x * jolt.y - arm.y * jolt.x) / reach);
    _spin -= (Stiffness * _angle + Damping * _spin) * step;
    _angle = std::clamp(_angle + _spin * step, -_limit, _limit);
    bone.SetLocalEuler({0, 0, _angle});
}

}
