/*
 * Counts a shown number up or down with a linear tween whose steps all go through SetValue, which
 * stores, sounds and shows the value. Amounts added during a count gather in _addValue, and
 * CountQueued starts them as one further count.
 */
#include "ui/widgets/AnimatedNumber.h"

#include "platform/canvas/Slider.h"
#include "platform/canvas/Text.h"

namespace Tofkin::Ui::Common {

std::string GroupDigits(double value, int decimals) {
    std::string digits = fmt::format("{:.{}f}", std::abs(value), decimals);
    // Works from the right, so that the places still to come don't shift: 1234567 becomes 1234,567
    // and then 1,234,567. The sign is added last, so it is never counted as a digit.
    for (size_t end = std::min(digits.find('.'), digits.size()); end > 3; end -= 3)
        digits.insert(end - 3, 1, ',');
    return value < 0 ? "-" + digits : digits;
}

void BaseAnimatedNumber::Describe(Fields<BaseAnimatedNumber>& fields) {
    fields.Add("_wholeNumbers", &BaseAnimatedNumber::_wholeNumbers);
    fields.Add("_silent", &BaseAnimatedNumber::_silent);
}

void BaseAnimatedNumber::SetValue(float value) {
    _value = Rounded(value);
    if (!_silent)
        PlaySound(Sound::SFX0065_Counter);
    ShowValue(_value);
}

void BaseAnimatedNumber::AddValue(float value, float duration) {
    if (value == 0)
        return Log::Error("Can't add zero");
    if (!_tweener.IsPlaying())
        return Count(value, duration);
    // Amounts add up, but the latest duration holds for all: 5 over 1 s and then 3 over 2 s are
    // counted as 8 over 2 s.
    _addValue += Rounded(value);
    _duration = duration;
}

void BaseAnimatedNumber::PauseAddition(bool isPaused) {
    if (isPaused)
        _tweener.Pause();
    else
        _tweener.Play();
}

void BaseAnimatedNumber::Count(float amount, float duration) {
    _tweener = Tweens::Value(_value, _value + Rounded(amount), duration, {this, &BaseAnimatedNumber::SetValue})
                   .SetEase(Ease::Linear)
                   .OnComplete({this, &BaseAnimatedNumber::CountQueued});
}

void BaseAnimatedNumber::CountQueued() {
    // Emptied before the count starts, so that the amount is counted only once.
    if (_addValue != 0)
        Count(std::exchange(_addValue, 0), _duration);
}

Ref<Platform::Text> AnimatedNumberText::Text() const {
    return GetComponent<Platform::Text>();
}

void AnimatedNumberText::ShowValue(float value) {
    Text()->text = GroupDigits(value, _wholeNumbers ? 0 : 2);
}

Ref<Platform::Slider> AnimatedSlider::Slider() const {
    return GetComponent<Platform::Slider>();
}

void AnimatedSlider::ShowValue(float value) {
    const Ref<Platform::Slider> slider = Slider();
    slider->SetValue(value);
    if (slider->GetValue() >= slider->MaxValue())
        MaxValueReached.Raise(this);
}

}
