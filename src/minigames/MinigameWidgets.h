#pragma once

#include "platform/Platform.h"
#include "platform/animation/Curve.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Image;
class Text;
}

namespace Tofkin::Minigames {

// A curve that several components can share.
struct StorableAnimationCurve {
    static void Describe(Fields<StorableAnimationCurve>& fields);

    Platform::Curve Curve;
};

// A row of hearts.
class Hearts : public Component {
public:
    static void Describe(Fields<Hearts>& fields);

    // Shows the first so many, as far as there are any.
    void Init(int heartCount);
    void Clear() { Init(0); }

private:
    std::vector<Ref<Node>> _hearts;
};

// A coin that has been won, on its way to the counter. It fades in by itself; its game destroys it.
class RotatingCoin : public Component {
public:
    static void Describe(Fields<RotatingCoin>& fields);

    // Flies to a place in the world, spinning until it is there, and then runs `onComplete`.
    void Move(Vec3 target, float duration, Action onComplete = {});
    // Puts it where it is going at once, as if it had flown there. Nothing when it isn't on its way.
    void Land() const { _move.Complete(); }

private:
    void Start() override;

    Tween _move;
    Ref<Platform::Image> _image;
    float _fadeInDuration = 0.1f;
    // Seconds for one turn.
    float _rotationDuration = 0.5f;
};

// The hand of a game's tutorial. It fades in, and presses again and again until it is destroyed.
class TutorialPointer : public Component {
public:
    static void Describe(Fields<TutorialPointer>& fields);

    // Once, at the end of its first press.
    Event<> OnClick;

private:
    void Start() override;
    void Press();

    Ref<Platform::Image> _image;
    float _fadeInDuration = 0.5f;
    float _clickDuration = 0.2f;
    float _clickInterval = 0.5f;
    float _scaleMultiplier = 0.9f;
    bool _clicked = false;
};

// Hearts, a score and a bar of the steps that are left. The score and the steps are optional.
class ScorePanel : public Component {
public:
    static void Describe(Fields<ScorePanel>& fields);

    // Animates the heart just won, or all the lost ones.
    void ChangeHeart(int currentHp, bool positive);
    void ChangeScore(int score);
    void ChangeStep(int startSrtep, int currentStep);

protected:
    void Start() override { ChangeScore(0); }

private:
    void PlayAnimation(int heart, const char* flag);

    // Each has an animator with the bools "spawn" and "fight".
    std::vector<Ref<Node>> _heartGo;
    Ref<Platform::Text> _currentScoreLabel;
    Ref<Platform::Text> _currentStep;
    Ref<Platform::Image> _stepFill;
    Color _stepFillGreen;
    Color _stepFillYellow;
    Color _stepFillRed;
};

// A score panel with one more number.
class SimonScore : public ScorePanel {
public:
    static void Describe(Fields<SimonScore>& fields);

    int Value() const { return _value; }
    void SetValue(int value);

private:
    void Start() override;

    Ref<Platform::Text> _label;
    int _value = 0;
};

}
