#pragma once

#include "base/di/Dependency.h"
#include "platform/tween/Tween.h"

namespace Tofkin {
class ConfigProviderProxy;
}
namespace Tofkin::Config::DayNight {
struct ColorParameter;
}

namespace Tofkin::Sleeping {

// Tints the rooms for day or night. A new change takes over from one that is still running.
class DayNightShaderController : public DependencyObject {
public:
    // Over the configured duration.
    void SetTimeOfDay(bool day);
    void SetTimeOfDay(bool day, float duration);
    void SetTimeOfDayInstantly(bool day) { SetTimeOfDay(day, 0); }

    // Whether it turns day, and over how many seconds.
    Event<bool, float> TimeOfDayChanging;

    Dependency<Tofkin::ConfigProviderProxy> ConfigProviderProxy{this};

private:
    const Config::DayNight::ColorParameter& GetColorParameter(bool day) const;
    void ChangeColorOfShaders(const Config::DayNight::ColorParameter& colorParameter, float duration);
    Tween GetChangeColorTweener(Color color, float duration);

    Tween _change;
};

// Fades the renderer on its node in for the night: the moon in the window.
class NightPicture : public SceneObject {
public:
    Dependency<Sleeping::DayNightShaderController> DayNightShaderController{this};

private:
    void Awake() override;
    void Fade(bool day, float duration);

    Tween _fade;
};

}
