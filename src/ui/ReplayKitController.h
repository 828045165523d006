#pragma once

#include "base/di/Dependency.h"

namespace Controllers::Ui {
class ToggleWithClick;
}
namespace Tofkin::Audio {
class SimpleVoiceListener;
}
namespace Tofkin::Ui {
class UiController;
}

namespace Tofkin::Controllers::Replay {

// Screen recording, which this platform doesn't have: it never records.
class ReplayKitController : public SceneObject {
public:
    static constexpr bool IsApiAvailable = false;
    static constexpr bool IsRecording = false;

    void ToggleRecording() {}
    void StopRecording() {}
    void ShowPreview() {}
    void OnPreviewClosed(const std::string& /*message*/) { SetAudio(true); }
    // Listening, music and sound together.
    void SetAudio(bool active);

    Subject<bool> SubjectIsRecordingChanged;

    Dependency<Ui::UiController> UiController{this};
    Dependency<Audio::SimpleVoiceListener> SimpleVoiceListener{this};

private:
    void Awake() override;
};

}

namespace Tofkin::UI::View::Replay {

// The recording toggle. With nothing to record, it takes itself off the screen on its first frame.
class ReplayKitButtonView : public SceneObject {
public:
    static void Describe(Fields<ReplayKitButtonView>& fields);

    // Ties the toggle on its node to the recording.
    void Init();
    void OnClick();

    Dependency<Controllers::Replay::ReplayKitController> ReplayKitController{this};

private:
    void Start() override { GetNode().Destroy(); }
    void OnRecordingChanged(bool isRecording);

    Ref<::Controllers::Ui::ToggleWithClick> _toggle;
    bool _destroyOnStopRecording = false;
};

}
