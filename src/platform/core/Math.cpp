/*
 * Stateless helpers for colours, Euler angles, interpolation and wrapping. Angles are in degrees
 * outside and in radians only for glm. The vector and colour forms of Lerp run the float form on
 * each part, so its limit on t holds for them too. ToEuler and DeltaAngle both wrap their angles
 * through Repeat.
 */
#include "platform/core/Math.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace Platform {

namespace {

constexpr float ShortestVector = 1e-5f;

// Rounding must not make a hair below zero read as almost 360.
float ToFullTurn(float radians) {
    const float degrees = glm::degrees(radians);
    return std::abs(degrees) < 1e-4f ? 0 : Repeat(degrees, 360);
}

}

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        return std::nullopt;
    // Six digits get an opaque alpha: "#80FF00" becomes 0x80FF00FF, and its red is 0x80 / 255,
    // about 0.5.
    if (text.size() == 7)
        bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // The third column is (cos x sin y, -sin x, cos x cos y), so this length is |cos x|. It is
    // never negative, which holds x within 90 degrees of level: -30 comes out as 330.
    const float cosX = std::hypot(m[2][0], m[2][2]);
    const float x = ToFullTurn(std::atan2(-m[2][1], cosX));
    // Pointing straight up or down, y and z turn about the same axis; y takes it all.
    if (cosX < 1e-4f)
        return {x, ToFullTurn(std::atan2(-m[0][2], m[0][0])), 0};
    return {x, ToFullTurn(std::atan2(m[2][0], m[2][2])), ToFullTurn(std::atan2(m[0][1], m[1][1]))};
}

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

float Lerp(float from, float to, float t) {
    return std::lerp(from, to, Clamp01(t));
}

Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)};
}

Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t), Lerp(from.z, to.z, t)};
}

Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value can round up to length itself, which the range leaves out. Repeat(-90,
    // 360) takes floor(-0.25) = -1 and gives 270.
    return wrapped >= length || wrapped < 0 ? 0 : wrapped;
}

float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    // From 10 to 350 the wrapped difference is 340, which becomes -20. Exact opposites give 180,
    // not -180.
    return delta > 180 ? delta - 360 : delta;
}

Vec2 Normalized(Vec2 vector) {
    return Vec2(Normalized(Vec3(vector, 0)));
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > ShortestVector ? vector / length : Vec3(0);
}

}
