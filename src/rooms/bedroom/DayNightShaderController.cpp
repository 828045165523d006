/*
 * Moves the global shader colour to the configured day or night colour, at once or over a
 * duration, and then raises an event so that pictures can fade along with it. A timed change
 * starts from whatever the global colour is at that moment, so one that interrupts another goes on
 * from the tint it had reached.
 */
#include "rooms/bedroom/DayNightShaderController.h"

#include "core/config/ConfigProvider.h"
#include "platform/render/Renderer.h"
#include "rooms/EnviromentConfig.h"

namespace Tofkin::Sleeping {

namespace {
namespace Shader = Platform::Shader;

constexpr char ColorToApply[] = "_ColorToApply";
}

void DayNightShaderController::SetTimeOfDay(bool day) {
    SetTimeOfDay(day, ConfigProviderProxy->ConfigProvider().DayNightShaderConfig->Duration);
}

void DayNightShaderController::SetTimeOfDay(bool day, float duration) {
    ChangeColorOfShaders(GetColorParameter(day), duration);
    TimeOfDayChanging.Raise(day, duration);
}

const Config::DayNight::ColorParameter& DayNightShaderController::GetColorParameter(bool day) const {
    const auto& config = *ConfigProviderProxy->ConfigProvider().DayNightShaderConfig;
    return day ? config.ColorParameterDay : config.ColorParameterNight;
}

void DayNightShaderController::ChangeColorOfShaders(const Config::DayNight::ColorParameter& colorParameter,
                                                    float duration) {
    // The old tween writes the same global colour, so left alive it would fight the new change.
    _change.Kill();
    // The keywords are opposites and switch at once, even when the colour takes time.
    Shader::SetKeyword("COLOR_MULTIPLY", colorParameter.Multiply);
    Shader::SetKeyword("COLOR_NORMAL", !colorParameter.Multiply);
    if (duration == 0)
        Shader::SetGlobalColor(ColorToApply, colorParameter.Color);
    else
        _change = GetChangeColorTweener(colorParameter.Color, duration);
}

Tween DayNightShaderController::GetChangeColorTweener(Color color, float duration) {
    const Callback<Color> apply{this, [](Color now) { Shader::SetGlobalColor(ColorToApply, now); }};
    return Tweens::Value(Shader::GetGlobalColor(ColorToApply), color, duration, apply);
}

void NightPicture::Awake() {
    Fade(true, 0);
    DayNightShaderController->TimeOfDayChanging.Add(this, &NightPicture::Fade);
}

void NightPicture::Fade(bool day, float duration) {
    _fade.Kill();
    _fade = Tweens::Fade(GetComponent<Platform::Renderer>(), day ? 0 : 1, duration);
    // Puts the final alpha in place now, without waiting for the tween to be updated.
    if (duration == 0)
        _fade.Complete();
}

}
