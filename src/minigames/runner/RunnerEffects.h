#pragma once

#include "minigames/ShakingObject.h"

namespace Tofkin::Runner {

class RunnerController;

// Shakes the camera's rig.
class ShakingObject : public Qel::Pindle::ShakingObject {};

// For what is seen of a node that moves in fixed steps. There are fewer steps than frames, so this child trails its
// parent by the part of a step that hasn't passed yet, and the run doesn't judder.
class StepSmoother : public Component {
private:
    void FixedUpdate() override { ++_steps; }
    void LateUpdate() override;

    int _steps = 0;
    float _sinceStep = 0;
    Vec2 _last{0};
    Vec2 _stride{0};
};

// Bends the world a new way every few seconds, and holds still while the run is paused.
class RunnerDistortionController : public Component {
public:
    static void Describe(Fields<RunnerDistortionController>& fields);

    void SetPause(bool isPause);

    static Vec2 AbsVector2(Vec2 v) { return glm::abs(v); }
    static Vec2 ReturnMinimumByAxis(Vec2 a, Vec2 b) { return glm::min(a, b); }
    // Even a chance of 0 comes true one time in a hundred.
    static bool ReturnRandomBool(float chance);
    static bool CheckIfEven(int n) { return n % 2 == 0; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    static float ChooseTarget(float positiveChance, Vec2 deadzone, Vec2 limits);
    Routine Distort(Vec2 target);

    Ref<RunnerController> _rc;
    float StartdistortX = 0;
    float StartdistortY = 0;
    // Seconds: before the first change, between two, and of one.
    float _firstChangeDistortionIn = 8;
    float _changeDistiortionDirectionInterval = 5;
    float _changeDistiortionTime = 1;
    // The most and the least bend: x for negative ones, y for positive.
    Vec2 _horizontalDistortionLimits{-0.02f, 0.02f};
    Vec2 _verticalDistortionLimits{-0.03f, 0.03f};
    Vec2 _deadzoneHorizontalDistortion{-0.005f, 0.005f};
    Vec2 _deadzoneVerticalDistortion{-0.005f, 0.005f};
    // The chances of a positive bend.
    float _horisontalLeftProbability = 0.5f;
    float _verticalUpProbability = 0.2f;

    float _wait = 0;
    float _timer = 0;
    bool _gameOnPause = false;
    RoutineHandle _change;
};

}
