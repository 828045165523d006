#pragma once

#include "platform/Platform.h"

#include <ranges>

namespace Qel::Vendra {

namespace Extensions::inline VectorExtensions {

inline Vec3 XyToXz(Vec2 v, float y = 0) {
    return {v.x, y, v.y};
}
inline Vec2 XzToXy(Vec3 v) {
    return {v.x, v.z};
}

// These three return a changed copy.
[[nodiscard]] inline Vec3 SetX(Vec3 v, float x) {
    return {x, v.y, v.z};
}
[[nodiscard]] inline Vec3 SetY(Vec3 v, float y) {
    return {v.x, y, v.z};
}
[[nodiscard]] inline Vec3 SetZ(Vec3 v, float z) {
    return {v.x, v.y, z};
}

inline Vec2 Rotate90CW(Vec2 v) {
    return {v.y, -v.x};
}
inline Vec2 Rotate90CCW(Vec2 v) {
    return {-v.y, v.x};
}
// Counter-clockwise.
Vec2 Rotate(Vec2 v, float degrees);

// Lazy views of a range of vectors.
template <class R> auto To3(R&& vectors) {
    return std::views::transform(std::forward<R>(vectors), [](Vec2 v) { return Vec3(v, 0); });
}
template <class R> auto To2(R&& vectors) {
    return std::views::transform(std::forward<R>(vectors), [](Vec3 v) { return Vec2(v); });
}
template <class R> auto Translate(R&& vectors, std::ranges::range_value_t<R> offset) {
    return std::views::transform(std::forward<R>(vectors), [offset](auto v) { return v + offset; });
}
template <class R> auto Scale(R&& vectors, std::ranges::range_value_t<R> factors) {
    return std::views::transform(std::forward<R>(vectors), [factors](auto v) { return v * factors; });
}

}

namespace VectorUtils {

constexpr float VectorEqualityEpsilon = 0.001f;

// Maps x1..x2 onto the line from y1 to y2.
Vec3 Linear(float v, float x1, float x2, Vec3 y1, Vec3 y2);
Vec3 LinearClamp(float v, float x1, float x2, Vec3 y1, Vec3 y2);
Vec2 MakeByAngle(float radians, float magnitude);
float TriangleArea(Vec2 p1, Vec2 p2, Vec2 p3);
// Compares directions, not lengths. A zero vector equals nothing.
bool Equals(Vec3 v, Vec3 other, float tolerance = VectorEqualityEpsilon);

}

// What the segments of the plane and of space share. One no longer than Epsilon has no length and no direction.
template <class V> class LineSegment {
public:
    static constexpr float Epsilon = 1e-6f;

    LineSegment() = default;
    LineSegment(V start, V end) { Set(start, end); }
    LineSegment(V start, V direction, float length) { Set(start, direction, length); }

    void Set(V start, V end) {
        const float length = glm::distance(start, end);
        Set(start, length > Epsilon ? (end - start) / length : V(0), length);
        _vector = end - start;
    }
    // The direction must be a unit vector.
    void Set(V start, V direction, float length) {
        _bgn = start;
        _direction = length > Epsilon ? direction : V(0);
        _length = length > Epsilon ? length : 0;
        _vector = _direction * _length;
    }

    V Bgn() const { return _bgn; }
    V End() const { return _bgn + _vector; }
    V Center() const { return Point(0.5f); }
    V Vector() const { return _vector; }
    V Direction() const { return _direction; }
    float Length() const { return _length; }

    // In these two, 0 is the start and 1 the end, and nothing is clamped.
    V Point(float t) const { return _bgn + _vector * t; }
    float Projection(V point) const { return _length > 0 ? glm::dot(_direction, point - _bgn) / _length : 0; }

protected:
    V _bgn{0};
    V _vector{0};
    V _direction{0};
    float _length = 0;
};

class LineSegment2 : public LineSegment<Vec2> {
public:
    using LineSegment::LineSegment;
    static void Describe(Fields<LineSegment2>& fields);

    // The distance of a point from the segment's line, positive on the left.
    float Cross(Vec2 point) const;
    // Ends count. Parallel lines never meet, even where they overlap.
    std::optional<Vec2> Intersection(Vec2 linePoint, Vec2 lineDirection) const;
    std::optional<Vec2> Intersection(const LineSegment2& other) const;
    std::string ToString() const;
};

class LineSegment3 : public LineSegment<Vec3> {
public:
    using LineSegment::LineSegment;
    static void Describe(Fields<LineSegment3>& fields);
};

}
