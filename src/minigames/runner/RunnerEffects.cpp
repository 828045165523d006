/*
 * Smooths motion made in fixed steps and bends the world through shader globals. StepSmoother
 * counts the steps since the last frame and shifts its node back by the part of a stride still to
 * be shown. The bend lives in two global shader floats, which Distort reads for its start and then
 * writes. Start puts the limits into the form ChooseTarget relies on, Update begins a change when
 * the timer is due, and a pause stops both timer and change.
 */
#include "minigames/runner/RunnerEffects.h"

#include "minigames/runner/RunnerController.h"
#include "platform/render/Material.h"

namespace Tofkin::Runner {

namespace Shader = Platform::Shader;

namespace {

constexpr auto AmountX = "distortionAmountX", AmountY = "distortionAmountY";

void SetBend(Vec2 bend) {
    Shader::SetGlobalFloat(AmountX, bend.x);
    Shader::SetGlobalFloat(AmountY, bend.y);
}

void SwitchBend(bool on) {
    // Both keywords are written together, so that one is on exactly when the other is off.
    Shader::SetKeyword("DISTORTION_ON", on);
    Shader::SetKeyword("DISTORTION_OFF", !on);
}

}

void StepSmoother::LateUpdate() {
    constexpr float LongestStride = 1;
    const int steps = std::exchange(_steps, 0);
    // Time left over since the last fixed step: add the frame, take off the steps it contained.
    // The clamp keeps it within one step when frame time and step count disagree.
    _sinceStep = std::clamp(_sinceStep + Time::Delta() - steps * Time::FixedDelta, 0.f, Time::FixedDelta);
    if (steps > 0) {
        const Vec2 now(GetNode().Parent()->Position());
        // Several steps can fall into one frame, so the distance is shared among them. In a frame
        // without a step the old stride stays in use.
        _stride = (now - std::exchange(_last, now)) / static_cast<float>(steps);
        // More than that is a restart, not a step.
        if (glm::length(_stride) > LongestStride)
            _stride = Vec2(0);
    }
    // With a step of 0.02 s, a stride of 0.1 and 0.005 s gone, the offset is 0.1 * (0.25 - 1) =
    // -0.075. It reaches 0 as the next step falls due.
    GetNode().SetLocalPosition({_stride * (_sinceStep / Time::FixedDelta - 1), 0});
}

void RunnerDistortionController::Describe(Fields<RunnerDistortionController>& fields) {
    using Self = RunnerDistortionController;
    fields.Add("_rc", &Self::_rc).Required();
    fields.Add("StartdistortX", &Self::StartdistortX);
    fields.Add("StartdistortY", &Self::StartdistortY);
    fields.Add("_FirstChangeDistortionIn", &Self::_firstChangeDistortionIn);
    fields.Add("_ChangeDistiortionDirectionInterval", &Self::_changeDistiortionDirectionInterval);
    fields.Add("_ChangeDistiortionTime", &Self::_changeDistiortionTime);
    fields.Add("_HorizontalDistortionLimits", &Self::_horizontalDistortionLimits);
    fields.Add("_VerticalDistortionLimits", &Self::_verticalDistortionLimits);
    fields.Add("_DeadzoneHorizontalDistortion", &Self::_deadzoneHorizontalDistortion);
    fields.Add("_DeadzoneVerticalDistortion", &Self::_deadzoneVerticalDistortion);
    fields.Add("_HorisontalLeftProbability", &Self::_horisontalLeftProbability);
    fields.Add("_VerticalUpProbability", &Self::_verticalUpProbability);
}

void RunnerDistortionController::OnEnable() {
    _rc->IsPauseGame.Add(this, &RunnerDistortionController::SetPause);
    SwitchBend(true);
}

void RunnerDistortionController::OnDisable() {
    // The controller may already be gone when the scene is torn down.
    if (_rc)
        _rc->IsPauseGame.RemoveAll(this);
    SwitchBend(false);
}

void RunnerDistortionController::Start() {
    SetBend({StartdistortX, StartdistortY});
    _wait = _firstChangeDistortionIn;
    // Turns both into magnitudes and keeps the dead zone within the limit, so that ChooseTarget
    // never gets a reversed range. Limits of {-0.02, 0.02} become {0.02, 0.02}, and a dead zone of
    // 0.05 would shrink to 0.02.
    const auto tidy = [](Vec2& deadzone, Vec2& limits) {
        limits = AbsVector2(limits);
        deadzone = ReturnMinimumByAxis(AbsVector2(deadzone), limits);
    };
    tidy(_deadzoneHorizontalDistortion, _horizontalDistortionLimits);
    tidy(_deadzoneVerticalDistortion, _verticalDistortionLimits);
    Log::Info("deadzone x: {}   deadzone y: {}", _deadzoneHorizontalDistortion.x, _deadzoneHorizontalDistortion.y);
    Log::Info("limits X: {}", _horizontalDistortionLimits.x);
}

void RunnerDistortionController::SetPause(bool isPause) {
    Log::Info(isPause ? "it is pause now!" : "heeeeloooooo it's not a pause");
    _gameOnPause = isPause;
    if (!isPause)
        return;
    // The bend stays where the change left it. _wait is kept while the timer restarts, so a whole
    // wait passes after the pause.
    _change.Stop();
    _timer = 0;
}

void RunnerDistortionController::Update() {
    if (_gameOnPause)
        return;
    _timer += Time::Delta();
    if (_timer < _wait || _change)
        return;
    const Vec2 target{
        ChooseTarget(_horisontalLeftProbability, _deadzoneHorizontalDistortion, _horizontalDistortionLimits),
        ChooseTarget(_verticalUpProbability, _deadzoneVerticalDistortion, _verticalDistortionLimits)};
    Log::Info("Horisontal random: {}", target.x);
    Log::Info("vertical random: {}", target.y);
    _change = StartRoutine(Distort(target));
    _timer = 0;
    // The timer runs during the change too, so the change's own time is added: 5 + 1 gives 6
    // seconds from start to start, with 5 of them still.
    _wait = _changeDistiortionDirectionInterval + _changeDistiortionTime;
}

bool RunnerDistortionController::ReturnRandomBool(float chance) {
    return Platform::Random::Shared().Range(0, 100) <= 100 * chance;
}

float RunnerDistortionController::ChooseTarget(float positiveChance, Vec2 deadzone, Vec2 limits) {
    Platform::Random& random = Platform::Random::Shared();
    // The sign comes from the chance and the size from the matching component. With magnitudes of
    // 0.005 and 0.02 the result lies in -0.02 to -0.005 or 0.005 to 0.02, never nearer to 0.
    return ReturnRandomBool(positiveChance) ? random.Range(deadzone.y, limits.y) : -random.Range(deadzone.x, limits.x);
}

// Stops one step short of the target.
Routine RunnerDistortionController::Distort(Vec2 target) {
    Log::Info("Starting to distort: False");
    // Starting from the current globals lets a change follow one that a pause cut off, without a
    // jump.
    const Vec2 start(Shader::GetGlobalFloat(AmountX), Shader::GetGlobalFloat(AmountY));
    // A change of 1 s with steps of 0.02 s gives 50 rounds. With a time of 0 the loop doesn't run
    // and the bend stays as it was.
    const float steps = _changeDistiortionTime / Time::FixedDelta;
    for (int i = 0; i < steps; ++i) {
        SetBend(Platform::Lerp(start, target, i / steps));
        co_await Wait::FixedStep();
    }
}

}
