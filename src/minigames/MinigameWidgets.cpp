/*
 * Draws the small shared parts of the minigames: hearts, flying coins, a pointer that keeps
 * pressing, and score panels. A game calls in with new values, and the widget turns them into
 * tweens, animator flags or text. The coin reports back through an Action and the pointer through
 * an event. The labels for score, steps and Simon's value may be absent, and are checked before
 * use.
 */
#include "minigames/MinigameWidgets.h"

#include "platform/animation/Animator.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/tween/Tween.h"

namespace Tofkin::Minigames {

void StorableAnimationCurve::Describe(Fields<StorableAnimationCurve>& fields) {
    fields.Add("Curve", &StorableAnimationCurve::Curve);
}

void Hearts::Describe(Fields<Hearts>& fields) {
    fields.Add("_hearts", &Hearts::_hearts);
}

void Hearts::Init(int heartCount) {
    for (int i = 0; i < std::ssize(_hearts); ++i)
        _hearts[i]->SetActive(i < heartCount);
}

void RotatingCoin::Describe(Fields<RotatingCoin>& fields) {
    fields.Add("_image", &RotatingCoin::_image);
    fields.Add("_fadeInDuration", &RotatingCoin::_fadeInDuration);
    fields.Add("_rotationDuration", &RotatingCoin::_rotationDuration);
}

void RotatingCoin::Start() {
    _image->color.a = 0;
    Tweens::Fade(_image, 1, _fadeInDuration);
}

void RotatingCoin::Move(Vec3 target, float duration, Action onComplete) {
    // A full turn ends where it starts, so it needs Beyond360 to move at all, and the linear ease
    // keeps the pace even where one loop meets the next.
    const Tween spin = Tweens::LocalRotate(GetNode(), {0, 360, 0}, _rotationDuration, Tweens::Turn::Beyond360)
                           .SetEase(Ease::Linear)
                           .SetLoops(Tween::ForEver);
    const Action arrive{this, [spin, onComplete] {
                            // The spin has no end of its own and must stop before onComplete,
                            // which may destroy the node.
                            spin.Kill();
                            onComplete();
                        }};
    _move = Tweens::Move(GetNode(), target, duration).OnComplete(arrive);
}

void TutorialPointer::Describe(Fields<TutorialPointer>& fields) {
    fields.Add("_image", &TutorialPointer::_image);
    fields.Add("_fadeInDuration", &TutorialPointer::_fadeInDuration);
    fields.Add("_clickDuration", &TutorialPointer::_clickDuration);
    fields.Add("_clickInterval", &TutorialPointer::_clickInterval);
    fields.Add("_scaleMultiplier", &TutorialPointer::_scaleMultiplier);
}

void TutorialPointer::Start() {
    _image->color.a = 0;
    Tweens::Fade(_image, 1, _fadeInDuration).OnComplete({this, &TutorialPointer::Press});
}

void TutorialPointer::Press() {
    const Action pressed{this, [this] {
                             // The next press is booked every time, but the click is raised only
                             // after the first.
                             Timers::After(_clickInterval, {this, &TutorialPointer::Press});
                             if (!std::exchange(_clicked, true))
                                 OnClick.Raise();
                         }};
    // A _clickDuration of 0.4 gives 0.2 to the scaling and 0.2 to the way back. Since Yoyo returns
    // to the starting scale, the multiplier doesn't build up over repeated presses.
    Tweens::Scale(GetNode(), GetNode().LocalScale() * _scaleMultiplier, _clickDuration / 2)
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete(pressed);
}

void ScorePanel::Describe(Fields<ScorePanel>& fields) {
    fields.Add("_heartGo", &ScorePanel::_heartGo);
    fields.Add("_currentScoreLabel", &ScorePanel::_currentScoreLabel);
    fields.Add("_currentStep", &ScorePanel::_currentStep);
    fields.Add("_stepFill", &ScorePanel::_stepFill);
    fields.Add("_stepFillGreen", &ScorePanel::_stepFillGreen);
    fields.Add("_stepFillYellow", &ScorePanel::_stepFillYellow);
    fields.Add("_stepFillRed", &ScorePanel::_stepFillRed);
}

// Regaining heart 2 animates index 1; dropping to 2 of 3 animates index 2. Values outside 1 to the
// number of hearts are ignored.
void ScorePanel::ChangeHeart(int currentHp, bool positive) {
    if (currentHp < 1 || currentHp > std::ssize(_heartGo))
        return;
    if (positive)
        return PlayAnimation(currentHp - 1, "spawn");
    for (int heart = currentHp; heart < std::ssize(_heartGo); ++heart)
        PlayAnimation(heart, "fight");
}

void ScorePanel::PlayAnimation(int heart, const char* flag) {
    const auto animator = _heartGo[heart]->GetComponent<Platform::Animator>();
    // Raised for a single frame, so that the bool works like a trigger. The timer keeps only the
    // pointer, so flag must outlive the call, as a literal does.
    animator->SetBool(flag, true);
    Timers::AfterFrames(1, {animator, [animator, flag] { animator->SetBool(flag, false); }});
}

void ScorePanel::ChangeScore(int score) {
    if (_currentScoreLabel)
        _currentScoreLabel->text = std::to_string(score);
}

void ScorePanel::ChangeStep(int startSrtep, int currentStep) {
    if (!_currentStep)
        return;
    const int left = startSrtep - currentStep;
    _currentStep->text = std::to_string(left);
    // Of 20 steps, 5 taken give 0.75, green; 13 give 0.35, yellow; 15 give 0.25, red. Exactly 0.7
    // or 0.3 is yellow. A start of 0 skips the division and shows red.
    const float fill =
        startSrtep > 0 ? std::clamp(static_cast<float>(left) / static_cast<float>(startSrtep), 0.f, 1.f) : 0;
    _stepFill->fillAmount = fill;
    _stepFill->color = fill > 0.7f ? _stepFillGreen : fill >= 0.3f ? _stepFillYellow : _stepFillRed;
}

void SimonScore::Describe(Fields<SimonScore>& fields) {
    fields.Base<ScorePanel>();
    fields.Add("_label", &SimonScore::_label);
}

void SimonScore::Start() {
    ScorePanel::Start();
    SetValue(_value);
}

void SimonScore::SetValue(int value) {
    // Kept even without a label, and shown again by Start, so a value set earlier isn't lost.
    _value = value;
    if (_label)
        _label->text = std::to_string(value);
}

}
