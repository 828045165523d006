/*
 * Feeds shaders and materials with values that change over time. The tint and the bend are global:
 * their components switch a pair of keywords, then let a routine built on InFixedSteps move the
 * value from old to new, and switch the keywords off when disabled. The other components write to
 * the material of the renderer on their own node, either once at the start, as RenderOrder does,
 * or in every update, as the flip books and the scrolling floor do.
 */
#include "presentation/effects/ShaderEffects.h"

#include "platform/render/Renderer.h"

namespace Tofkin::SceneEffects {

namespace Shader = Platform::Shader;
using Platform::Renderer;

namespace {

// Calls `set` in each fixed step with the share of the time that has passed, which never reaches 1.
Routine InFixedSteps(float seconds, std::function<void(float)> set) {
    // With 50 steps to the second, a `seconds` of 1 gives steps 0 to 49 and shares 0 to 0.98. The
    // small subtraction keeps a quotient rounded to just above 50 from adding a step with share 1.
    // For zero or negative `seconds` the loop doesn't run, so the division below is never reached
    // with zero.
    for (float step = 0; step < seconds / Time::FixedDelta - 1e-3f; ++step) {
        set(step * Time::FixedDelta / seconds);
        co_await Wait::FixedStep();
    }
}

void SetDistortionKeywords(bool on) {
    Shader::SetKeyword("DISTORTION_ON", on);
    Shader::SetKeyword("DISTORTION_OFF", !on);
}

}

void TimeOfDayColorParameters::Describe(Fields<TimeOfDayColorParameters>& fields) {
    fields.Add("Name", &TimeOfDayColorParameters::Name);
    fields.Add("Daytime", &TimeOfDayColorParameters::Daytime);
    fields.Add("DayColor", &TimeOfDayColorParameters::DayColor);
    fields.Add("DayColorMultiply", &TimeOfDayColorParameters::DayColorMultiply);
}

void NightTimeController::Describe(Fields<NightTimeController>& fields) {
    fields.Add("_TweenTime", &NightTimeController::_tweenTime);
    fields.Add("_TimeOfDayColorParameters", &NightTimeController::_timeOfDayColorParameters);
}

void NightTimeController::ChangeTimeOfDayByName(std::string_view name) {
    for (const auto& timeOfDay : _timeOfDayColorParameters)
        if (timeOfDay.Name == name)
            ChangeTimeOfDay(timeOfDay);
}

void NightTimeController::ChangeTimeOfDayByType(DaytimeType daytime) {
    for (const auto& timeOfDay : _timeOfDayColorParameters)
        if (timeOfDay.Daytime == daytime)
            ChangeTimeOfDay(timeOfDay);
}

void NightTimeController::ChangeTimeOfDay(const TimeOfDayColorParameters& timeOfDay) {
    // The old colour has to be passed on before CurrentTimeOfDay is overwritten; the other way
    // round, the tween would run from the new colour to itself.
    ChangeColorOfShaders(timeOfDay.DayColor, timeOfDay.DayColorMultiply, _tweenTime, CurrentTimeOfDay.DayColor);
    CurrentTimeOfDay = timeOfDay;
    Log::Info("{}", timeOfDay.Name);
}

void NightTimeController::ChangeColorOfShaders(Color dayColor, bool multiply, float time, Color currentColor) {
    // The blend mode flips at once, while the colour takes `time` seconds to follow.
    Shader::SetKeyword("COLOR_MULTIPLY", multiply);
    Shader::SetKeyword("COLOR_NORMAL", !multiply);
    StartRoutine(TweenShaderColor(currentColor, dayColor, time));
}

Routine NightTimeController::TweenShaderColor(Color currentColor, Color newColor, float time) {
    // The colours are captured by value because the routine goes on using them after this call has
    // returned.
    return InFixedSteps(
        time, [=](float t) { Shader::SetGlobalColor("_ColorToApply", Platform::Lerp(currentColor, newColor, t)); });
}

void NightTimeController::OnDisable() {
    StopAllRoutines();
    // With both keywords off neither blend mode is selected, though _ColorToApply keeps the last
    // colour written.
    Shader::SetKeyword("COLOR_MULTIPLY", false);
    Shader::SetKeyword("COLOR_NORMAL", false);
}

void RandomizeDistortion::Describe(Fields<RandomizeDistortion>& fields) {
    fields.Add("_ChangeDistiortionDirectionInterval", &RandomizeDistortion::_changeDistiortionDirectionInterval);
    fields.Add("_ChangeDistiortionTime", &RandomizeDistortion::_changeDistiortionTime);
    fields.Add("_HorizontalDistortionLimits", &RandomizeDistortion::_horizontalDistortionLimits);
    fields.Add("_VerticalDistortionLimits", &RandomizeDistortion::_verticalDistortionLimits);
}

void RandomizeDistortion::OnEnable() {
    SetDistortionKeywords(true);
}

void RandomizeDistortion::OnDisable() {
    _transition.Stop();
    SetDistortionKeywords(false);
}

void RandomizeDistortion::Update() {
    _timer += Time::Delta();
    // The timer also runs during a transition, so the interval is counted from start to start:
    // with 5 and 1 the bend moves for about a second and rests for about four. If the transition
    // takes longer than the interval, the next one waits for it.
    if (_timer < _changeDistiortionDirectionInterval || _transition)
        return;
    _timer = 0;
    const auto within = [](Vec2 limits) { return Platform::Random::Shared().Range(limits.x, limits.y); };
    // Starts from the values now in the shader, because the last transition ended a step short of
    // its target; starting from that target would show as a jump.
    const Vec2 from{Shader::GetGlobalFloat("distortionAmountX"), Shader::GetGlobalFloat("distortionAmountY")};
    const Vec2 to{within(_horizontalDistortionLimits), within(_verticalDistortionLimits)};
    const auto bend = [=](float t) {
        const Vec2 amount = Platform::Lerp(from, to, t);
        Shader::SetGlobalFloat("distortionAmountX", amount.x);
        Shader::SetGlobalFloat("distortionAmountY", amount.y);
    };
    _transition = StartRoutine(InFixedSteps(_changeDistiortionTime, bend));
}

void RenderOrder::Describe(Fields<RenderOrder>& fields) {
    fields.Add("RenderQueue", &RenderOrder::RenderQueue);
    fields.Add("IndexShift", &RenderOrder::IndexShift);
    fields.Command("UpdateRenderQueue", &RenderOrder::UpdateRenderQueue);
}

void RenderOrder::UpdateRenderQueue() {
    // Geometry with a shift of 5 gives 2005. Start applies the fields once, so a later change to
    // either needs another call.
    if (const auto renderer = GetComponent<Renderer>())
        renderer->OwnMaterial().renderQueue = static_cast<int>(RenderQueue) + IndexShift;
}

void UVAnimation::Describe(Fields<UVAnimation>& fields) {
    fields.Add("_animatedNode", &UVAnimation::_animatedNode);
    fields.Add("_gridWidth", &UVAnimation::_gridWidth);
    fields.Add("_gridHeight", &UVAnimation::_gridHeight);
    fields.Add("_posXScale", &UVAnimation::_posXScale);
    fields.Add("_indexOffset", &UVAnimation::_indexOffset);
    fields.Check(&UVAnimation::Check);
}

void UVAnimation::Check() const {
    // GetCellOffset takes a remainder and a quotient by the width and divides by both sizes, so a
    // zero must not get through.
    if (_gridWidth < 1 || _gridHeight < 1)
        throw std::invalid_argument("The grid needs at least one cell");
}

Vec2 UVAnimation::GetCellOffset(int cellIndex) const {
    // Columns come from the remainder and rows from the whole quotient: in a 4 by 4 grid, cell 6
    // is column 2 of row 1, at (0.5, 0.25). The row isn't wrapped, so cell 17 gives a vertical
    // offset of 1.
    return Vec2(cellIndex % _gridWidth, cellIndex / _gridWidth) / Vec2(_gridWidth, _gridHeight);
}

void UVAnimation::Start() {
    // Shrinks the texture's scale to one cell, a quarter each way in a 4 by 4 grid, so that Update
    // only has to move the offset. The node needs a Renderer, since the result of GetComponent is
    // used unchecked.
    if (_animatedNode)
        GetComponent<Renderer>()->OwnMaterial().textureScale = 1.0f / Vec2(_gridWidth, _gridHeight);
    else
        Log::Error("Animated node not set!");
}

void UVAnimation::Update() {
    if (!_animatedNode)
        return;
    // Adding a half before the cut rounds values from zero up to the nearest cell, so one that
    // falls just short of a whole number doesn't slip back a cell. With the default scale of -100,
    // an x of -0.06 gives 6.5 and so cell 6.
    const int cell = static_cast<int>(static_cast<float>(_indexOffset) + GetValue() * _posXScale + 0.5f);
    GetComponent<Renderer>()->OwnMaterial().textureOffset = GetCellOffset(cell);
}

void UVAnimationMulti::Describe(Fields<UVAnimationMulti>& fields) {
    fields.Base<UVAnimation>();
    fields.Add("_attribute", &UVAnimationMulti::_attribute);
}

float UVAnimationMulti::GetValue() const {
    // Angles are brought into 0 to 360, so -90 reads as 270. Update has already checked that the
    // node is set.
    const Vec3 pose[]{_animatedNode->LocalPosition(), glm::mod(_animatedNode->LocalEuler(), 360.0f),
                      _animatedNode->LocalScale()};
    // The order of AnimatedAttribute has to match `pose`, three axes for each vector: RotateY is
    // 4, which picks vector 1 and axis 1.
    const int index = static_cast<int>(_attribute);
    return pose[index / 3][index % 3];
}

void UVScrollElectricFloor::Describe(Fields<UVScrollElectricFloor>& fields) {
    fields.Add("_OffsetXSpeed", &UVScrollElectricFloor::_offsetXSpeed);
    fields.Add("_OffsetYSpeed", &UVScrollElectricFloor::_offsetYSpeed);
    fields.Add("_Speed", &UVScrollElectricFloor::_speed);
}

void UVScrollElectricFloor::Update() {
    Platform::Material& material = GetComponent<Renderer>()->OwnMaterial();
    // The remainder keeps the offset within one texture length, with the sign of the speed.
    material.SetFloat("_Offset_uv_X", std::fmod(_offsetXSpeed * _timer, 1.0f));
    material.SetFloat("_Offset_uv_Y", std::fmod(_offsetYSpeed * _timer, 1.0f));
    // The default speed advances the timer by 0.25 a second, which moves x by 0.125 a second and
    // brings it round every 8 seconds.
    _timer += Time::Delta() * 0.1f * _speed;
}

}
