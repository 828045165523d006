/*
 * Finds the active cameras and converts between world, viewport and screen. Cameras list
 * themselves when constructed, and All filters and sorts that list at each call, so later changes
 * of depth or state need no notice. Screen conversions go through viewport fractions, which rest
 * on ViewSize and View. Nothing is cached, so the results follow the node and the screen.
 */
#include "platform/render/Camera.h"

#include "platform/core/Global.h"
#include "platform/render/Screen.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Platform {

namespace {

struct Cameras {
    std::vector<Ref<Camera>> all;
};

}

// Listed from the start, so that a component finds the camera of its scene even if it wakes first.
Camera::Camera() {
    auto& all = Global<Cameras>().all;
    // Destroyed cameras don't remove themselves, so the empty references are cleared out whenever
    // a new one comes.
    std::erase_if(all, [](const Ref<Camera>& camera) { return !camera; });
    all.emplace_back(this);
}

void Camera::Describe(Fields<Camera>& fields) {
    fields.Add("orthographic", &Camera::orthographic);
    fields.Add("orthographicSize", &Camera::orthographicSize);
    fields.Add("fieldOfView", &Camera::fieldOfView);
    fields.Add("nearClip", &Camera::nearClip);
    fields.Add("farClip", &Camera::farClip);
    fields.Add("depth", &Camera::depth);
    fields.Add("cullingMask", &Camera::cullingMask);
    fields.Add("clearColor", &Camera::clearColor);
}

Ref<Camera> Camera::Main() {
    const auto all = All();
    for (const Ref<Camera>& camera : all)
        if (camera->GetNode().tag == "MainCamera")
            return camera;
    // All is sorted by depth, so the front one is the lowest. The loop above likewise takes the
    // lowest of several tagged cameras.
    return all.empty() ? Ref<Camera>() : all.front();
}

std::vector<Ref<Camera>> Camera::All() {
    std::vector<Ref<Camera>> all;
    for (const Ref<Camera>& camera : Global<Cameras>().all)
        if (camera && camera->IsEnabled() && camera->GetNode().IsActiveInHierarchy())
            all.push_back(camera);
    // Cameras of equal depth keep the order in which they were made.
    std::ranges::stable_sort(all, {}, [](const Ref<Camera>& camera) { return camera->depth; });
    return all;
}

float Camera::Aspect() const {
    return Screen::Aspect();
}

Vec2 Camera::ViewSize(float distance) const {
    // An orthographic view is equally high at any distance: 2 * 9.6 = 19.2 by default. In
    // perspective it grows with distance: at 10 units and 60 degrees it is 2 * 10 * tan(30°),
    // about 11.5.
    const float height = 2 * (orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2));
    return {height * Aspect(), height};
}

Mat4 Camera::View() const {
    // Only the sign of the x scale counts. The flip comes after the rotation, so it swaps left and
    // right on the screen.
    const Mat4 mirror = glm::scale(Mat4(1), Vec3(GetNode().LocalScale().x < 0 ? -1 : 1, 1, 1));
    return glm::translate(mirror * glm::mat4_cast(glm::conjugate(GetNode().Rotation())), -GetNode().Position());
}

Mat4 Camera::Projection() const {
    if (!orthographic)
        return glm::perspective(glm::radians(fieldOfView), Aspect(), nearClip, farClip);
    const Vec2 half = ViewSize(0) / 2.0f;
    return glm::ortho(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    // The camera looks along -z, so a point ahead has a negative z here, and the distance is -z.
    const Vec3 seen(View() * Vec4(world, 1));
    const Vec2 size = ViewSize(-seen.z);
    // At the eye of a perspective camera the view has no size; the middle is returned rather than
    // dividing by zero.
    return {size.y == 0 ? Vec2(0.5f) : Vec2(seen) / size + 0.5f, -seen.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Vec3 seen((Vec2(viewport) - 0.5f) * ViewSize(viewport.z), -viewport.z);
    // A vector times a matrix applies its transpose, which for a rotation, mirrored or not, is the
    // inverse. This undoes View without inverting it.
    return GetNode().Position() + (seen * glm::mat3(View()));
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
    // The 1 leaves the distance in z as it is.
    return screen / Vec3(Screen::Size(), 1);
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
    return viewport * Vec3(Screen::Size(), 1);
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Vec3 origin = ScreenToWorldPoint({screen, nearClip});
    // A second point 10 units further ahead gives the direction, which suits both kinds of camera:
    // the rays spread in perspective and run parallel in an orthographic view.
    return {origin, Normalized(ScreenToWorldPoint({screen, nearClip + 10}) - origin)};
}

}
