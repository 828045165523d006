/*
 * Sets a camera's field of view, shakes a node and ties a node's position to another's, in
 * components that share no state. The field of view is worked out once, at the start: from the
 * default view's height to its width, then back to a height for the real screen. The shake and the
 * constraint write their node's position anew in Update.
 */
#include "presentation/effects/NodeEffects.h"

#include "platform/render/Camera.h"

namespace Tofkin::SceneEffects {

namespace {

// The angle of a view that is so many times as wide.
float Widened(float degrees, float factor) {
    // Width grows with the tangent of half the angle, not with the angle: 90 degrees at factor 0.5
    // gives 2 * atan(0.5), about 53 degrees and not 45.
    return glm::degrees(2 * std::atan(factor * std::tan(glm::radians(degrees) / 2)));
}

}

void FOVController::Describe(Fields<FOVController>& fields) {
    fields.Add("_maxVFOV", &FOVController::_maxVFOV);
    fields.Add("_defaultVFOV", &FOVController::_defaultVFOV);
    fields.Add("_defaultAspectRatio", &FOVController::_defaultAspectRatio);
}

float FOVController::GetDefaultHFOV(float vfov, float aspectRatio) {
    return Widened(vfov, aspectRatio);
}

float FOVController::GetVFOV(const Platform::Camera& camera, float hfov) const {
    // With the default view, 55 degrees at 2:3, hfov is about 38.3. A 2:3 screen gets 55 back; a
    // 1:2 screen would need about 69.5, is held at 58 and shows less width.
    return std::min(_maxVFOV, Widened(hfov, 1 / camera.Aspect()));
}

void FOVController::Start() {
    const auto camera = GetComponent<Platform::Camera>();
    camera->fieldOfView = GetVFOV(*camera, GetDefaultHFOV(_defaultVFOV, _defaultAspectRatio));
}

void CamShake::Describe(Fields<CamShake>& fields) {
    fields.Add("camTransform", &CamShake::camTransform);
    fields.Add("shakeDuration", &CamShake::shakeDuration);
    fields.Add("shakeAmount", &CamShake::shakeAmount);
    fields.Add("decreaseFactor", &CamShake::decreaseFactor);
    fields.Add("shaketrue", &CamShake::shaketrue);
    fields.Command("shakecamera", &CamShake::shakecamera);
}

void CamShake::OnEnable() {
    if (!camTransform)
        camTransform = GetNode();
    // Taken only when enabled. Shakes are centred on it and end there, so a later move by others
    // is undone by the next shake.
    originalPos = camTransform->LocalPosition();
}

void CamShake::Update() {
    if (!shaketrue)
        return;
    if (shakeDuration > 0) {
        camTransform->SetLocalPosition(originalPos + Platform::Random::Shared().InsideUnitSphere() * shakeAmount);
        // A duration of 1 with a decreaseFactor of 2 lasts half a second. Calling shakecamera
        // meanwhile doesn't prolong it.
        shakeDuration -= Time::Delta() * decreaseFactor;
    } else {
        camTransform->SetLocalPosition(originalPos);
        shakeDuration = 1;
        shaketrue = false;
    }
}

void AP_transform_constrain::Describe(Fields<AP_transform_constrain>& fields) {
    fields.Add("Constrain_to", &AP_transform_constrain::Constrain_to);
    fields.Add("X_axis", &AP_transform_constrain::X_axis);
    fields.Add("Y_axis", &AP_transform_constrain::Y_axis);
    fields.Add("Z_axis", &AP_transform_constrain::Z_axis);
}

void AP_transform_constrain::Update() {
    // A true picks the other node's coordinate, a false keeps its own: (1, 2, 3) tied to (7, 8, 9)
    // by Y_axis alone becomes (1, 8, 3).
    GetNode().SetPosition(glm::mix(GetNode().Position(), Constrain_to->Position(), glm::bvec3(X_axis, Y_axis, Z_axis)));
}

void StartObject::Describe(Fields<StartObject>& fields) {
    fields.Command("Destroy", &StartObject::Destroy);
}

}
