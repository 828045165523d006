#pragma once

#include "platform/Platform.h"
#include "presentation/sound/Sound.h"

namespace Tofkin {

// How features play their sounds. Every function ignores Sound::None.
namespace SoundExtensions {

// Starts another voice, as far as the group's voice limit allows.
void Play(Sound sound);
void PlayWithDelay(Sound sound, float delay);
// The voice belongs to the node: it can be stopped apart from the others, and a looping one ends with the node.
void Play(Sound sound, Ref<Node> node);
// These two do nothing while the sound is playing.
void PlayAfterStop(Sound sound);
void PlayAfterStopWithDelay(Sound sound, float delay);

void Stop(Sound sound);
void Stop(Sound sound, Ref<Node> node);

bool IsPlaying(Sound sound);
bool IsLoop(Sound sound);

}

// Marks a component that plays its own sounds.
class ISoundPlayer {
public:
    void PlaySound(Sound sound) const { SoundExtensions::Play(sound); }
};

// The two switches of the settings. They belong to the device, not to the saved game, and start out on.
namespace AudioSettings {

bool IsSoundOn();
bool IsMusicOn();
void ChangeSoundSetting(bool enabled);
void ChangeMusicSettings(bool enabled);

}

}
