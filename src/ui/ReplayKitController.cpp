#include "ui/ReplayKitController.h"

#include "ui/UiController.h"

namespace Tofkin::Controllers::Replay {

void ReplayKitController::Awake() {
    UiController->ReplayKitController = this;
}

void ReplayKitController::SetAudio(bool active) {
    AudioSettings::ChangeMusicSettings(active);
    AudioSettings::ChangeSoundSetting(active);
}

}
