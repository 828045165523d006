#pragma once

#include "presentation/pet/AnimationStateChange.h"
#include "presentation/voice/VoiceMeter.h"

namespace Tofkin::Ui {
class UiController;
}

namespace Tofkin::Audio {

// Listens for a phrase and has the pet say it back, at the pitch of the output source. The muted source on its own
// node follows the microphone. What the child says is only ever kept in memory.
class SimpleVoiceListener : public SceneObject {
public:
    static void Describe(Fields<SimpleVoiceListener>& fields);

    // Flags of the pet's animator.
    static constexpr char TalkingTrigger[] = "Talking";
    static constexpr char ListeningTrigger[] = "Listening";
    static constexpr char StopTalking[] = "StopTalking";
    static constexpr char ResetListening[] = "Reset_listening";

    void Init();

    bool EnableFromToggle() const { return _voiceEnableFromToggle; }
    // Switching on starts the microphone afresh. Switching off leaves it running, unheard.
    void SetEnableFromToggle(bool enable);
    // In the four main rooms.
    bool VoiceListeningEnableFromScene() const;
    // Drops the phrase that is being heard or said.
    void ResetVoiceListener();
    // The loudness of this frame.
    float CalcRms() { return _meter.Rms(*_audioAnalyzerSource); }

    // Whether the pet's animation lets it listen.
    bool VoiceListeningEnableFromAnim = true;
    // Anything quieter is not a voice.
    float Rms = 0.016f;
    // The seconds of silence that end a phrase.
    float VoiceTime = 1;

    Dependency<Tofkin::EnvironmentStateController> EnvironmentStateController{this};
    Dependency<Ui::UiController> UiController{this};
    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void OnDestroy() override;

    void OnChangeEnviroment();
    void FatigueOnInBedChange(bool inBed);
    void StartMIcro();
    void StartListening();
    void SayWords();
    void DropPhrase();
    void SetFlag(const char* flag, bool value);

    Ref<Platform::AudioSource> _audioSourceOutput;
    Ref<Platform::AudioSource> _audioAnalyzerSource;
    Ref<CharacterAnimationController> _controller;
    VoiceMeter _meter;

    bool _voiceEnableFromToggle = false;
    // Where in the microphone's clip the phrase that is being heard began.
    std::optional<float> _startTime;
    // The phrase is cut off when it reaches the clip's last second.
    bool _record = false;
    bool _talking = false;
    Subscription _timer;
    Subscription _micTimer;
};

// Lets the pet listen only in the listed states: those in which it makes no sound itself.
class VoiceAllowState : public AnimationAllowState {
public:
    static void Describe(Fields<VoiceAllowState>& fields) { fields.Base<AnimationAllowState>(); }

private:
    void Awake() override { _listener = Scenes::FindComponent<SimpleVoiceListener>(); }
    void SetAllowed(bool allowed) override;

    // A scene may show the pet without one.
    Ref<SimpleVoiceListener> _listener;
};

}

namespace Tofkin {
using Audio::SimpleVoiceListener;
}
