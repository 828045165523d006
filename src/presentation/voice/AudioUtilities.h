#pragma once

#include "platform/Platform.h"

#include <atomic>

namespace Platform {
class AudioClip;
class AudioSource;
}

// Small components for scenes that play clips through audio sources of their own.
namespace Tofkin::Audio {

// Fades the source on its node between silence and DefaultVolume. A fade of no duration is done at once.
class AudioFader : public Component {
public:
    static void Describe(Fields<AudioFader>& fields);

    void FadeIn() { FadeIn(FadeInDuration); }
    void FadeOut() { FadeOut(FadeOutDuration); }
    // Each does nothing when the volume is there already.
    void FadeIn(float duration);
    void FadeOut(float duration);

    // In content these are "_fadeInDuration" and so on.
    float FadeInDuration = 2;
    float FadeOutDuration = 0.3f;
    bool FadeInOnStart = false;
    // When negative, the source's own volume on the first frame.
    float DefaultVolume = -1;

private:
    void Start() override;
    void Update() override;

    Platform::AudioSource& Source() const;
    void Fade(float from, float to, float duration);

    float _remaining = 0;
    float _slope = 0;
    float _base = 0;
};

// Plays clips side by side, adding sources to its node as it needs them.
class AudioPlayer : public Component {
public:
    static void Describe(Fields<AudioPlayer>& fields);

    // A clip that is playing starts again.
    void Play(const std::shared_ptr<Platform::AudioClip>& clip, float volume);
    // The duration is that of a fade from full volume.
    void FadeOut(const std::shared_ptr<Platform::AudioClip>& clip, float duration);

    float defaultFadeOutDuration = 0.3f;

private:
    struct FadeOutEntry {
        Ref<Platform::AudioSource> source;
        float duration;
    };

    void Awake() override;
    void Update() override;

    Ref<Platform::AudioSource> Holding(const std::shared_ptr<Platform::AudioClip>& clip) const;

    std::vector<Ref<Platform::AudioSource>> _audioSources;
    std::vector<FadeOutEntry> _activeFadeOuts;
};

// For developers: draws the spectrum (green) and the samples (yellow) of the source on its node.
class AudioVisualizer : public Component {
public:
    static void Describe(Fields<AudioVisualizer>& fields);

    float YScale = 0.05f;
    float XScale = 0.01f;

private:
    void LateUpdate() override;

    std::array<float, 128> _spectrum{};
    std::array<float, 128> _samples{};
};

// Scales what the source on its node plays.
class CustomAudioFilter : public Component {
public:
    static void Describe(Fields<CustomAudioFilter>& fields);

    // It must be in place before a source plays on waking.
    int ExecutionOrder() const override { return -1; }

    float AmplifyGain = 0.05f;

private:
    void Awake() override;
    void OnEnable() override { *_gain = AmplifyGain; }
    void Update() override { *_gain = AmplifyGain; }
    void OnDisable() override { *_gain = 1; }

    // The sound card's thread reads it, and may outlast this component.
    std::shared_ptr<std::atomic<float>> _gain = std::make_shared<std::atomic<float>>(1.0f);
};

// Offers a button the command PlaySound.
class StartPlayButton : public Component {
public:
    static void Describe(Fields<StartPlayButton>& fields);

    // Ends any recording and plays the source from its start.
    void PlaySound();

private:
    Ref<Platform::AudioSource> _source;
};

}
