/*
 * Plays one clip through a Voice that each Play creates and hands to the Mixer. Volume, pitch,
 * loop and mute live in the source's own fields, and Apply copies them to the voice, so they
 * outlast any one voice. Stop only lets go of the voice, which the Mixer then fades out. The sound
 * just played can be read back as samples or as a spectrum.
 */
#include "platform/audio/AudioSource.h"

#include "platform/core/Global.h"

#include <algorithm>
#include <cmath>
#include <kiss_fftr.h>
#include <numbers>

namespace Platform {

namespace {

// The tables and buffers for spectra of one size.
class Spectrum {
public:
    explicit Spectrum(size_t bins)
        : samples(2 * bins), _window(2 * bins), _transformed(bins + 1),
          _plan(kiss_fftr_alloc(static_cast<int>(2 * bins), 0, nullptr, nullptr), &std::free) {
        constexpr double Mean = 0.35875;
        for (size_t i = 0; i < _window.size(); ++i) {
            const double angle = std::numbers::pi * static_cast<double>(i) / static_cast<double>(bins);
            const double weight =
                Mean - 0.48829 * std::cos(angle) + 0.14128 * std::cos(2 * angle) - 0.01168 * std::cos(3 * angle);
            // A sine of amplitude A reaches about A * bins in a transform of 2 * bins unweighted
            // samples, and Mean times that through this window, whose average is Mean. The
            // division brings its peak back to A.
            _window[i] = static_cast<float>(weight / (Mean * static_cast<double>(bins)));
        }
    }

    // Overwrites samples with their weighted form, so they must be filled anew before each call.
    // The transform yields one value more than there are bins; the last, at half the rate, is left
    // out.
    void Analyse(std::span<float> bins) {
        std::ranges::transform(samples, _window, samples.begin(), std::multiplies());
        kiss_fftr(_plan.get(), samples.data(), _transformed.data());
        for (size_t i = 0; i < bins.size(); ++i)
            bins[i] = std::hypot(_transformed[i].r, _transformed[i].i);
    }

    std::vector<float> samples;

private:
    std::vector<float> _window;
    std::vector<kiss_fft_cpx> _transformed;
    std::unique_ptr<kiss_fftr_state, void (*)(void*)> _plan;
};

struct Spectra {
    std::map<size_t, Spectrum> bySize;
};

}

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Add("clip", &AudioSource::_clip);
    fields.Property("volume", &AudioSource::Volume, &AudioSource::SetVolume);
    fields.Property("pitch", &AudioSource::Pitch, &AudioSource::SetPitch);
    fields.Property("loop", &AudioSource::IsLooping, &AudioSource::SetLooping);
    fields.Property("mute", &AudioSource::IsMuted, &AudioSource::SetMuted);
    fields.Add("bus", &AudioSource::bus);
    fields.Add("playOnAwake", &AudioSource::playOnAwake);
}

void AudioSource::OnEnable() {
    if (playOnAwake)
        Play();
}

// Stop also clears the start time, so a SetTime meant for the new clip has to follow this call.
void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    Stop();
    _clip = std::move(clip);
}

void AudioSource::Play(float delaySeconds) {
    if (!_clip || !IsActiveAndEnabled())
        return;
    _voice = std::make_shared<Voice>(_clip, bus, delaySeconds, filter);
    // The start time serves one Play; the next begins at 0 unless it is set again.
    _voice->Seek(std::exchange(_startTime, 0));
    // Comes before the mixer gets the voice, or its first block could sound with other settings.
    Apply();
    Global<Mixer>().Play(_voice);
}

void AudioSource::Stop() {
    _voice.reset();
    _startTime = 0;
}

float AudioSource::Time() const {
    return IsPlaying() ? static_cast<float>(_voice->Time()) : _startTime;
}

void AudioSource::SetTime(float seconds) {
    if (IsPlaying())
        _voice->Seek(seconds);
    else
        _startTime = seconds;
}

void AudioSource::SetVolume(float volume) {
    _volume = Clamp01(volume);
    Apply();
}

void AudioSource::SetPitch(float pitch) {
    _pitch = pitch;
    Apply();
}

void AudioSource::SetLooping(bool loop) {
    _loop = loop;
    Apply();
}

void AudioSource::SetMuted(bool mute) {
    _mute = mute;
    Apply();
}

void AudioSource::Apply() {
    if (!_voice)
        return;
    _voice->volume = _volume;
    _voice->pitch = _pitch;
    _voice->loop = _loop;
    _voice->mute = _mute;
}

void AudioSource::GetOutputData(std::span<float> samples) const {
    if (IsPlaying())
        _voice->Tap(samples);
    else
        std::ranges::fill(samples, 0.0f);
}

void AudioSource::GetSpectrumData(std::span<float> bins) const {
    if (bins.empty())
        return;
    // The window and plan for each size are built once and kept; try_emplace builds nothing when
    // the size is already there.
    Spectrum& spectrum = Global<Spectra>().bySize.try_emplace(bins.size(), bins.size()).first->second;
    GetOutputData(spectrum.samples);
    spectrum.Analyse(bins);
}

}
