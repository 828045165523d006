/*
 * Listens to the microphone, records a phrase once a voice is heard and plays it back at
 * TargetPitch. StartUp prepares two looping sources, one following the microphone and one for
 * playback; after that, Update refreshes the analyzer and runs the step for the current state. The
 * states go from listening to recording to speaking and back, and Interrupt cuts a phrase short.
 * The microphone's clip is a ring of ClipLengthSec seconds, so distances between positions go
 * through Between.
 */
#include "presentation/voice/AudioRecorder.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/Microphone.h"

namespace Tofkin::Audio {

namespace {
namespace Microphone = Platform::Microphone;
using Platform::AudioSource;

// The recording starts this many seconds before the voice.
constexpr float BackStepTime = 0.1f;
// Lets the echo of its own playback die away.
constexpr float MinBackgroundListeningDelay = 0.5f;
}

// VoiceTime and SilenceTime exclude each other: a frame with a voice zeroes the silence, and one
// without zeroes the voice.
void AudioAnalyzer::Update() {
    const float bandLevel = _meter.HumanFreq(*_source);
    Log::Info("{}", bandLevel);
    Rms = _meter.Rms(*_source);
    HumanVoiceDetected = VoiceMeter::IsVoice(bandLevel, Rms, RmsThreshold);
    VoiceTime = HumanVoiceDetected ? VoiceTime + Time::Delta() : 0;
    SilenceTime = HumanVoiceDetected ? 0 : SilenceTime + Time::Delta();
}

void AudioAnalyzer::ResetSilenceTime() {
    Log::Info("Reset silence time");
    SilenceTime = 0;
}

void AudioRecorder::Describe(Fields<AudioRecorder>& fields) {
    fields.Add("_audioPlayer", &AudioRecorder::_audioPlayer).Required();
    fields.Add("TargetPitch", &AudioRecorder::TargetPitch);
}

// In the 30-second ring, from 29 to 1 is 1 + 30 - 29 = 2 seconds. Equal positions give 0, so a
// full turn can't be told from none.
float AudioRecorder::Between(float from, float to) {
    return to >= from ? to - from : to + ClipLengthSec - from;
}

void AudioRecorder::ToggleVoiceRecognition(bool enable) {
    if (std::exchange(_recognitionEnabled, enable) != enable)
        Log::Info("<color=#4C4C99>Voice recognition {}</color>", enable ? "enabled" : "disabled");
}

// Record also ends up here when a phrase is too short. Listening resumes before the event, so
// handlers find the recorder ready.
void AudioRecorder::Interrupt() {
    if (_state != RecorderState::Recording && _state != RecorderState::Speaking)
        return;
    StartBackgroundListening();
    TalkingCancelled.Raise();
}

// Restart uses this as its reset too. NotInitialized keeps Update away from the sources until
// StartUp has finished.
void AudioRecorder::OnDisable() {
    _startUp.Stop();
    _state = RecorderState::NotInitialized;
    _audio = nullptr;
    if (_audioPlayer)
        _audioPlayer->SetClip(nullptr);
}

// Pausing ends the microphone, so resuming sets everything up anew and reports a cancel even if no
// phrase was under way.
void AudioRecorder::OnPause(bool paused) {
    if (!IsEnabled())
        return;
    if (paused)
        return Microphone::End();
    Restart();
    TalkingCancelled.Raise();
}

void AudioRecorder::Restart() {
    OnDisable();
    _startUp = StartRoutine(StartUp());
}

// Leaving early, without a microphone or its clip, keeps the state at NotInitialized, and Update
// then does nothing.
Routine AudioRecorder::StartUp() {
    if (Microphone::Devices().empty()) {
        Log::Warning("Microphone not found!");
        co_return;
    }
    for (const std::string& name : Microphone::Devices())
        Log::Info("Microphone found: {}", name);

    co_await Wait::Until([this] { return static_cast<bool>(_audio = GetComponent<AudioSource>()); });
    _audio->SetClip(Microphone::Start(ClipLengthSec));
    if (!_audio->Clip())
        co_return;
    _audio->SetPitch(1);
    _audio->SetMuted(true);
    // As long as the microphone's clip, so that StartTalking can copy the samples whole and use
    // the same positions.
    _audioPlayer->SetClip(Platform::AudioClip::Create("Player", _audio->Clip()->samples, Microphone::Frequency));
    _audioPlayer->SetPitch(TargetPitch);
    _audioPlayer->SetMuted(false);
    for (const Ref<AudioSource>& source : {_audio, _audioPlayer}) {
        source->SetLooping(true);
        source->playOnAwake = false;
    }

    // Waits for the first samples, so the source follows behind the microphone's writing.
    co_await Wait::Until([] { return Microphone::Position() > 0; });
    _audio->Play();
    _audioAnalyzer.emplace(_audio);
    StartBackgroundListening();
    Update();
}

void AudioRecorder::StartBackgroundListening() {
    _audioPlayer->Stop();
    _backgroundListeningDelay = 0;
    _state = RecorderState::BackgroundListening;
}

void AudioRecorder::Update() {
    if (_state == RecorderState::NotInitialized)
        return;
    _audioAnalyzer->Update();
    if (_state == RecorderState::BackgroundListening)
        ListenForVoice();
    else if (_state == RecorderState::Recording)
        Record();
    else
        Speak();
}

// Recognition is checked here alone, so switching it off lets a phrase already begun run to its
// end.
void AudioRecorder::ListenForVoice() {
    _backgroundListeningDelay += Time::RealDelta();
    if (_backgroundListeningDelay < MinBackgroundListeningDelay || !_recognitionEnabled ||
        !_audioAnalyzer->HumanVoiceDetected)
        return;
    _state = RecorderState::Recording;
    // Steps back 0.1 seconds around the ring: at 5 the start is 4.9, at 0.05 it is 29.95.
    _startRecordTime = Between(BackStepTime, _audio->Time());
    StartedListening.Raise();
}

void AudioRecorder::Record() {
    const float recorded = Between(_startRecordTime, _audio->Time());
    if (_audioAnalyzer->SilenceTime < _audioAnalyzer->MinSilenceTime) {
        // The microphone is about to overwrite the phrase's start.
        if (recorded > ClipLengthSec - 1)
            StartTalking();
        return;
    }
    // Leaves out the lead-in and the closing silence: 1.5 recorded with 0.6 of silence gives 0.8
    // and is played, while 0.75 gives 0.05 and is dropped.
    const float voiced = recorded - BackStepTime - _audioAnalyzer->SilenceTime;
    Log::Info("Duration: {}, frequency: {}, silence: {}, position: {}", voiced, Microphone::Frequency,
              _audioAnalyzer->SilenceTime, Microphone::Position());
    _audioAnalyzer->ResetSilenceTime();
    if (voiced > MinVoiceDuration)
        StartTalking();
    else
        Interrupt();
}

void AudioRecorder::StartTalking() {
    _state = RecorderState::Speaking;
    _recordDuration = Between(_startRecordTime, _audio->Time());
    // Playback needs its own copy, because the microphone goes on writing into its clip.
    std::vector<float> samples(_audio->Clip()->samples);
    _audio->Clip()->GetData(samples);
    _audioPlayer->Clip()->SetData(samples);
    _audioPlayer->SetTime(_startRecordTime);
    _audioPlayer->Play();
    _prevAudioTime = _audioPlayer->Time();
    StoppedListening.Raise();
    TalkingStarted.Raise(_audioPlayer, _recordDuration);
}

// The player loops and wouldn't stop at the phrase's end, so the clip seconds passed since the
// last frame are counted off, across the ring's end too.
void AudioRecorder::Speak() {
    const float now = _audioPlayer->Time();
    _recordDuration -= Between(std::exchange(_prevAudioTime, now), now);
    if (_recordDuration > 0 && _audioPlayer->IsPlaying())
        return;
    StartBackgroundListening();
    TalkingStopped.Raise();
}

}
