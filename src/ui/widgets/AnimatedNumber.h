#pragma once

#include "platform/tween/Tween.h"
#include "presentation/sound/SoundExtensions.h"

namespace Platform {
class Slider;
class Text;
}

namespace Tofkin::Ui::Common {

// "1,250", or "1,250.00".
std::string GroupDigits(double value, int decimals = 0);

// A number that counts towards a new value, ticking as it goes.
class BaseAnimatedNumber : public Component, public ISoundPlayer {
public:
    static void Describe(Fields<BaseAnimatedNumber>& fields);

    // As shown now.
    float Value() const { return _value; }
    float WholeValue() const { return GetWhole(_value); }
    // At once. A running count goes on and overwrites it: call StopAddition first.
    void SetValue(float value);
    // Counts on by that much, or queues the amount behind the running count. Zero is an error.
    void AddValue(float value, float duration);
    void PauseAddition(bool isPaused);
    // What is queued stays, and is counted after the next count.
    void StopAddition() { _tweener.Kill(); }

protected:
    virtual void ShowValue(float value) = 0;

    bool _wholeNumbers = false;

private:
    static float GetWhole(float value) { return std::floor(value); }
    float Rounded(float value) const { return _wholeNumbers ? GetWhole(value) : value; }
    void Count(float amount, float duration);
    void CountQueued();

    // For a count that runs all the time, such as a clock.
    bool _silent = false;
    float _value = 0;
    float _addValue = 0;
    float _duration = 0;
    Tween _tweener;
};

// Writes it into the text on its node: "1,250", or "1,250.00".
class AnimatedNumberText : public BaseAnimatedNumber {
public:
    Ref<Platform::Text> Text() const;

private:
    void ShowValue(float value) override;
};

// Shows it on the slider on its node.
class AnimatedSlider : public BaseAnimatedNumber {
public:
    Ref<Platform::Slider> Slider() const;

    // For every shown value at or above the maximum.
    Event<Ref<AnimatedSlider>> MaxValueReached;

private:
    void ShowValue(float value) override;
};

}

namespace Tofkin {
using Ui::Common::AnimatedNumberText;
using Ui::Common::AnimatedSlider;
}
