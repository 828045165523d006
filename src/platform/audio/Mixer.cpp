/*
 * Mixes the playing voices into blocks of samples. Mixer::Play only queues a voice under the lock;
 * the next Advance takes it over, lets each voice add its part to the block and drops those that
 * have ended or that nobody else holds. Render drives this when there is output to fill. Without a
 * card the Late phase advances the voices by the frame's time with no output, so that they still
 * move on and end.
 */
#include "platform/audio/Mixer.h"

#include "platform/core/Engine.h"
#include "platform/data/Preferences.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {

constexpr float HighestPitch = 8;
constexpr double LongestMicrophoneLag = 0.25;

std::string MuteKey(Bus bus) {
    return "Audio" + EnumName(bus) + "Muted";
}

// Bends peaks softly into -1..1, so that many sounds at once don't crackle.
float Limit(float sample) {
    // Samples up to Knee pass unchanged, and what exceeds it is squeezed into the remaining 0.2.
    // So 1.0 becomes 0.8 + 0.2 * tanh(1), about 0.95, and louder peaks approach 1 without passing
    // it.
    constexpr float Knee = 0.8f;
    const float excess = std::abs(sample) - Knee;
    return excess <= 0 ? sample : std::copysign(Knee + (1 - Knee) * std::tanh(excess / (1 - Knee)), sample);
}

}

Voice::Voice(std::shared_ptr<const AudioClip> clip, Bus bus, float delaySeconds, AudioFilter filter)
    : _clip(std::move(clip)), _bus(bus), _filter(std::move(filter)), _reader(_clip),
      _delay(static_cast<int>(std::max(delaySeconds, 0.0f) * Mixer::Rate)) {}

double Voice::Time() const {
    return _position / _clip->frequency;
}

void Voice::Seek(double seconds) {
    _position = std::clamp<double>(seconds * _clip->frequency, 0, _clip->samples);
}

void Voice::Tap(std::span<float> samples) const {
    const double step = Step();
    // Reads the stretch that ends at the current position. It uses a reader of its own, since
    // _reader carries the state of the playback in Advance.
    ClipReader(_clip).Resample(_position - step * static_cast<double>(samples.size()), step, loop, samples);
}

double Voice::Step() const {
    return static_cast<double>(std::clamp<float>(pitch, 0, HighestPitch)) * _clip->frequency / Mixer::Rate;
}

void Voice::Advance(int count, std::span<float> out, bool silenced) {
    // The delay is counted in output samples. With 300 left and a block of 1000, the first 300
    // stay untouched and the sound starts at out[300].
    const int waited = std::min(_delay, count);
    _delay -= waited;
    count -= waited;
    if (count == 0)
        return;

    const double step = Step();
    // Read once, so that the samples and the new position agree even if the game changes loop
    // during the block.
    const bool loops = loop;
    double position = _position;
    // The gain glides across the block: a jump would click.
    const float gain = silenced || mute ? 0 : volume.load();
    // A first block has no earlier gain and starts at its own at once, so the attack of a sound is
    // not softened.
    const float lastGain = std::exchange(_lastGain, gain).value_or(gain);
    // A silent block skips the decoding and the filter, but the position below still moves on.
    if (!out.empty() && (gain > 0 || lastGain > 0)) {
        _block.resize(count);
        _reader.Resample(position, step, loops, _block);
        if (_filter)
            _filter(_block);
        const float glide = (gain - lastGain) / static_cast<float>(count);
        for (int i = 0; i < count; ++i)
            out[waited + i] += _block[i] * (lastGain + glide * static_cast<float>(i));
    }

    const double moved = position + step * count;
    const double next = loops ? BehindMicrophone(std::fmod(moved, _clip->samples)) : moved;
    // The exchange fails when the game has sought meanwhile, and its choice stands.
    if (_position.compare_exchange_strong(position, next) && next >= _clip->samples)
        _playing = false;
}

// The microphone and the card run on separate clocks, so a voice would otherwise drift off or overtake the recording.
double Voice::BehindMicrophone(double position) const {
    const std::lock_guard lock(_clip->_mutex);
    if (!_clip->_recordingAt)
        return position;
    // The distance from the voice forward to the recording, round the ring. With 441000 samples at
    // 44100 and the recording at 1000, a voice at 440000 lags 2000 and stays. One at 1500 has
    // overtaken it, which shows as a lag of 440500, above the limit of 11025, so it is put back to
    // 1000.
    const double lag = std::fmod(*_clip->_recordingAt - position + _clip->samples, _clip->samples);
    return lag > LongestMicrophoneLag * _clip->frequency ? *_clip->_recordingAt : position;
}

Mixer::Mixer() {
    for (const Bus bus : {Bus::Effects, Bus::Music})
        _muted[static_cast<size_t>(bus)] = StoredMute(bus).value_or(false);
    Engine& engine = Engine::Current();
    engine.On(Phase::Late).Add(this, [this] {
        if (!_card)
            Advance(_frameSamples.Next(), {});
    });
    engine.PauseChanged.Add(this, [this](bool paused) {
        if (_card)
            _card->SetPaused(paused);
    });
}

Mixer::~Mixer() {
    // The card goes first, while the lock and the voices that Render uses still exist.
    _card.reset();
}

void Mixer::SetCard(std::unique_ptr<ISoundCard> card) {
    _card = std::move(card);
    // PauseChanged reports only changes, so a new card has to be told the present state.
    if (_card)
        _card->SetPaused(Engine::Current().IsPaused());
}

void Mixer::Play(const std::shared_ptr<Voice>& voice) {
    const std::lock_guard lock(_mutex);
    _started.push_back(voice);
}

std::optional<bool> Mixer::StoredMute(Bus bus) const {
    const std::string key = MuteKey(bus);
    return Preferences::HasKey(key) ? std::optional(Preferences::GetInt(key) != 0) : std::nullopt;
}

void Mixer::SetMuted(Bus bus, bool muted) {
    _muted[static_cast<size_t>(bus)] = muted;
    Preferences::SetInt(MuteKey(bus), muted);
    Preferences::Save();
}

void Mixer::Render(std::span<float> out) {
    std::ranges::fill(out, 0.0f);
    Advance(static_cast<int>(out.size()), out);
    for (float& sample : out)
        sample = Limit(sample);
}

void Mixer::Advance(int count, std::span<float> out) {
    {
        const std::lock_guard lock(_mutex);
        std::ranges::move(_started, std::back_inserter(_voices));
        _started.clear();
    }
    std::erase_if(_voices, [&](const std::shared_ptr<Voice>& voice) {
        // One that was let go gets a last block in which to fade.
        const bool abandoned = voice.use_count() == 1;
        voice->Advance(count, out, abandoned || IsMuted(voice->_bus));
        return abandoned || !voice->IsPlaying();
    });
}

int Mixer::FrameSamples::Next() {
    // Carries the fraction over, so that no time is lost to rounding. Frames of 1/64 second are
    // 689.0625 samples each: 689 are returned, and every sixteenth frame gets one more.
    _fraction += static_cast<double>(Time::RealDelta()) * Rate;
    const int whole = static_cast<int>(_fraction);
    _fraction -= whole;
    return whole;
}

}
