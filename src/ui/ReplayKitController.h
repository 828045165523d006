#pragma once

#include "base/di/Dependency.h"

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

    void OnPreviewClosed(const std::string& /*message*/) { SetAudio(true); }
    void SetAudio(bool active);

    Dependency<Ui::UiController> UiController{this};
    Dependency<Audio::SimpleVoiceListener> SimpleVoiceListener{this};

private:
    void Awake() override;
};

}

namespace Tofkin::UI::View::Replay {

// With nothing to record, the recording toggle takes itself off the screen.
class ReplayKitButtonView : public Component {
    void Start() override { GetNode().Destroy(); }
};

}
