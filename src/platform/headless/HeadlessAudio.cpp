/*
 * Stands in for the sound card and the microphone, moving by frames where hardware would set the
 * pace. Once Listen has set the card, the mixer renders in the late phase of a frame and the
 * result is appended to the output. Speak sets a clip and its starting time, from which Hear works
 * out the part that the microphone reads.
 */
#include "platform/headless/HeadlessAudio.h"

#include "platform/audio/AudioManager.h"
#include "platform/audio/Microphone.h"
#include "platform/core/Engine.h"
#include "platform/core/Global.h"

namespace Platform {

namespace {

class SteppedCard final : public ISoundCard, public Object {
public:
    explicit SteppedCard(HeadlessAudio& audio) {
        // The card owns this handler, so rendering stops when the card is destroyed.
        Engine::Current().On(Phase::Late).Add(this, [this, audio = Ref(audio)] {
            const size_t count = _samples.Next();
            // The output grows first, since growing may move the buffer; the span is taken
            // afterwards and covers only the new samples.
            audio->output.resize(audio->output.size() + count);
            Global<Mixer>().Render(std::span(audio->output).last(count));
        });
    }

    // A paused engine has no frames.
    void SetPaused(bool) override {}

private:
    Mixer::FrameSamples _samples;
};

}

class HeadlessAudio::ScriptedMicrophone final : public IMicrophoneDevice {
public:
    explicit ScriptedMicrophone(HeadlessAudio& audio) : _audio(audio) {}

    std::vector<std::string> Names() const override { return {"Scripted microphone"}; }
    bool Open() override { return true; }
    void Close() override {}
    void Read(std::vector<float>& samples) override { _audio->Hear(samples); }

private:
    Ref<HeadlessAudio> _audio;
};

HeadlessAudio::HeadlessAudio() {
    Microphone::SetDevice(std::make_unique<ScriptedMicrophone>(*this));
    AudioManager::Played().Add(this, [this](const std::string& name) { played.push_back(name); });
}

float HeadlessAudio::Speak(const std::filesystem::path& file) {
    return Speak(AudioClip::Open(file));
}

float HeadlessAudio::Speak(std::shared_ptr<const AudioClip> clip) {
    _speech = std::move(clip);
    // The reader is made anew for the clip just set, so a second Speak replaces a speech still
    // under way.
    _speechReader.emplace(_speech);
    _speechStart = Time::RealNow();
    return _speech->Length();
}

void HeadlessAudio::Listen() {
    Global<Mixer>().SetCard(std::make_unique<SteppedCard>(*this));
}

void HeadlessAudio::Hear(std::vector<float>& samples) {
    const size_t count = _heardSamples.Next();
    // The added samples are zeros, and stay silent when there is no speech or it is over.
    samples.resize(samples.size() + count);
    // The samples cover the frame that has just passed, so they begin one delta back. For a speech
    // begun at 10 seconds, with now at 10.5 and a delta of 0.1, reading starts at 0.4 seconds,
    // which is sample 17640 of a clip at 44100.
    const double spoken = Time::RealNow() - Time::RealDelta() - _speechStart;
    if (_speech && spoken < _speech->Length())
        _speechReader->Resample(spoken * _speech->frequency, static_cast<double>(_speech->frequency) / Mixer::Rate,
                                false, std::span(samples).last(count));
}

}
