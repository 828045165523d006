#pragma once

#include "platform/audio/Mixer.h"
#include "platform/scene/Component.h"

namespace Platform {

// Plays one clip at a time, under the game's own control; it stops when disabled. For the catalogue's sounds use
// AudioManager instead.
class AudioSource : public Component {
public:
    static void Describe(Fields<AudioSource>& fields);

    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    // Stops what is playing.
    void SetClip(std::shared_ptr<AudioClip> clip);

    // From the start, or from the time set since it last stopped.
    void Play(float delaySeconds = 0);
    void Stop();
    bool IsPlaying() const { return _voice && _voice->IsPlaying(); }
    // The position in seconds of the clip; back at 0 once it has stopped or ended.
    float Time() const;
    void SetTime(float seconds);

    float Volume() const { return _volume; }
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool IsLooping() const { return _loop; }
    void SetLooping(bool loop);
    bool IsMuted() const { return _mute; }
    void SetMuted(bool mute);

    // The samples just played, whatever the volume and mute; silence when it isn't playing.
    void GetOutputData(std::span<float> samples) const;
    // Their spectrum through a Blackman-Harris window, from 0 to half of Mixer::Rate. A sine of amplitude A peaks
    // near A.
    void GetSpectrumData(std::span<float> bins) const;

    // These two count from the next Play. The filter must hold what it uses by value or by shared_ptr.
    AudioFilter filter;
    Bus bus = Bus::Direct;
    bool playOnAwake = false;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Apply();

    std::shared_ptr<AudioClip> _clip;
    std::shared_ptr<Voice> _voice;
    float _startTime = 0;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _mute = false;
};

}
