#pragma once

#include "base/di/Dependency.h"
#include "platform/input/Input.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Image;
}

namespace Qel::Paralax {

// Follows the device's sideways tilt at two units a second, and rests within 0.1 of it.
class ParalaxValueController : public SceneObject {
public:
    // About -1 to 1.
    float ParalaxProgress() const { return _paralaxProgress; }
    static float ProgressLimit(float progress) { return std::clamp(progress, -1.0f, 1.0f); }

private:
    void Update() override;

    float _paralaxProgress = 0;
};

// Turns its node about the vertical axis with the tilt.
class ParalaxController : public SceneObject {
public:
    static void Describe(Fields<ParalaxController>& fields);

    Dependency<Paralax::ParalaxValueController> ParalaxValueController{this};

private:
    void Update() override;

    // Degrees at full tilt.
    float _deltaValue = 0;
};

}

namespace Qel::Vendra {

// Reports the presses of the device's own keys.
class AndroidHardwareButtonManager : public SceneObject {
public:
    static constexpr Platform::Key BackButtonKey = Platform::Key::Escape;
    static constexpr Platform::Key HomeButtonKey = Platform::Key::Home;
    static constexpr Platform::Key MenuButtonKey = Platform::Key::Menu;

    Event<> BackButtonDown;
    Event<> HomeButtonDown;
    Event<> MenuButtonDown;

private:
    void Update() override;
};

}

namespace Qel::UI {

// Spins an icon.
class AnimatedProgress : public Component {
public:
    static void Describe(Fields<AnimatedProgress>& fields);

private:
    void Update() override;

    Ref<Platform::Image> _progressIcon;
    // Degrees a frame.
    float _rotationSpeed = 6;
};

// Fades the first image on or below its node: in quickly, and out slowly.
class Fader : public Component {
public:
    static void Describe(Fields<Fader>& fields);

    Tween Show(bool withBear);
    Tween Hide();

private:
    void Awake() override;

    // Optional.
    Ref<Node> _bear;
    Ref<Platform::Image> _image;
};

}

namespace Qel::Quenby::Cinematic {

// Swings after a target, around the world's origin.
class FollowTargetAutoOffset : public Component {
public:
    static void Describe(Fields<FollowTargetAutoOffset>& fields);

    Vec3 offset{0, 0.5f, 0};

private:
    void Update() override;

    Ref<Node> _character;
};

}
