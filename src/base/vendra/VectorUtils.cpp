/*
 * Does the arithmetic behind the vector helpers and the line segments. Crossing tests rest on the
 * sign and size of a 2D cross product: two segments first compare their bounding boxes, then each
 * is tested against the other's endless line, and only then is the point computed. The comparisons
 * allow a slack of Epsilon, so segments that just touch still count.
 */
#include "base/vendra/VectorUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Qel::Vendra {

namespace {

constexpr float Epsilon = LineSegment2::Epsilon;

// Positive when b lies counter-clockwise from a: (1, 0) and (0, 1) give 1.
float CrossProduct(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Whether the quotient lies in 0..1, give or take Epsilon before the division.
bool IsOnSegment(float numerator, float denominator) {
    // Comparing before dividing works for either sign: -1 over -2 passes because -1 lies in -2..0.
    // A denominator near zero, from parallel lines or a segment without length, is refused here,
    // so the caller doesn't divide by it.
    return std::abs(denominator) >= 8 * std::numeric_limits<float>::denorm_min() &&
           numerator >= std::min(denominator, 0.0f) - Epsilon && numerator <= std::max(denominator, 0.0f) + Epsilon;
}

bool BoxesMeet(const LineSegment2& a, const LineSegment2& b) {
    const auto reaches = [](const LineSegment2& from, const LineSegment2& to) {
        // Positive where to begins beyond the end of from. One direction isn't enough: for 0..1
        // and 3..4 the gap is 2, but swapped it is -4.
        const Vec2 gap = glm::min(to.Bgn(), to.End()) - glm::max(from.Bgn(), from.End());
        return gap.x <= Epsilon && gap.y <= Epsilon;
    };
    return reaches(a, b) && reaches(b, a);
}

}

Vec2 Extensions::VectorExtensions::Rotate(Vec2 v, float degrees) {
    const float radians = glm::radians(degrees);
    return v * std::cos(radians) + Rotate90CCW(v) * std::sin(radians);
}

Vec3 VectorUtils::Linear(float v, float x1, float x2, Vec3 y1, Vec3 y2) {
    // x1 and x2 must differ. A v outside them continues along the same line.
    return (v - x1) * (y2 - y1) / (x2 - x1) + y1;
}

Vec3 VectorUtils::LinearClamp(float v, float x1, float x2, Vec3 y1, Vec3 y2) {
    return Platform::Lerp(y1, y2, (v - x1) / (x2 - x1));
}

Vec2 VectorUtils::MakeByAngle(float radians, float magnitude) {
    return Vec2(std::cos(radians), std::sin(radians)) * magnitude;
}

float VectorUtils::TriangleArea(Vec2 p1, Vec2 p2, Vec2 p3) {
    // Heron's formula, with s as half the perimeter. Sides 3, 4 and 5 give s = 6, a product of 36
    // and an area of 6.
    const float a = glm::distance(p1, p3);
    const float b = glm::distance(p2, p1);
    const float c = glm::distance(p3, p2);
    const float s = (a + (b + c)) * 0.5f;
    // Rounding can make the product negative for points on one line.
    return std::sqrt(std::max(0.0f, (s - a) * ((s - c) * (s * (s - b)))));
}

bool VectorUtils::Equals(Vec3 v, Vec3 other, float tolerance) {
    // The dot product of unit vectors is the cosine of their angle, so the default tolerance of
    // 0.001 allows about 2.6 degrees.
    return glm::dot(Platform::Normalized(v), Platform::Normalized(other)) >= 1 - tolerance;
}

void LineSegment2::Describe(Fields<LineSegment2>& fields) {
    fields.Add("_bgn", &LineSegment2::_bgn);
    fields.Add("_vector", &LineSegment2::_vector);
    fields.Add("_direction", &LineSegment2::_direction);
    fields.Add("_length", &LineSegment2::_length);
}

float LineSegment2::Cross(Vec2 point) const {
    return CrossProduct(_direction, point - _bgn);
}

// The quotient is the place along this segment, and the length of lineDirection cancels out in it.
// For (0, 0)-(4, 0) and a line through (1, -1) along (0, 2), -2 / -8 = 0.25 gives the point (1,
// 0).
std::optional<Vec2> LineSegment2::Intersection(Vec2 linePoint, Vec2 lineDirection) const {
    const float numerator = CrossProduct(_bgn - linePoint, lineDirection);
    const float denominator = CrossProduct(lineDirection, _vector);
    if (!IsOnSegment(numerator, denominator))
        return std::nullopt;
    return _bgn + numerator * _vector / denominator;
}

std::optional<Vec2> LineSegment2::Intersection(const LineSegment2& other) const {
    if (!BoxesMeet(*this, other) || !other.Intersection(_bgn, _vector))
        return std::nullopt;
    return Intersection(other._bgn, other._vector);
}

std::string LineSegment2::ToString() const {
    return fmt::format("({}, {}),({}, {})", _bgn.x, _bgn.y, End().x, End().y);
}

void LineSegment3::Describe(Fields<LineSegment3>& fields) {
    // Here _bgn goes by the name "_origin", unlike in LineSegment2, so the two descriptions are
    // not interchangeable.
    fields.Add("_origin", &LineSegment3::_bgn);
    fields.Add("_direction", &LineSegment3::_direction);
    fields.Add("_vector", &LineSegment3::_vector);
    fields.Add("_length", &LineSegment3::_length);
}

}
