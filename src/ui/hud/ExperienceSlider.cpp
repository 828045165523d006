/*
 * Moves the experience bar through a queue of increases and announces a new level when the game
 * can take it. The step in motion stays at the front of the queue until it is done. An ordinary
 * step then gives way to the next one, while a NewLevel step holds the queue until the level is
 * announced and OnLevelGetEnded comes.
 */
#include "ui/hud/ExperienceSlider.h"

#include "core/EnvironmentStateController.h"
#include "core/config/ConfigProvider.h"
#include "core/levels/LevelsConfig.h"
#include "core/levels/MapController.h"
#include "platform/canvas/Slider.h"
#include "platform/tween/Tween.h"
#include "ui/UiController.h"

namespace Tofkin::UI::View::Experience {

void ExperienceSlider::Describe(Fields<ExperienceSlider>& fields) {
    fields.Add("_slider", &ExperienceSlider::_slider).Required();
}

void ExperienceSlider::Start() {
    EnvironmentStateController->ChangeEnviroment.Add(this, &ExperienceSlider::TryIncreaseLevel);
    // A room change and the closing of the last blocking window are the moments when a refused
    // level may become possible.
    UiController->OnBlockLevelWindowsZero.Add(this, &ExperienceSlider::TryIncreaseLevel);
    MapController->OnLevelGetEnded.Add(this, &ExperienceSlider::ContinueIncreases);
}

float ExperienceSlider::Value() const {
    return _slider->GetValue();
}

void ExperienceSlider::SetValue(float percent) {
    _slider->SetValue(percent);
}

bool ExperienceSlider::CanGetNewLevel() const {
    using enum Tofkin::Enums::EnviromentEnum;
    const EnviromentEnum room = EnvironmentStateController->CurrentState();
    return !UiController->IsUiBlockingNewLevel() &&
           (room == Kitchen || room == Playroom || room == Bathroom || room == Bedroom);
}

void ExperienceSlider::AddIncreaseToQueue(Increase step) {
    _increases.push_back(step);
    // More than one entry means that a step is moving or waiting for its level, and
    // ContinueIncreases will reach this one. The speed is reset only for a fresh queue, so queued
    // steps carry it on.
    if (_increases.size() > 1)
        return;
    _velocity = ConfigProviderProxy->LevelConfig().Velocity;
    Run(step);
}

void ExperienceSlider::Run(Increase step) {
    Log::Info("NewVal = {}", step.percent);
    // A step before this one that ended in a level has filled the bar, so this one starts from
    // empty.
    if (std::exchange(_newLevelState, step.state) != NewLevelState::None)
        SetValue(0);

    const Config::LevelsConfig& config = ConfigProviderProxy->LevelConfig();
    const float distance = step.percent - Value();
    float seconds = config.Miliseconds / 1000;
    if (distance < 0) {
        SetValue(step.percent);
        seconds = 0;
    } else if (!config.ExpSliderTime) {
        // Uniform acceleration: with acceleration 2, distance 0.75 and speed 1 the end speed is 2
        // and the time 0.5 seconds. The next step begins at speed 2.
        const float endVelocity = std::sqrt(2 * config.Acceleration * distance + _velocity * _velocity);
        seconds = (endVelocity - std::exchange(_velocity, endVelocity)) / config.Acceleration;
        Log::Info("Time = {}", seconds);
    }
    _step = Tweens::Value(Value(), step.percent, seconds, {this, &ExperienceSlider::SetValue})
                .SetEase(config.ExpSliderTime ? Ease::Linear : Ease::InCubic)
                .OnComplete({this, &ExperienceSlider::OnCompletedIncrease});
}

void ExperienceSlider::OnCompletedIncrease() {
    // Cleared first, since both calls below return while a step is set.
    _step = {};
    ExpStapSubject.Raise();
    if (_newLevelState == NewLevelState::NewLevel)
        TryIncreaseLevel();
    else
        ContinueIncreases();
}

void ExperienceSlider::ContinueIncreases() {
    // A step that is still moving will end by itself.
    if (_increases.empty() || _step)
        return;
    _increases.pop_front();
    if (!_increases.empty())
        Run(_increases.front());
}

void ExperienceSlider::TryIncreaseLevel() {
    if (_newLevelState != NewLevelState::NewLevel || _step)
        return;
    const auto accept = [this] {
        // Asked again because a window may have opened since. A refusal keeps the NewLevel state,
        // so the next event tries once more.
        if (_newLevelState != NewLevelState::NewLevel || _step || !CanGetNewLevel())
            return;
        _newLevelState = NewLevelState::Received;
        NewLevelSubject.Raise();
    };
    // Several events close together leave one check pending.
    _pendingLevel.Dispose();
    _pendingLevel = Timers::AtEndOfFrame({this, accept}, 2);
}

}
