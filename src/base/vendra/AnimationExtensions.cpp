/*
 * Helpers for curves, clip players, animators and colours. The longest path finds the times at
 * which a curve has a given value: InverseEvaluate cuts the curve's time into about a hundred
 * pieces, InverseEvaluateIntervals keeps those whose end values enclose the value, and Bisect
 * narrows each of these down to one time. The clip helpers get their state through StateOf, which
 * throws when the clip is unknown.
 */
#include "base/vendra/AnimationExtensions.h"

#include "base/generic/MathUtils.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"

#include <cmath>

namespace Qel::Vendra::Extensions {

using Generic::FloatRange;
using Platform::ClipPlayer;
using Platform::Curve;

namespace {

// The value must lie between the curve's values at the two ends. On a straight rise from 0 to 1,
// looking for 0.75, the first middle 0.5 is too early, so the upper half is kept and its middle,
// 0.75, is the answer.
float Bisect(const Curve& curve, FloatRange interval, float value, float tolerance) {
    const bool rises = curve.Evaluate(interval.Lower()) < curve.Evaluate(interval.Upper());
    while (true) {
        const float middle = interval.Middle();
        const float found = curve.Evaluate(middle);
        // Once no float is left between the ends, the middle equals one of them. That ends the
        // loop even if the tolerance is never met.
        if (std::abs(found - value) <= tolerance || middle <= interval.Lower() || middle >= interval.Upper())
            return middle;
        const bool isEarly = rises ? found < value : found > value;
        interval = {middle, isEarly ? interval.Upper() : interval.Lower()};
    }
}

ClipPlayer::State& StateOf(ClipPlayer& animation, std::string_view clip) {
    if (ClipPlayer::State* state = animation.Find(clip))
        return *state;
    throw std::logic_error(fmt::format("Animation '{}' not found in '{}'", clip, animation.GetNode().Path()));
}

std::string ToHex(float channel) {
    // Clamping keeps each channel to two digits; 0.5 gives 80.
    return fmt::format("{:02X}", std::lrint(Platform::Clamp01(channel) * 255));
}

}

float AnimationCurveExtensions::Duration(const Curve& curve) {
    return curve.Keys().empty() ? 0 : curve.Keys().back().time - curve.Keys().front().time;
}

Curve AnimationCurveExtensions::Inverse(const Curve& curve) {
    std::vector<Curve::Key> keys;
    for (const Curve::Key& key : curve.Keys())
        keys.push_back({.time = key.value, .value = key.time});
    Curve inverse(keys);
    // The old tangents are slopes of value over time and don't fit the swapped axes, so they are
    // made afresh. Between keys the result is therefore only close to a true inverse.
    for (size_t i = 0; i < keys.size(); ++i)
        inverse.SmoothTangents(i, 1);
    return inverse;
}

Curve AnimationCurveExtensions::Rerange(const Curve& curve, float v0Min, float v0Max, float v1Min, float v1Max) {
    // Slopes take the scale but not the offset: going from 0..1 to 0..10, a tangent of 2 becomes
    // 20. The old range must not be empty, as its width is the divisor.
    const float scale = (v1Max - v1Min) / (v0Max - v0Min);
    std::vector<Curve::Key> keys = curve.Keys();
    for (Curve::Key& key : keys) {
        key.value = Generic::MathUtils::Rerange(key.value, v0Min, v0Max, v1Min, v1Max);
        key.inTangent *= scale;
        key.outTangent *= scale;
    }
    return Curve(std::move(keys));
}

std::vector<float> AnimationCurveExtensions::InverseEvaluate(const Curve& curve, float value, float e) {
    if (curve.Keys().empty())
        return {};
    const FloatRange range(curve.Keys().front().time, curve.Keys().back().time);
    std::vector<float> times;
    // A piece that the curve enters and leaves on the same side of the value is not noticed. On a
    // curve of 10 seconds a piece is 0.1 long.
    for (const FloatRange& interval : InverseEvaluateIntervals(curve, value, range, range.Distance() / 100))
        times.push_back(Bisect(curve, interval, value, e));
    return times;
}

std::vector<FloatRange> AnimationCurveExtensions::InverseEvaluateIntervals(const Curve& curve, float value,
                                                                           FloatRange range, float step) {
    std::vector<FloatRange> intervals;
    float from = range.Lower();
    do {
        const float to = range.Clamp(from + step);
        // A step that is zero, negative or too small to change the float would loop forever. An
        // empty range, as from a single key, is let through and checked once.
        if (to <= from && from < range.Upper())
            throw std::invalid_argument(fmt::format("A step of {} doesn't move on from {}", step, from));
        if (FloatRange(curve.Evaluate(from), curve.Evaluate(to)).Contains(value))
            intervals.emplace_back(from, to);
        from = to;
    } while (from < range.Upper());
    return intervals;
}

void AnimationExtensions::Sample(ClipPlayer& animation, std::string_view clip, float time) {
    ClipPlayer::State& state = StateOf(animation, clip);
    state.time = time;
    state.weight = 1;
    state.enabled = true;
    animation.Sample();
    // The clip is enabled just for the sample, so one that was playing is left disabled too.
    state.enabled = false;
}

void AnimationExtensions::SampleNormalized(ClipPlayer& animation, std::string_view clip, float normalizedTime) {
    Sample(animation, clip, normalizedTime * StateOf(animation, clip).length);
}

void AnimationExtensions::Play(ClipPlayer& animation, std::string_view clip, float speed, float start) {
    ClipPlayer::State& state = StateOf(animation, clip);
    state.speed = speed;
    state.SetNormalizedTime(start);
    animation.Play(clip);
}

bool AnimatorExtensions::IsInState(Platform::Animator& animator, std::string_view state, int layer) {
    // During a transition the answer is false, even if the current state has that name.
    return !animator.IsInTransition(layer) && animator.GetCurrentStateInfo(layer).IsName(state);
}

// The name is taken by value, since the coroutine may outlive the caller's string.
Routine AnimatorExtensions::WaitUntilStateIsReached(Ref<Platform::Animator> animator, std::string state, int layer) {
    while (!IsInState(*animator, state, layer))
        co_await Wait::Frame();
}

std::string ColorExtensions::ToStringHexRGB(Color color) {
    return ToHex(color.r) + ToHex(color.g) + ToHex(color.b);
}

std::string ColorExtensions::ToStringHexARGB(Color color) {
    // Alpha comes first, so opaque red is FFFF0000.
    return ToHex(color.a) + ToStringHexRGB(color);
}

}
