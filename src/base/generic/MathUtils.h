#pragma once

#include <algorithm>
#include <type_traits>

namespace Qel::Generic::MathUtils {

enum class IncludeBoundaries { None = 0, Lower = 1, Upper = 2, Both = 3 };

// These two say whether v changed.
template <class T> bool UpdateMin(T& v, std::type_identity_t<T> x) {
    const bool isLess = x < v;
    if (isLess)
        v = x;
    return isLess;
}
template <class T> bool UpdateMax(T& v, std::type_identity_t<T> x) {
    const bool isGreater = x > v;
    if (isGreater)
        v = x;
    return isGreater;
}

// In these two, the bounds may come in either order.
template <class T> T Clamp(T v, std::type_identity_t<T> first, std::type_identity_t<T> second) {
    return std::clamp(v, std::min(first, second), std::max(first, second));
}
bool IsWithinRange(int value, int first, int second, IncludeBoundaries include);

// Maps x1..x2 onto y1..y2.
float Rerange(float v, float x1, float x2, float y1, float y2);
float RerangeClamp(float v, float x1, float x2, float y1, float y2);
inline constexpr auto& LinearClamp = RerangeClamp;

// The fractional part, with the sign of v.
float Fpart(float v);

// Radians, brought into -π..π and 0..2π. An infinite angle gives NaN.
float AngleNormalize(float a);
float AngleNormalize2PI(float a);
// The signed turn from a to b.
float AngleDiff(float a, float b);

}
