#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/events/Object.h"

#include <atomic>

namespace Platform {

// The player's switches silence Effects and Music; nothing silences Direct.
NAMED_ENUM(Bus, Effects, Music, Direct);

// Changes a block of samples on its way out. It runs on the sound card's thread.
using AudioFilter = std::function<void(std::span<float> samples)>;

// One playing of a clip. The mixer plays it until it ends or its starter lets go of it.
class Voice {
public:
    Voice(std::shared_ptr<const AudioClip> clip, Bus bus, float delaySeconds = 0, AudioFilter filter = {});

    // True during its delay too.
    bool IsPlaying() const { return _playing; }
    // In seconds of the clip.
    double Time() const;
    void Seek(double seconds);
    // What it played last, before volume, mute and filter, at the mixer's rate.
    void Tap(std::span<float> samples) const;

    std::atomic<float> volume = 1;
    std::atomic<float> pitch = 1;
    std::atomic<bool> loop = false;
    std::atomic<bool> mute = false;

private:
    friend class Mixer;

    // Moves on by that many output samples, and adds them to `out` unless that is empty.
    void Advance(int count, std::span<float> out, bool silenced);
    double Step() const;
    double BehindMicrophone(double position) const;

    const std::shared_ptr<const AudioClip> _clip;
    const Bus _bus;
    const AudioFilter _filter;
    ClipReader _reader;
    std::vector<float> _block;
    int _delay;
    std::optional<float> _lastGain;
    std::atomic<double> _position = 0;
    std::atomic<bool> _playing = true;
};

// Takes the mixer's output. A card calls Mixer::Render, from any thread, until it is destroyed.
class ISoundCard {
public:
    virtual ~ISoundCard() = default;
    virtual void SetPaused(bool paused) = 0;
};

// Adds up the voices, in mono. Get it with Global<Mixer>(). Without a card the voices advance with the frames, and
// nothing is decoded.
class Mixer : public Object {
public:
    static constexpr int Rate = 44100;

    Mixer();
    ~Mixer() override;

    void SetCard(std::unique_ptr<ISoundCard> card);
    void Play(const std::shared_ptr<Voice>& voice);

    // The player's switch for Effects or Music, kept in the preferences; empty until it has been set.
    std::optional<bool> StoredMute(Bus bus) const;
    void SetMuted(Bus bus, bool muted);
    bool IsMuted(Bus bus) const { return _muted[static_cast<size_t>(bus)]; }

    void Render(std::span<float> out);

    // Counts off the output samples of successive frames.
    class FrameSamples {
    public:
        int Next();

    private:
        double _fraction = 0;
    };

private:
    void Advance(int count, std::span<float> out);

    // The card's thread shares only this list with the game, so neither waits for the other's work.
    std::mutex _mutex;
    std::vector<std::shared_ptr<Voice>> _started;
    std::vector<std::shared_ptr<Voice>> _voices;
    std::array<std::atomic<bool>, 3> _muted{};
    FrameSamples _frameSamples;
    std::unique_ptr<ISoundCard> _card;
};

}
