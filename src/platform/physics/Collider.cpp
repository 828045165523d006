/*
 * Turns colliders into world shapes and moves bodies. Each WorldShape starts from the node's
 * present position and rotation, through PointOf or FlatPointOf, and then adds the scaled size;
 * nothing is cached, so a moved node needs no notice. Enabling and disabling keep the list in
 * PhysicsWorld up to date, and contacts and rays are looked for in that list.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Global.h"
#include "platform/core/Time.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Shape.h"

#include <algorithm>

namespace Platform {

namespace {

Shape PointOf(const Collider& collider) {
    const Node& node = collider.GetNode();
    return {node.TransformPoint(collider.center), node.Rotation()};
}

// Keeps only the turn about z, read from where the node's x axis points: after a quarter turn
// right is (0, 1, 0), and atan2(1, 0) gives 90 degrees. Depth is dropped.
Shape FlatPointOf(const Collider& collider) {
    const Shape point = PointOf(collider);
    const Vec3 right = point.rotation * Vec3(1, 0, 0);
    return {.center = Vec3(Vec2(point.center), 0),
            .rotation = glm::angleAxis(std::atan2(right.y, right.x), Vec3(0, 0, 1)),
            .flat = true};
}

// Without the absolute value a mirrored node would give negative sizes.
Vec3 ScaleOf(const Collider& collider) {
    return glm::abs(collider.GetNode().WorldScale());
}

}

void Collider::Describe(Fields<Collider>& fields) {
    fields.Add("center", &Collider::center);
}

Bounds Collider::GetBounds() const {
    return WorldShape().GetBounds();
}

void Collider::OnEnable() {
    Global<PhysicsWorld>().colliders.emplace_back(this);
}

void Collider::OnDisable() {
    std::erase(Global<PhysicsWorld>().colliders, this);
}

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Base<Collider>();
    fields.Add("size", &BoxCollider::size);
}

Shape BoxCollider::WorldShape() const {
    Shape shape = PointOf(*this);
    shape.halfSize = glm::abs(size) * ScaleOf(*this) * 0.5f;
    return shape;
}

void SphereCollider::Describe(Fields<SphereCollider>& fields) {
    fields.Base<Collider>();
    fields.Add("radius", &SphereCollider::radius);
}

Shape SphereCollider::WorldShape() const {
    const Vec3 scale = ScaleOf(*this);
    Shape shape = PointOf(*this);
    // The shape has one radius for all directions, so under an uneven scale the largest axis
    // decides.
    shape.radius = radius * std::max({scale.x, scale.y, scale.z});
    return shape;
}

void CapsuleCollider::Describe(Fields<CapsuleCollider>& fields) {
    fields.Base<Collider>();
    fields.Add("radius", &CapsuleCollider::radius);
    fields.Add("height", &CapsuleCollider::height);
}

Shape CapsuleCollider::WorldShape() const {
    const Vec3 scale = ScaleOf(*this);
    Shape shape = PointOf(*this);
    shape.radius = radius * std::max(scale.x, scale.z);
    // Half of the straight part, without the round ends: radius 0.5, height 2 and a y scale of 2
    // give 2 - 0.5 = 1.5. A capsule too short for its radius becomes a sphere.
    shape.halfSize.y = std::max(height * scale.y * 0.5f - shape.radius, 0.0f);
    return shape;
}

void BoxCollider2D::Describe(Fields<BoxCollider2D>& fields) {
    fields.Base<Collider>();
    fields.Add("size", &BoxCollider2D::size);
}

Shape BoxCollider2D::WorldShape() const {
    Shape shape = FlatPointOf(*this);
    shape.halfSize = Vec3(glm::abs(size), 0) * ScaleOf(*this) * 0.5f;
    return shape;
}

Shape CircleCollider2D::WorldShape() const {
    const Vec3 scale = ScaleOf(*this);
    Shape shape = FlatPointOf(*this);
    shape.radius = radius * std::max(scale.x, scale.y);
    return shape;
}

void Rigidbody::Describe(Fields<Rigidbody>& fields) {
    fields.Add("velocity", &Rigidbody::velocity);
}

void Rigidbody::OnEnable() {
    // Tied to the subscription that OnDisable disposes of, so a disabled body stands still.
    _stepping = Global<PhysicsWorld>().Moving.Add(this, [this] {
        if (velocity != Vec3(0))
            GetNode().SetPosition(GetNode().Position() + velocity * Time::FixedDelta);
    });
}

}
