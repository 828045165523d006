#pragma once

#include "base/di/Dependency.h"
#include "platform/input/Pointer.h"
#include "presentation/sound/SoundExtensions.h"

namespace Platform {
class Animator;
}
namespace Tofkin::Sleeping {
class SleepingController;
}

namespace Tofkin::Environment {

// A decoration that answers a tap with a sound and a movement.
class InteractiveObject : public Component, public ISoundPlayer, public Platform::IPointerClickHandler {
public:
    static void Describe(Fields<InteractiveObject>& fields);

    void OnPointerClick(const Platform::PointerEvent& event) override;

private:
    // The trigger to set.
    std::string _animatorKey;
    Ref<Platform::Animator> _fxAnimator;
    Sound _sfx = Sound::None;
};

// The lamp by the bed. It only reports taps: putting the pet to sleep, and the light, are for whoever listens.
class BedroomLamp : public SceneObject, public Platform::IPointerClickHandler {
public:
    static void Describe(Fields<BedroomLamp>& fields);

    static constexpr auto TriggerShake = "Tap";

    void OnPointerClick(const Platform::PointerEvent&) override { LampClick.Raise(); }
    void SetFxLightActive(bool active);
    void Shake();

    Event<> LampClick;

    Dependency<Sleeping::SleepingController> SleepingController{this};

private:
    void Awake() override;

    Ref<Node> _fxLightOn;
    Ref<Platform::Animator> _animator;
};

}

namespace Tofkin::Enviroment {

// The sparkle of a clean pet.
class CleanEffect : public Component {
public:
    static void Describe(Fields<CleanEffect>& fields);

    void ShowCleanEffect(bool isActive) { _cleanFx->SetActive(isActive); }

private:
    Ref<Node> _cleanFx;
};

}

namespace Tofkin::Actions {

// A base for things in a room that do something when tapped.
class BaseEnviromentActionController : public Component, public Platform::IPointerClickHandler {
public:
    void OnPointerClick(const Platform::PointerEvent&) override { Action(); }

protected:
    virtual void Action() = 0;
};

}
