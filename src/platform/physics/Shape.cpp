/*
 * Does the geometry for triggers and rays. Every shape is a turned box grown by a radius, so
 * spheres and capsules share one path, and plain boxes have another. Overlaps rejects distant
 * pairs cheaply before it measures exactly; Entry moves the ray into the shape's own space, where
 * the box is aligned with the axes. Inside the helpers Never stands for a miss, and Entry turns it
 * into an empty result.
 */
#include "platform/physics/Shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform {

namespace {

constexpr float Never = std::numeric_limits<float>::infinity();

float DistanceToBox(const Shape& shape, Vec3 point) {
    // The conjugate of a unit quaternion undoes its rotation. In local space each axis counts only
    // by what sticks out beyond the half size, so a point inside has distance 0.
    const Vec3 local = glm::conjugate(shape.rotation) * (point - shape.center);
    return glm::length(glm::max(glm::abs(local) - shape.halfSize, 0.0f));
}

// The distance to a box has one minimum along a line, so a search by thirds finds it.
float DistanceOfAxis(const Shape& round, const Shape& other) {
    const Vec3 axis = round.rotation * round.halfSize;
    const auto distanceAt = [&](float t) { return DistanceToBox(other, round.center + axis * t); };
    float low = -1, high = 1;
    // Each pass keeps two thirds of the range, so about 25 passes shrink it from 2 to 1e-4. A
    // sphere has no axis to search: the loop is skipped, and its centre is measured.
    while (round.halfSize.y > 0 && high - low > 1e-4f) {
        const float third = (high - low) / 3;
        if (distanceAt(low + third) < distanceAt(high - third))
            high -= third;
        else
            low += third;
    }
    return distanceAt(low);
}

// Two boxes are apart when their shadows are apart on the normal of a face, or across a pair of edges.
bool BoxesOverlap(const Shape& a, const Shape& b) {
    const glm::mat3 axesA = glm::mat3_cast(a.rotation), axesB = glm::mat3_cast(b.rotation);
    const auto separates = [&](Vec3 axis) {
        // A vector times a matrix gives its dot product with each column, here the axis as seen by
        // each box. Weighted by the half sizes, that is half the length of the box's shadow.
        const float reach = glm::dot(glm::abs(axis * axesA), a.halfSize) + glm::dot(glm::abs(axis * axesB), b.halfSize);
        return std::abs(glm::dot(b.center - a.center, axis)) > reach;
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(axesA[i]) || separates(axesB[i]))
            return false;
        // Parallel edges give a zero axis, on which 0 > 0 is false, so it separates nothing.
        for (int j = 0; j < 3; ++j)
            if (separates(glm::cross(axesA[i], axesB[j])))
                return false;
    }
    return true;
}

// Cuts the ray down to the stretch between each pair of faces, and hits if something is left. From
// z = -5 along +z, a half size of 1 gives middle 5 and half 1: it enters at 4 and leaves at 6. As
// enter starts at 0, a box behind the ray is missed.
float BoxEntry(const Ray& ray, Vec3 halfSize) {
    float enter = 0, leave = Never;
    for (int i = 0; i < 3; ++i) {
        if (ray.direction[i] != 0) {
            const float middle = -ray.origin[i] / ray.direction[i];
            const float half = halfSize[i] / std::abs(ray.direction[i]);
            enter = std::max(enter, middle - half);
            leave = std::min(leave, middle + half);
        } else if (std::abs(ray.origin[i]) > halfSize[i]) {
            return Never;
        }
    }
    return enter <= leave ? enter : Never;
}

// The direction need not be a unit vector.
float SphereEntry(const Ray& ray, float radius) {
    const float speedSquared = glm::dot(ray.direction, ray.direction);
    if (speedSquared < 1e-12f)
        return Never;
    const float nearest = -glm::dot(ray.origin, ray.direction) / speedSquared;
    // How far inside the sphere the nearest point lies, squared; negative means that the ray
    // passes by. From 5 away, straight at a radius of 1, nearest is 5 and the entry 5 - 1 = 4.
    const float depthSquared = radius * radius - glm::dot(ray.At(nearest), ray.At(nearest));
    const float entry = depthSquared < 0 ? -1 : nearest - std::sqrt(depthSquared / speedSquared);
    return entry < 0 ? Never : entry;
}

float CapsuleEntry(const Ray& ray, float halfHeight, float radius) {
    const Vec3 top(0, halfHeight, 0), level(1, 0, 1);
    // Seen from above, the straight part is a circle. The flattened direction isn't normalized
    // again, so the result also holds along the full ray. A ray parallel to y has no flat
    // direction left and can only meet the ends.
    const float side = SphereEntry({ray.origin * level, ray.direction * level}, radius);
    if (side != Never && std::abs(ray.At(side).y) <= halfHeight)
        return side;
    return std::min(SphereEntry({ray.origin - top, ray.direction}, radius),
                    SphereEntry({ray.origin + top, ray.direction}, radius));
}

}

Bounds Shape::GetBounds() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    Vec3 reach(radius);
    // Each turned half side adds its extent along the world axes. Bounds takes the full size,
    // hence the doubling below.
    for (int i = 0; i < 3; ++i)
        reach += glm::abs(axes[i]) * halfSize[i];
    return {center, reach * 2.0f};
}

bool Shape::Overlaps(const Shape& other) const {
    if (flat != other.flat)
        return false;
    // Spheres around both shapes: if even these are apart, the costly tests can be skipped.
    const float reach = glm::length(halfSize) + radius + glm::length(other.halfSize) + other.radius;
    if (glm::distance(center, other.center) > reach)
        return false;
    if (radius > 0)
        return DistanceOfAxis(*this, other) <= radius + other.radius;
    // DistanceOfAxis needs the round shape first, so a box against a round one swaps the two.
    return other.radius > 0 ? other.Overlaps(*this) : BoxesOverlap(*this, other);
}

std::optional<float> Shape::Entry(const Ray& ray) const {
    if (flat || DistanceToBox(*this, ray.origin) <= radius)
        return std::nullopt;
    const Quat toLocal = glm::conjugate(rotation);
    const Ray local{toLocal * (ray.origin - center), toLocal * ray.direction};
    const float entry = radius > 0 ? CapsuleEntry(local, halfSize.y, radius) : BoxEntry(local, halfSize);
    return entry == Never ? std::nullopt : std::optional(entry);
}

}
