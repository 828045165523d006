/*
 * Ties a toggle to a controller whose recording state is constantly false, and switches listening,
 * music and sound as one. A click is passed to the controller, and the state is then copied back
 * to the toggle.
 */
#include "ui/ReplayKitController.h"

#include "presentation/voice/SimpleVoiceListener.h"
#include "ui/UiController.h"
#include "ui/widgets/ToggleWithClick.h"

namespace Tofkin::Controllers::Replay {

void ReplayKitController::Awake() {
    // UiController holds this reference until its Reset empties it.
    UiController->ReplayKitController = this;
}

void ReplayKitController::SetAudio(bool active) {
    SimpleVoiceListener->SetEnableFromToggle(active);
    AudioSettings::ChangeMusicSettings(active);
    AudioSettings::ChangeSoundSetting(active);
}

}

namespace Tofkin::UI::View::Replay {

void ReplayKitButtonView::Describe(Fields<ReplayKitButtonView>& fields) {
    fields.Add("_destroyOnStopRecording", &ReplayKitButtonView::_destroyOnStopRecording);
}

void ReplayKitButtonView::Init() {
    // Both handlers use _toggle, so it is found before they are hooked up.
    _toggle = GetComponent<ToggleWithClick>();
    _toggle->OnClick.Add(this, &ReplayKitButtonView::OnClick);
    _toggle->SetOn(ReplayKitController->IsRecording);
    ReplayKitController->SubjectIsRecordingChanged.Subscribe(this, &ReplayKitButtonView::OnRecordingChanged);
}

void ReplayKitButtonView::OnClick() {
    ReplayKitController->ToggleRecording();
    // Overrides whatever the click did to the toggle: it shows off again.
    _toggle->SetOn(ReplayKitController->IsRecording);
}

void ReplayKitButtonView::OnRecordingChanged(bool isRecording) {
    _toggle->SetOn(isRecording);
    if (!isRecording && _destroyOnStopRecording)
        GetNode().Destroy();
}

}
