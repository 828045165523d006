#include "ui/ReplayKitController.h"

#include "presentation/voice/SimpleVoiceListener.h"
#include "ui/UiController.h"

namespace Tofkin::Controllers::Replay {

void ReplayKitController::Awake() {
    UiController->ReplayKitController = this;
}

void ReplayKitController::SetAudio(bool active) {
    SimpleVoiceListener->SetEnableFromToggle(active);
    AudioSettings::ChangeMusicSettings(active);
    AudioSettings::ChangeSoundSetting(active);
}

}
