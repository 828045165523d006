#pragma once

#include "base/generic/Ranges.h"
#include "platform/Platform.h"
#include "platform/animation/Curve.h"

namespace Platform {
class Animator;
class ClipPlayer;
}

// Each group is an inline namespace.
namespace Qel::Vendra::Extensions {

inline namespace AnimationCurveExtensions {

// From the first key to the last; 0 without keys.
float Duration(const Platform::Curve& curve);
// A smooth curve through the keys with time and value swapped.
Platform::Curve Inverse(const Platform::Curve& curve);
// Maps the values from v0Min..v0Max onto v1Min..v1Max.
Platform::Curve Rerange(const Platform::Curve& curve, float v0Min, float v0Max, float v1Min, float v1Max);

// The times at which the curve comes within e of the value, or as near as it can, in order. The curve is searched in
// a hundred steps, and a time on the border between two comes twice.
std::vector<float> InverseEvaluate(const Platform::Curve& curve, float value, float e);
// The steps across the range in which the curve passes the value. Throws std::invalid_argument for a step that
// doesn't move on.
std::vector<Generic::FloatRange> InverseEvaluateIntervals(const Platform::Curve& curve, float value,
                                                          Generic::FloatRange range, float step);

}

// These throw std::logic_error for a clip that the player doesn't have.
inline namespace AnimationExtensions {

// Poses the nodes at one moment of the clip, in seconds or as a fraction, and leaves the clip stopped.
void Sample(Platform::ClipPlayer& animation, std::string_view clip, float time);
void SampleNormalized(Platform::ClipPlayer& animation, std::string_view clip, float normalizedTime);
// The start is a fraction of the clip.
void Play(Platform::ClipPlayer& animation, std::string_view clip, float speed, float start);

}

inline namespace AnimatorExtensions {

// By the state's name or full path; never during a transition.
bool IsInState(Platform::Animator& animator, std::string_view state, int layer = 0);
Routine WaitUntilStateIsReached(Ref<Platform::Animator> animator, std::string state, int layer = 0);

}

inline namespace ColorExtensions {

[[nodiscard]] inline Color SetAlpha(Color color, float alpha) {
    return color.WithAlpha(alpha);
}
// "FF8000", and the same after two digits of alpha.
std::string ToStringHexRGB(Color color);
std::string ToStringHexARGB(Color color);

}

}
