#pragma once

#include "platform/Platform.h"
#include "platform/render/DebugShapes.h"
#include "platform/render/Material.h"

namespace Platform {
class BoxCollider;
class CapsuleCollider;
class SphereCollider;
}

namespace Qel::Vendra::DebugUtils {

// Wire and filled shapes for developers. Flat shapes lie in the xy plane of their rotation.
class DebugDraw {
public:
    // GL draws in the world and GL2D in screen pixels, for one frame. DEBUG keeps its lines for Duration. GIZMO is for
    // an editor, and shows nothing in the game. With the last two, a filled shape throws std::logic_error.
    enum class RendererType { GL, GL2D, DEBUG, GIZMO };
    using Points = std::vector<Vec3>;

    static DebugDraw& Instance() { return Global<DebugDraw>(); }
    // An undefined value changes nothing.
    void SetRendererType(RendererType type);

    void Line(Vec3 start, Vec3 end) const;
    void PolyLine(const Points& points, bool closed) const;
    // Filled, as a fan around the first point.
    void Polygon(const Points& points) const;

    void Circle(Vec3 position, Quat rotation, float radius) const;
    void CircleFilled(Vec3 position, Quat rotation, float radius) const;
    void StarFilled(Vec3 position, Quat rotation, float minRadius, float maxRadius) const;
    void Rectangle(Vec3 position, Quat rotation, const Platform::Rect& rect) const;
    void RectangleFilled(Vec3 position, Quat rotation, const Platform::Rect& rect) const;
    void CapsuleProjection(Vec3 position, Quat rotation, float radius, float height) const;

    void Box(Vec3 position, Quat rotation, const Platform::Bounds& bounds) const;
    void Sphere(Vec3 position, Quat rotation, float radius) const;
    // Along x, y or z for a direction of 0, 1 or 2.
    void Capsule(Vec3 position, Quat rotation, float radius, float height, int direction) const;
    // Always upright: the two points give only its middle and its height.
    void VertCapsule(Vec3 from, Vec3 to, float radius) const;
    void Cross(Vec3 position, Quat rotation, float halfsize) const;

    // Only the box follows its node's scale, and then only in size.
    void BoxCollider(const Platform::BoxCollider& collider) const;
    void SphereCollider(const Platform::SphereCollider& collider) const;
    void CapsuleCollider(const Platform::CapsuleCollider& collider) const;

    Platform::Color Color;
    // The points of a circle or a star.
    int EdgeCount = 16;
    // In seconds.
    float Duration = 0.1f;
    bool DepthTest = true;

private:
    friend DebugDraw& Platform::Global<DebugDraw>();
    DebugDraw();

    Platform::DebugShapes::Style CurrentStyle() const;

    RendererType _renderer = RendererType::GL;
    std::shared_ptr<Platform::Material> _material;
};

// If a scene has one when DebugDraw is first used, its material's colour multiplies what GL and GL2D draw.
struct DebugDrawSettings : Component {
    static void Describe(Fields<DebugDrawSettings>& fields);

    // The engine has one shader, so this is a material too: the one to copy when Material is not set.
    std::shared_ptr<Platform::Material> Shader;
    std::shared_ptr<Platform::Material> Material;
};

// These three only carry settings.
class ErrorConsole : public Component {
public:
    static void Describe(Fields<ErrorConsole>& fields);

private:
    Color _textColor{1, 0, 0};
};

class FPSMeter : public Component {
public:
    static void Describe(Fields<FPSMeter>& fields);

private:
    float _scale = 30;
    float _minFps = 10;
    Color _minFpsColor{1, 0, 0};
    float _maxFps = 60;
    Color _maxFpsColor{0, 1, 0};
};

struct InputCapture : Component {
    static void AddHandler(auto /*key*/, const Action& /*action*/) {}
};

}
