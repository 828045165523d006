/*
 * Follows the room changes with the cameras: the one selected last is switched off, then the one
 * configured for the new state is switched on. _selectedSetting is the only record of which camera
 * to switch off next.
 */
#include "rooms/house/EnvironmentStateCameraController.h"

#include "core/EnvironmentStateController.h"
#include "platform/render/Camera.h"

#include <algorithm>

namespace Tofkin::Environment {

void CameraSetting::Describe(Fields<CameraSetting>& fields) {
    fields.Add("Environment", &CameraSetting::Environment).Required();
    fields.Add("Camera", &CameraSetting::Camera).Required();
}

void EnvironmentStateCameraController::Describe(Fields<EnvironmentStateCameraController>& fields) {
    fields.Add("CameraSettings", &EnvironmentStateCameraController::CameraSettings);
}

// Before any first frame, so that the start room isn't missed and other listeners find the new camera on.
void EnvironmentStateCameraController::Awake() {
    EnvironmentStateController->ChangeEnviroment.Add(this, &EnvironmentStateCameraController::OnChangeEnviroment);
}

void EnvironmentStateCameraController::OnChangeEnviroment(EnviromentEnum state) {
    // Empty until the first state that has a setting.
    if (_selectedSetting.Camera)
        _selectedSetting.Camera->SetEnabled(false);
    // If a state is listed twice, the first setting wins.
    const auto found = std::ranges::find(CameraSettings, state, &CameraSetting::Environment);
    // The old setting stays selected with its camera already off; disabling it again at the next
    // change does no harm.
    if (found == CameraSettings.end())
        return;
    _selectedSetting = *found;
    _selectedSetting.Camera->SetEnabled(true);
}

}
