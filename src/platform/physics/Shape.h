#pragma once

#include "platform/core/Math.h"

namespace Platform {

// All points within `radius` of a turned box. A box has no radius; a sphere's box is a point, and a capsule's a line
// along y.
struct Shape {
    Vec3 center{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 halfSize{0};
    float radius = 0;
    // Lies in the plane z = 0, among the other flat shapes.
    bool flat = false;

    Bounds GetBounds() const;
    // Touching counts.
    bool Overlaps(const Shape& other) const;
    // How far along the ray, whose direction is a unit vector, it enters; empty too when it starts inside.
    std::optional<float> Entry(const Ray& ray) const;
};

}
