#pragma once

#include "base/di/Dependency.h"
#include "core/Enums.h"

namespace Platform {
class Camera;
}

namespace Tofkin {
class EnvironmentStateController;
}

namespace Tofkin::Environment {

struct CameraSetting {
    static void Describe(Fields<CameraSetting>& fields);

    EnviromentEnum Environment{};
    Ref<Platform::Camera> Camera;
};

// Keeps the camera of the current room enabled, and no other. A state without a setting has no camera.
class EnvironmentStateCameraController : public SceneObject {
public:
    static void Describe(Fields<EnvironmentStateCameraController>& fields);

    std::vector<CameraSetting> CameraSettings;
    Dependency<Tofkin::EnvironmentStateController> EnvironmentStateController{this};

private:
    void Awake() override;
    void OnChangeEnviroment(EnviromentEnum state);

    CameraSetting _selectedSetting;
};

}
