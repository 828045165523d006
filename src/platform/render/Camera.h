#pragma once

#include "platform/scene/Component.h"

namespace Platform {

// Looks along its node's -z and draws on the whole screen. A negative x scale mirrors the view.
//
// A screen point is in pixels and a viewport point in fractions, both from the bottom left; the z of either is the
// distance ahead of the camera.
class Camera : public Component {
public:
    Camera();
    static void Describe(Fields<Camera>& fields);

    // The active camera tagged "MainCamera", else the active one of the lowest depth; empty when there is none.
    static Ref<Camera> Main();
    // The active cameras, in the order in which they draw.
    static std::vector<Ref<Camera>> All();

    bool Sees(int layer) const { return (cullingMask >> layer) & 1; }
    float Aspect() const;
    // The width and height of what it sees at that distance, in world units.
    Vec2 ViewSize(float distance) const;
    Mat4 View() const;
    Mat4 Projection() const;

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;
    // Starts on the near plane; the direction has length 1.
    Ray ScreenPointToRay(Vec2 screen) const;

    bool orthographic = false;
    // Half the height of an orthographic view. The default shows 1920 picture pixels.
    float orthographicSize = 9.6f;
    // Vertical, in degrees.
    float fieldOfView = 60;
    float nearClip = 0.3f;
    float farClip = 1000;
    // Cameras of greater depth draw later.
    float depth = 0;
    // A bit for each layer that it draws.
    int cullingMask = -1;
    // Without one it draws over what earlier cameras drew.
    std::optional<Color> clearColor;
};

}
