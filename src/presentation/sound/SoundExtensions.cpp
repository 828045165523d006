/*
 * Turns sound and mute requests into calls on the platform's audio manager and mixer. A Sound is
 * addressed by its enum name, and Sound::None is filtered out before the audio manager is reached.
 * The settings speak of on and off while the mixer stores muted, so the value is inverted on the
 * way.
 */
#include "presentation/sound/SoundExtensions.h"

#include "platform/audio/AudioManager.h"
#include "platform/audio/Mixer.h"

namespace Tofkin {

namespace AudioManager = Platform::AudioManager;
using Platform::Bus;
using Platform::Mixer;

namespace SoundExtensions {

void Play(Sound sound) {
    PlayWithDelay(sound, 0);
}

void PlayWithDelay(Sound sound, float delay) {
    if (sound != Sound::None)
        AudioManager::Play(EnumName(sound), delay);
}

void Play(Sound sound, Ref<Node> node) {
    if (sound != Sound::None)
        AudioManager::Play(EnumName(sound), 0, node);
}

void PlayAfterStop(Sound sound) {
    PlayAfterStopWithDelay(sound, 0);
}

void PlayAfterStopWithDelay(Sound sound, float delay) {
    // For Sound::None IsPlaying is false, so the call goes on to PlayWithDelay, which ignores it.
    if (!IsPlaying(sound))
        PlayWithDelay(sound, delay);
}

void Stop(Sound sound) {
    if (sound != Sound::None)
        AudioManager::Stop(EnumName(sound));
}

void Stop(Sound sound, Ref<Node> node) {
    if (sound != Sound::None)
        AudioManager::Stop(EnumName(sound), node);
}

bool IsPlaying(Sound sound) {
    return sound != Sound::None && AudioManager::IsPlaying(EnumName(sound));
}

bool IsLoop(Sound sound) {
    return sound != Sound::None && AudioManager::IsLoop(EnumName(sound));
}

}

namespace AudioSettings {

namespace {

bool IsOn(Bus bus) {
    auto& mixer = Global<Mixer>();
    // With no stored choice the bus is unmuted first, so merely asking can write to the mixer.
    if (!mixer.StoredMute(bus).has_value())
        mixer.SetMuted(bus, false);
    return !mixer.IsMuted(bus);
}

}

bool IsSoundOn() {
    return IsOn(Bus::Effects);
}

bool IsMusicOn() {
    return IsOn(Bus::Music);
}

void ChangeSoundSetting(bool enabled) {
    Global<Mixer>().SetMuted(Bus::Effects, !enabled);
}

void ChangeMusicSettings(bool enabled) {
    Global<Mixer>().SetMuted(Bus::Music, !enabled);
}

}

}
