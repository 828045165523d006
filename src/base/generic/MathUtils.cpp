/*
 * Tests integer ranges, maps numbers from one range onto another, and folds angles into one turn.
 * The two normalizers differ only in the lowest angle that they pass to WrapAngle.
 */
#include "base/generic/MathUtils.h"

#include <cmath>
#include <numbers>

namespace Qel::Generic::MathUtils {

namespace {

constexpr float Turn = 2 * std::numbers::pi_v<float>;

// The remainder takes off all whole turns but the last, which is what an infinite or huge angle needs.
float WrapAngle(float angle, double lowest) {
    angle = std::fmod(angle, Turn);
    if (angle < lowest)
        angle += Turn;
    // fmod keeps the sign of the angle, so one turn more or less is enough: with a lowest of -π,
    // 3π/2 becomes -π/2.
    if (angle > lowest + 2 * std::numbers::pi)
        angle -= Turn;
    return angle;
}

}

bool IsWithinRange(int value, int first, int second, IncludeBoundaries include) {
    // Both is 3, the bits of Lower and Upper together, so the same mask test serves either end.
    const auto includes = [&](IncludeBoundaries end) { return static_cast<int>(include) & static_cast<int>(end); };
    const auto [lower, upper] = std::minmax(first, second);
    return (includes(IncludeBoundaries::Lower) ? value >= lower : value > lower) &&
           (includes(IncludeBoundaries::Upper) ? value <= upper : value < upper);
}

float Rerange(float v, float x1, float x2, float y1, float y2) {
    // A v outside x1..x2 lands outside y1..y2: 15, from 0..10 onto 0..100, gives 150, where
    // RerangeClamp gives 100.
    return (v - x1) * (y2 - y1) / (x2 - x1) + y1;
}

float RerangeClamp(float v, float x1, float x2, float y1, float y2) {
    return y1 + (y2 - y1) * Clamp((v - x1) / (x2 - x1), 0, 1);
}

float Fpart(float v) {
    return v - std::trunc(v);
}

float AngleNormalize(float a) {
    return WrapAngle(a, -std::numbers::pi);
}

float AngleNormalize2PI(float a) {
    return WrapAngle(a, 0);
}

float AngleDiff(float a, float b) {
    return AngleNormalize(b - a);
}

}
