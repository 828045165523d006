/*
 * Counts down to a moment of the game's clock. Each tick works out the time left afresh from
 * _endTime instead of subtracting a second, so late ticks add no error and a move of the clock's
 * base takes effect at once.
 */
#include "ui/widgets/TimerView.h"

#include "base/time/CurrentTimeProvider.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/Text.h"

namespace Tofkin::UI::View {

void TimerView::Describe(Fields<TimerView>& fields) {
    fields.Add("_timeText", &TimerView::_timeText);
    fields.Add("_slider", &TimerView::_slider);
    fields.Add("_isDecreasingSlider", &TimerView::_isDecreasingSlider);
    fields.Add("_workOnDisable", &TimerView::_workOnDisable);
}

void TimerView::Init(DateTime endTime, float totalSeconds, Action endAction) {
    // Its node may not have been shown yet.
    BuildUp();
    DisposeTimer();
    if (_slider)
        _slider->SetMaxValue(totalSeconds);
    _endTime = endTime;
    // The end is a moment of the game's clock, and moves with its base.
    Time::BaseMoved().Remove(this, &TimerView::MoveEnd);
    // Removed first because Init may run again: a second subscription would shift the end twice
    // for one move.
    Time::BaseMoved().Add(this, &TimerView::MoveEnd);
    // Shows the time at once, not only after the first second.
    UpdateValues(_endTime - CurrentTimeProvider->CurrentTimeUtc(), totalSeconds);
    const auto tick = [=, this] {
        const TimeSpan remaining = _endTime - CurrentTimeProvider->CurrentTimeUtc();
        UpdateValues(remaining, totalSeconds);
        if (remaining.ticks <= 0) {
            // Must come before the action, which may call Init: disposing afterwards would stop
            // the new countdown.
            DisposeTimer();
            endAction();
        }
    };
    _timer = StatrTimer({this, tick});
}

void TimerView::MoveEnd(const Platform::MomentMove& move) {
    _endTime = move(_endTime);
}

Subscription TimerView::StatrTimer(const Action& tick) {
    return Timers::Every(1, tick);
}

void TimerView::UpdateValues(TimeSpan deltaTime, float totalSeconds) {
    const auto left = static_cast<float>(deltaTime.TotalSeconds());
    // With 45 of 60 seconds left, the slider shows 45 when decreasing and 15 otherwise.
    if (_slider)
        _slider->SetValue(_isDecreasingSlider ? left : std::abs(left - totalSeconds));
    if (_timeText)
        UpdateLabel(deltaTime);
}

void TimerView::UpdateLabel(TimeSpan delta) {
    // A period of a day would begin at "0:0:0", as though it were over.
    if (delta.ticks > 0 && delta.ticks % TimeSpan::TicksPerDay == 0)
        --delta.ticks;
    // Exactly one day, less the tick taken off above, reads "23:59:59".
    _timeText->text = fmt::format("{}:{}:{}", delta.Hours(), delta.Minutes(), delta.Seconds());
}

void TimerView::OnDisable() {
    if (!_workOnDisable)
        DisposeTimer();
}

}
