#pragma once

#include "platform/Platform.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Button;
class Image;
}
namespace Tofkin::Character {
class Fatigue;
}

namespace Tofkin {

// A note that slides up by its own height when the bedroom button is tapped while the tired pet sleeps, and asks the
// child to let it rest.
class SleepInfoWindowHandler : public Component {
public:
    static void Describe(Fields<SleepInfoWindowHandler>& fields);

    // Throws without a need.
    void Construct(Ref<Character::Fatigue> fatigue);
    // What a tap on the bedroom button does.
    void Handle();
    void Show();
    void Hide();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Slide(float toY);

    Ref<Platform::Image> _background;
    float _animationDuration = 0.3f;
    Ref<Platform::Button> _closeButton;
    Ref<Platform::Button> _bedroomButton;
    std::vector<Ref<Platform::Button>> _otherLocationButtons;
    int _fatigueValueThreshold = 25;

    Ref<Character::Fatigue> _fatigue;
    Vec3 _defaultPosition{0};
    float _backgroundSizeY = 0;
    bool _isVisible = false;
    Tween _tween;
};

// Makes its node pulse gently for ever.
class InfoPlateView : public Component {
public:
    static void Describe(Fields<InfoPlateView>& fields);

private:
    void Start() override;

    float _targetScale = 1.1f;
    float _duration = 0.8f;
};

}
