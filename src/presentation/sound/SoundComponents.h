#pragma once

#include "base/di/Dependency.h"
#include "presentation/sound/SoundExtensions.h"

namespace Tofkin {

// Brings in the template that plays the music. The first copy lasts the whole run, across scene loads.
class SoundController : public SceneObject {
public:
    static void Describe(Fields<SoundController>& fields);

private:
    void Awake() override;

    Template _soundControllerPrefab;
};

class SoundBetweenEnableAndDisable : public Component {
public:
    static void Describe(Fields<SoundBetweenEnableAndDisable>& fields);

private:
    void OnEnable() override { SoundExtensions::Play(_sound, GetNode()); }
    void OnDisable() override { SoundExtensions::Stop(_sound, GetNode()); }

    Sound _sound = Sound::None;
};

// Sounds from its first frame until, at the latest, it is destroyed.
class SoundOnStart : public Component {
public:
    static void Describe(Fields<SoundOnStart>& fields);

    Sound GetSound() const { return _sound; }

private:
    void Start() override { SoundExtensions::Play(_sound, GetNode()); }
    void OnDestroy() override { SoundExtensions::Stop(_sound, GetNode()); }

    Sound _sound = Sound::None;
};

// A button's sound: content binds the click to the command OnClick.
class TapSound : public Component {
public:
    static void Describe(Fields<TapSound>& fields);

    void OnClick() { SoundExtensions::Play(_sound); }
    void SetSound(Sound sound) { _sound = sound; }

private:
    Sound _sound = Sound::Tap;
};

}
