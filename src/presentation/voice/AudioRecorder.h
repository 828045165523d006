#pragma once

#include "platform/Platform.h"
#include "presentation/voice/VoiceMeter.h"

namespace Tofkin::Audio {

// Tells whether a source is playing a voice, and for how long it has or hasn't.
class AudioAnalyzer {
public:
    explicit AudioAnalyzer(Ref<Platform::AudioSource> source) : _source(source) {}

    // The owner calls it once a frame.
    void Update();
    void ResetSilenceTime();

    float RmsThreshold = 0.16f;
    float MinSilenceTime = 0.6f;

    float Rms = 0;
    bool HumanVoiceDetected = false;
    float SilenceTime = 0;
    float VoiceTime = 0;

private:
    Ref<Platform::AudioSource> _source;
    VoiceMeter _meter;
};

class IAudioRecorder {
public:
    virtual ~IAudioRecorder() = default;

    virtual void ToggleVoiceRecognition(bool enable) = 0;
    virtual bool VoiceRecognitionEnabled() const = 0;
    // Drops the phrase that is being recorded or played, if any.
    virtual void Interrupt() = 0;

    Event<> StartedListening;
    Event<> StoppedListening;
    Event<> TalkingCancelled;
    // The source that plays the phrase, and the phrase's seconds.
    Event<Ref<Platform::AudioSource>, float> TalkingStarted;
    Event<> TalkingStopped;
};

// Records a phrase and plays it back higher, knowing nothing of the pet. It needs an audio source on its own node, and
// takes the microphone from whoever else has it.
class AudioRecorder : public Component, public IAudioRecorder {
public:
    static void Describe(Fields<AudioRecorder>& fields);

    // In seconds.
    static constexpr float MinVoiceDuration = 0.1f;
    static constexpr int ClipLengthSec = 30;

    void ToggleVoiceRecognition(bool enable) override;
    bool VoiceRecognitionEnabled() const override { return _recognitionEnabled; }
    void Interrupt() override;

    float TargetPitch = 1.3f;

private:
    enum class RecorderState { NotInitialized, BackgroundListening, Recording, Speaking };

    void OnEnable() override { Restart(); }
    void Update() override;
    void OnDisable() override;
    void OnPause(bool paused) override;

    void Restart();
    Routine StartUp();
    void StartBackgroundListening();
    void ListenForVoice();
    void Record();
    void StartTalking();
    void Speak();
    // The seconds from one position of the looping clip on to another.
    static float Between(float from, float to);

    Ref<Platform::AudioSource> _audioPlayer;
    Ref<Platform::AudioSource> _audio;
    std::optional<AudioAnalyzer> _audioAnalyzer;
    RoutineHandle _startUp;

    RecorderState _state = RecorderState::NotInitialized;
    bool _recognitionEnabled = false;
    float _backgroundListeningDelay = 0;
    float _startRecordTime = 0;
    // What is left to play.
    float _recordDuration = 0;
    float _prevAudioTime = 0;
};

}
