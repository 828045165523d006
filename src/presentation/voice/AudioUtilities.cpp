/*
 * Plays, fades, draws and amplifies audio sources for scene components. The two fading classes
 * keep their state differently: AudioFader counts down the seconds left and computes the volume
 * from them, while AudioPlayer lists the sources being faded and lowers each from its current
 * volume frame by frame. AudioPlayer finds its sources by the clip they hold, so Play and FadeOut
 * must be given the same clip pointer. CustomAudioFilter shares an atomic gain with the callback
 * it installs, so the two need no other link.
 */
#include "presentation/voice/AudioUtilities.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/Microphone.h"
#include "platform/render/DebugShapes.h"

#include <algorithm>
#include <cmath>

namespace Tofkin::Audio {

using Platform::AudioClip;
using Platform::AudioSource;

void AudioFader::Describe(Fields<AudioFader>& fields) {
    fields.Add("_fadeInDuration", &AudioFader::FadeInDuration);
    fields.Add("_fadeOutDuration", &AudioFader::FadeOutDuration);
    fields.Add("_fadeInOnStart", &AudioFader::FadeInOnStart);
    fields.Add("_defaultVolume", &AudioFader::DefaultVolume);
}

AudioSource& AudioFader::Source() const {
    return *GetComponent<AudioSource>();
}

void AudioFader::Start() {
    // The volume has to be read before it is set to 0 below, or a fade in would have nothing to
    // rise to.
    if (DefaultVolume < 0)
        DefaultVolume = Source().Volume();
    if (FadeInOnStart) {
        // FadeIn returns early for a source that is already at DefaultVolume, so the source is
        // silenced first.
        Source().SetVolume(0);
        FadeIn();
    }
}

void AudioFader::FadeIn(float duration) {
    if (Source().Volume() >= DefaultVolume)
        return;
    Log::Info("Fade in ({})", duration);
    Source().SetVolume(0);
    Fade(0, DefaultVolume, duration);
}

void AudioFader::FadeOut(float duration) {
    if (Source().Volume() <= 0)
        return;
    Log::Info("Fade out ({})", duration);
    Fade(DefaultVolume, 0, duration);
}

// Sets up a straight line for Update to follow: _base + _remaining * _slope is "from" when all the
// time is left and "to" when none is. Going from 0 to 0.8 in 2 seconds, the slope is -0.4, so with
// half a second left the volume is 0.6. A duration of 0 leaves nothing remaining, which also ends
// a fade already under way.
void AudioFader::Fade(float from, float to, float duration) {
    _base = to;
    _remaining = duration;
    if (duration > 0)
        _slope = (from - to) / duration;
    else
        Source().SetVolume(to);
}

void AudioFader::Update() {
    if (_remaining <= 0)
        return;
    _remaining -= Time::Delta();
    // The last step can take _remaining below 0 and the line past its end. The clamp then holds
    // the volume at 0 or DefaultVolume.
    Source().SetVolume(std::clamp(_base + _remaining * _slope, 0.0f, DefaultVolume));
}

void AudioPlayer::Describe(Fields<AudioPlayer>& fields) {
    fields.Add("defaultFadeOutDuration", &AudioPlayer::defaultFadeOutDuration);
}

void AudioPlayer::Awake() {
    _audioSources = GetNode().GetComponents<AudioSource>();
}

Ref<AudioSource> AudioPlayer::Holding(const std::shared_ptr<AudioClip>& clip) const {
    const auto found = std::ranges::find_if(_audioSources, [&](const auto& source) { return source->Clip() == clip; });
    return found == _audioSources.end() ? nullptr : *found;
}

// Prefers the source that holds the clip, then an idle one, and adds another only when all are
// playing. The clip must not be null, as its name is logged first.
void AudioPlayer::Play(const std::shared_ptr<AudioClip>& clip, float volume) {
    Log::Info("AudioPlayer.Play: {}", clip->name);
    Ref<AudioSource> source = Holding(clip);
    if (!source) {
        const auto idle = std::ranges::find_if(_audioSources, [](const auto& other) { return !other->IsPlaying(); });
        source =
            idle != _audioSources.end() ? *idle : _audioSources.emplace_back(GetNode().AddComponent<AudioSource>());
    }
    source->SetClip(clip);
    source->SetVolume(volume);
    source->SetTime(0);
    source->Play();
}

void AudioPlayer::FadeOut(const std::shared_ptr<AudioClip>& clip, float duration) {
    if (const auto source = Holding(clip); source && source->IsPlaying()) {
        Log::Info("AudioPlayer.FadeOut: {}", clip->name);
        _activeFadeOuts.push_back({source, duration});
    }
}

void AudioPlayer::Update() {
    for (auto fade = _activeFadeOuts.begin(); fade != _activeFadeOuts.end(); ++fade) {
        AudioSource& source = *fade->source;
        if (source.Volume() <= 0 || !source.IsPlaying()) {
            source.Stop();
            // Erasing invalidates the iterator, so the pass ends here and later entries wait for
            // the next frame.
            _activeFadeOuts.erase(fade);
            return;
        }
        // The step is a share of full volume: with a duration of 0.3, a source at 0.5 is silent
        // after 0.15 seconds.
        const float step = fade->duration > 0 ? Time::Delta() / fade->duration : 1;
        source.SetVolume(std::clamp(source.Volume() - step, 0.0f, 1.0f));
    }
}

void AudioVisualizer::Describe(Fields<AudioVisualizer>& fields) {
    fields.Add("YScale", &AudioVisualizer::YScale);
    fields.Add("XScale", &AudioVisualizer::XScale);
}

void AudioVisualizer::LateUpdate() {
    const auto source = GetComponent<AudioSource>();
    source->GetSpectrumData(_spectrum);
    source->GetOutputData(_samples);
    const auto draw = [this](const std::array<float, 128>& values, float z, Color color) {
        // The smaller the value, the taller its line: 0.01 gives about 4.6, which a YScale of 0.05
        // makes 0.23.
        for (size_t i = 1; i + 1 < values.size(); ++i) {
            const float x = XScale * static_cast<float>(i);
            // The others have no logarithm.
            if (values[i] > 0)
                Platform::DebugShapes::Line({x, 0, z}, {x, -YScale * std::log(values[i]), z}, {.color = color});
        }
    };
    draw(_spectrum, 0, {0, 1, 0, 1});
    draw(_samples, 1, {1, 1, 0, 1});
}

void CustomAudioFilter::Describe(Fields<CustomAudioFilter>& fields) {
    fields.Add("AmplifyGain", &CustomAudioFilter::AmplifyGain);
}

void CustomAudioFilter::Awake() {
    GetComponent<AudioSource>()->filter = [shared = _gain](std::span<float> samples) {
        // Read once per block, so that one block is scaled evenly.
        const float gain = *shared;
        for (float& sample : samples)
            sample *= gain;
    };
}

void StartPlayButton::Describe(Fields<StartPlayButton>& fields) {
    fields.Add("_source", &StartPlayButton::_source).Required();
    fields.Command("PlaySound", &StartPlayButton::PlaySound);
}

void StartPlayButton::PlaySound() {
    Platform::Microphone::End();
    _source->SetTime(0);
    _source->Play();
}

}
