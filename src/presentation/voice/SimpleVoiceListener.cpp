/*
 * Turns the microphone into a parrot: it records into a looping clip, finds a phrase by its
 * loudness and spectrum, and plays a copy of it through the output source. Update drives this in
 * two phases told apart by _talking. While it is false, StartListening notes where a voice began
 * and restarts a silence timer at each voiced frame, until SayWords cuts out the phrase. While it
 * is true, Update waits for the replay to end and then drops the phrase. ResetVoiceListener leaves
 * either phase at once.
 */
#include "presentation/voice/SimpleVoiceListener.h"

#include "core/EnvironmentStateController.h"
#include "core/state/GameStateProvider.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Microphone.h"
#include "presentation/pet/CharacterAnimationController.h"
#include "ui/UiController.h"

namespace Tofkin::Audio {

namespace {
namespace Microphone = Platform::Microphone;

constexpr int ClipLength = 30;
// The replay starts this many seconds before the phrase.
constexpr float TimeDelta = 0.01f;
}

void SimpleVoiceListener::Describe(Fields<SimpleVoiceListener>& fields) {
    fields.Add("_audioSourceOutput", &SimpleVoiceListener::_audioSourceOutput).Required();
}

void SimpleVoiceListener::Awake() {
    _audioAnalyzerSource = GetComponent<Platform::AudioSource>();
}

void SimpleVoiceListener::Init() {
    EnvironmentStateController->ChangeEnviroment.Add(this, &SimpleVoiceListener::OnChangeEnviroment);
}

void SimpleVoiceListener::Start() {
    UiController->OnUiBlockSoundRecorder.Add(this, &SimpleVoiceListener::ResetVoiceListener);
    GameStateProvider->Fatigue().InBedChange.Add(this, &SimpleVoiceListener::FatigueOnInBedChange);
}

void SimpleVoiceListener::OnChangeEnviroment() {
    // The reset runs first, while _controller is still the one found earlier, and only then is the
    // pet looked up again.
    ResetVoiceListener();
    _controller = Scenes::FindComponent<CharacterAnimationController>();
}

void SimpleVoiceListener::FatigueOnInBedChange(bool inBed) {
    if (inBed)
        ResetVoiceListener();
}

void SimpleVoiceListener::OnPause(bool paused) {
    if (paused)
        ResetVoiceListener();
    else
        StartMIcro();
}

void SimpleVoiceListener::OnQuit() {
    Microphone::End();
}

void SimpleVoiceListener::OnDestroy() {
    Microphone::End();
}

void SimpleVoiceListener::SetEnableFromToggle(bool enable) {
    _voiceEnableFromToggle = enable;
    if (enable)
        StartMIcro();
    else
        ResetVoiceListener();
}

bool SimpleVoiceListener::VoiceListeningEnableFromScene() const {
    using enum EnviromentEnum;
    const EnviromentEnum room = EnvironmentStateController->CurrentState();
    return room == Kitchen || room == Playroom || room == Bathroom || room == Bedroom;
}

void SimpleVoiceListener::StartMIcro() {
    // A phrase can't go on into another clip.
    if (_startTime)
        ResetVoiceListener();
    _micTimer.Dispose();
    _audioAnalyzerSource->SetClip(Microphone::Start(ClipLength));
    // Without a clip there is nothing to follow, and the wait below is never set up.
    if (!_audioAnalyzerSource->Clip())
        return;
    _audioAnalyzerSource->SetLooping(true);
    _micTimer = Timers::EveryFrame({this, [this] {
                                        // Playing begins only once the microphone has written a
                                        // little, so that the source follows behind the recording.
                                        if (Microphone::Position() <= 1)
                                            return;
                                        _micTimer.Dispose();
                                        _audioAnalyzerSource->Play();
                                    }});
}

void SimpleVoiceListener::Update() {
    if (!_voiceEnableFromToggle || !VoiceListeningEnableFromScene() || UiController->IsUiBlockingVoiceListener())
        return;
    // Nothing is measured during a replay, so the pet doesn't take its own voice for a new phrase.
    if (!_talking) {
        StartListening();
    } else if (!_audioSourceOutput->IsPlaying()) {
        // A replay may be over before the pet has begun to talk, and then it mustn't begin.
        SetFlag(TalkingTrigger, false);
        SetFlag(StopTalking, true);
        DropPhrase();
    }
}

void SimpleVoiceListener::StartListening() {
    if (!VoiceListeningEnableFromAnim || GameStateProvider->InBed())
        return;
    // Most frames are too quiet to be worth a spectrum.
    const float rms = CalcRms();
    if (rms <= Rms || !VoiceMeter::IsVoice(_meter.HumanFreq(*_audioAnalyzerSource), rms, Rms))
        return;
    SetFlag(ResetListening, false);
    SetFlag(ListeningTrigger, true);

    const float now = _audioAnalyzerSource->Time();
    // Only the first voiced frame sets the start. Later ones just put off the end, because each
    // disposes of the timer and sets a new one.
    if (!_startTime)
        _startTime = now;
    _timer.Dispose();
    // One that begins within the last second runs on round the clip's end.
    if (now < ClipLength - 1)
        _record = true;
    else if (_record)
        return SayWords();
    _timer = Timers::After(VoiceTime, {this, &SimpleVoiceListener::SayWords});
}

// Copies the phrase out of the looping clip and starts the replay. _startTime must be set. The
// copy reaches up to the moment of the call, so a phrase ended by the timer includes the silence
// that ended it.
void SimpleVoiceListener::SayWords() {
    const Platform::AudioClip& capture = *_audioAnalyzerSource->Clip();
    const auto sampleAt = [&](float seconds) { return static_cast<int>(seconds * Microphone::Frequency); };
    const int first = sampleAt(std::max(*_startTime - TimeDelta, 0.0f));
    // Adding the clip's length before the remainder handles a phrase that crosses the wrap: in a
    // 30-second clip, from 29.49 to 1.0 is 1 - 29.49 + 30 = 1.51 seconds.
    const int count = (sampleAt(_audioAnalyzerSource->Time()) - first + capture.samples) % capture.samples;
    // At least one sample, so that the replay clip isn't created empty when start and end
    // coincide.
    std::vector<float> phrase(std::max(count, 1));
    capture.GetData(phrase, first);
    const auto replay = Platform::AudioClip::Create("Player", static_cast<int>(phrase.size()), capture.frequency);
    replay->SetData(phrase);

    _audioSourceOutput->SetClip(replay);
    _audioSourceOutput->Play();
    _talking = true;
    SetFlag(ListeningTrigger, false);
    SetFlag(TalkingTrigger, true);
}

void SimpleVoiceListener::ResetVoiceListener() {
    if (_controller)
        VoiceListeningEnableFromAnim = true;
    // This flag stays on until the next voiced frame clears it in StartListening.
    SetFlag(ResetListening, true);
    for (const char* flag : {ListeningTrigger, StopTalking, TalkingTrigger})
        SetFlag(flag, false);
    DropPhrase();
}

void SimpleVoiceListener::DropPhrase() {
    // The timer goes together with _startTime, since SayWords reads that without checking it.
    _timer.Dispose();
    _audioSourceOutput->SetClip(nullptr);
    _startTime.reset();
    _talking = _record = false;
}

void SimpleVoiceListener::SetFlag(const char* flag, bool value) {
    if (_controller)
        _controller->Handler[flag] = value;
}

void VoiceAllowState::SetAllowed(bool allowed) {
    if (_listener)
        _listener->VoiceListeningEnableFromAnim = allowed;
}

}
