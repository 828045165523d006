/*
 * Draws wire and filled shapes by reducing them to lines and triangles. A shape is first laid out
 * around the origin, then Place turns and moves its points, and PolyLine or Polygon sends them on.
 * Wire shapes all end in Line, and filled ones in Polygon, so these two decide what each renderer
 * type does. Colour, duration and depth test are read from the shared instance at each draw, so
 * set them before the call. The Describe functions at the end pair the components' fields with
 * names.
 */
#include "base/tools/debug/DebugDraw.h"

#include "platform/physics/Collider.h"

#include <numbers>

namespace Qel::Vendra::DebugUtils {

namespace {

using Points = DebugDraw::Points;
namespace DebugShapes = Platform::DebugShapes;

constexpr float Pi = std::numbers::pi_v<float>;
const Vec3 X{1, 0, 0}, Y{0, 1, 0}, Z{0, 0, 1};

Quat QuarterTurn(Vec3 axis) {
    return glm::angleAxis(Pi / 2, axis);
}

Vec3 OnCircle(float radius, float radians) {
    return {radius * std::cos(radians), radius * std::sin(radians), 0};
}

// Turns before it moves, so the points must be relative to the shape's own origin.
Points Place(Vec3 position, Quat rotation, Points points) {
    for (Vec3& point : points)
        point = position + rotation * point;
    return points;
}

// The last point stops one step short of the first, so the caller has to close the ring. A count
// of zero or less gives no points.
Points Ring(float radius, int count) {
    Points points;
    for (int i = 0; i < count; ++i)
        points.push_back(OnCircle(radius, 2 * Pi / count * i));
    return points;
}

Points Corners(const Platform::Rect& rect) {
    const Vec2 min = rect.min, max = rect.Max();
    return {{min.x, min.y, 0}, {max.x, min.y, 0}, {max.x, max.y, 0}, {min.x, max.y, 0}};
}

// From a capsule's middle to the centre of either cap.
float CapOffset(float radius, float height) {
    // A radius of 1 and a height of 4, caps included, give 1. A height below the diameter gives 0,
    // which leaves a plain circle or sphere.
    return std::max(height - 2 * radius, 0.0f) / 2;
}

// The offset turns with the node but isn't scaled.
Vec3 CenterOf(const Platform::Collider& collider) {
    return collider.GetNode().Position() + collider.GetNode().Rotation() * collider.center;
}

}

DebugDraw::DebugDraw() {
    if (const auto settings = Scenes::FindComponent<DebugDrawSettings>()) {
        // The material is shared, not copied, and CurrentStyle asks for its colour each time, so
        // later changes to it show.
        _material = settings->Material;
        if (!_material && settings->Shader)
            _material = std::make_shared<Platform::Material>(*settings->Shader);
    }
}

void DebugDraw::SetRendererType(RendererType type) {
    if (type >= RendererType::GL && type <= RendererType::GIZMO)
        _renderer = type;
}

DebugShapes::Style DebugDraw::CurrentStyle() const {
    // Only here does Duration count, and the material's colour is left out.
    if (_renderer == RendererType::DEBUG)
        return {Color, Duration, DepthTest};
    return {_material ? Color * _material->GetColor() : Color, 0, DepthTest, _renderer == RendererType::GL2D};
}

void DebugDraw::Line(Vec3 start, Vec3 end) const {
    // GIZMO is dropped here, so no wire shape has to test for it.
    if (_renderer != RendererType::GIZMO)
        DebugShapes::Line(start, end, CurrentStyle());
}

void DebugDraw::PolyLine(const Points& points, bool closed) const {
    if (points.size() < 2)
        return Log::Warning("DebugDraw::PolyLine: Not enough points: {}", points.size());
    for (size_t i = 1; i < points.size(); ++i)
        Line(points[i - 1], points[i]);
    // With two points the closing line would only repeat the first one.
    if (closed && points.size() > 2)
        Line(points.back(), points.front());
}

void DebugDraw::Polygon(const Points& points) const {
    // This comes before the renderer test, so one or two points never throw.
    if (points.size() == 1 || points.size() == 2)
        return Line(points.front(), points.back());
    if (_renderer == RendererType::DEBUG || _renderer == RendererType::GIZMO)
        throw std::logic_error("Filled shapes are not implemented for the DEBUG and GIZMO renderers");
    // Four points give the triangles 0 1 2 and 0 2 3. The first point must see the whole outline,
    // or the fan spills over the edge.
    for (size_t i = 2; i < points.size(); ++i)
        DebugShapes::Triangle(points[0], points[i - 1], points[i], CurrentStyle());
}

void DebugDraw::Circle(Vec3 position, Quat rotation, float radius) const {
    PolyLine(Place(position, rotation, Ring(radius, EdgeCount)), true);
}

void DebugDraw::CircleFilled(Vec3 position, Quat rotation, float radius) const {
    Polygon(Place(position, rotation, Ring(radius, EdgeCount)));
}

void DebugDraw::StarFilled(Vec3 position, Quat rotation, float minRadius, float maxRadius) const {
    Points points{Vec3(0)};
    // Even steps are tips and odd ones notches. The loop runs to 2 * EdgeCount inclusive to repeat
    // the first tip and close the fan around the centre: 16 tips take 34 points. Without the test
    // for zero, the division would make a point that is not a number.
    for (int i = 0; EdgeCount > 0 && i <= 2 * EdgeCount; ++i)
        points.push_back(OnCircle(i % 2 ? minRadius : maxRadius, Pi / EdgeCount * i));
    Polygon(Place(position, rotation, points));
}

void DebugDraw::Rectangle(Vec3 position, Quat rotation, const Platform::Rect& rect) const {
    PolyLine(Place(position, rotation, Corners(rect)), true);
}

void DebugDraw::RectangleFilled(Vec3 position, Quat rotation, const Platform::Rect& rect) const {
    Polygon(Place(position, rotation, Corners(rect)));
}

void DebugDraw::CapsuleProjection(Vec3 position, Quat rotation, float radius, float height) const {
    // Each arc stops a step short of a half turn.
    const int arc = EdgeCount / 2 + 1;
    // With an EdgeCount of 16, arc is 9, so 18 points stand 20 degrees apart. Points 0 to 8 move
    // up and 9 to 17 down, and the lines between the two groups become the sides.
    Points points = Ring(radius, 2 * arc);
    for (int i = 0; i < 2 * arc; ++i)
        points[i].y += CapOffset(radius, height) * (i < arc ? 1 : -1);
    PolyLine(Place(position, rotation, points), true);
}

void DebugDraw::Box(Vec3 position, Quat rotation, const Platform::Bounds& bounds) const {
    const Vec3 min = bounds.Min(), max = bounds.Max();
    // Both faces list their corners in the same order, so front[i] and back[i] are the ends of one
    // edge.
    const auto face = [&](float z) {
        return Place(position, rotation, {{max.x, max.y, z}, {max.x, min.y, z}, {min.x, min.y, z}, {min.x, max.y, z}});
    };
    const Points front = face(max.z), back = face(min.z);
    PolyLine(front, true);
    PolyLine(back, true);
    for (size_t i = 0; i < front.size(); ++i)
        Line(front[i], back[i]);
}

void DebugDraw::Sphere(Vec3 position, Quat rotation, float radius) const {
    // The three circles lie in the sphere's own xy, yz and xz planes.
    for (const Quat& turned : {rotation, rotation * QuarterTurn(Y), rotation * QuarterTurn(X)})
        Circle(position, turned, radius);
}

void DebugDraw::Capsule(Vec3 position, Quat rotation, float radius, float height, int direction) const {
    // The outline is built along y. A quarter turn about z lays it along x, and one about x lays
    // it along z. Values below 0 count as 0, and those above 2 as 2.
    if (direction != 1)
        rotation *= QuarterTurn(direction < 1 ? Z : X);
    CapsuleProjection(position, rotation, radius, height);
    CapsuleProjection(position, rotation * QuarterTurn(Y), radius, height);
    const Vec3 toCap = rotation * Y * CapOffset(radius, height);
    // A circle lies in xy, so it needs a quarter turn about x to stand across the capsule's axis.
    Circle(position + toCap, rotation * QuarterTurn(X), radius);
    Circle(position - toCap, rotation * QuarterTurn(X), radius);
}

void DebugDraw::VertCapsule(Vec3 from, Vec3 to, float radius) const {
    // The distance is the full height, caps included. From y = 0 to y = 4 with a radius of 1, the
    // cap centres are at 1 and 3.
    Capsule((from + to) / 2.0f, Quat(1, 0, 0, 0), radius, glm::distance(from, to), 1);
}

void DebugDraw::Cross(Vec3 position, Quat rotation, float halfsize) const {
    for (const Vec3& axis : {Z, -X, Y})
        Line(position - rotation * axis * halfsize, position + rotation * axis * halfsize);
}

void DebugDraw::BoxCollider(const Platform::BoxCollider& collider) const {
    const Node& node = collider.GetNode();
    // The centre goes in with the bounds, so Box turns it along with the corners, and CenterOf
    // isn't needed.
    Box(node.Position(), node.Rotation(), {collider.center, collider.size * node.LocalScale()});
}

void DebugDraw::SphereCollider(const Platform::SphereCollider& collider) const {
    Sphere(CenterOf(collider), collider.GetNode().Rotation(), collider.radius);
}

void DebugDraw::CapsuleCollider(const Platform::CapsuleCollider& collider) const {
    // The 1 keeps the capsule along the node's own y axis.
    Capsule(CenterOf(collider), collider.GetNode().Rotation(), collider.radius, collider.height, 1);
}

void DebugDrawSettings::Describe(Fields<DebugDrawSettings>& fields) {
    fields.Add("Shader", &DebugDrawSettings::Shader);
    fields.Add("Material", &DebugDrawSettings::Material);
}

void ErrorConsole::Describe(Fields<ErrorConsole>& fields) {
    fields.Add("_textColor", &ErrorConsole::_textColor);
}

// Being a static member, this can take the addresses of private fields.
void FPSMeter::Describe(Fields<FPSMeter>& fields) {
    fields.Add("_scale", &FPSMeter::_scale);
    fields.Add("_minFps", &FPSMeter::_minFps);
    fields.Add("_minFpsColor", &FPSMeter::_minFpsColor);
    fields.Add("_maxFps", &FPSMeter::_maxFps);
    fields.Add("_maxFpsColor", &FPSMeter::_maxFpsColor);
}

}
