/*
 * Slides a note between a rest height and a raised one, and makes another kind of plate pulse.
 * Construct measures both heights and has to run before the first slide. Listeners live from
 * OnEnable to OnDisable, and _isVisible decides which way the bedroom button moves the note.
 */
#include "economy/potions/SleepInfoWindowHandler.h"

#include "core/needs/Parametr.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/device/Analytics.h"

namespace Tofkin {

void SleepInfoWindowHandler::Describe(Fields<SleepInfoWindowHandler>& fields) {
    fields.Add("_background", &SleepInfoWindowHandler::_background).Required();
    fields.Add("_animationDuration", &SleepInfoWindowHandler::_animationDuration);
    fields.Add("_closeButton", &SleepInfoWindowHandler::_closeButton).Required();
    fields.Add("_bedroomButton", &SleepInfoWindowHandler::_bedroomButton);
    fields.Add("_otherLocationButtons", &SleepInfoWindowHandler::_otherLocationButtons);
    fields.Add("_fatigueValueThreshold", &SleepInfoWindowHandler::_fatigueValueThreshold);
}

void SleepInfoWindowHandler::Construct(Ref<Character::Fatigue> fatigue) {
    if (!fatigue)
        throw std::invalid_argument("fatigue");
    _fatigue = fatigue;
    // Taken as the rest height from here on, so the note must be down at this point.
    _defaultPosition = _background->GetNode().LocalPosition();
    _backgroundSizeY = _background->GetNode().GetRect().size.y;
}

void SleepInfoWindowHandler::OnEnable() {
    _closeButton->onClick.Add(this, &SleepInfoWindowHandler::Hide);
    _bedroomButton->onClick.Add(this, &SleepInfoWindowHandler::Handle);
    for (const auto& button : _otherLocationButtons)
        button->onClick.Add(this, &SleepInfoWindowHandler::Hide);
}

void SleepInfoWindowHandler::OnDisable() {
    // Works on a copy, so the field doesn't gain the two other buttons.
    auto buttons = _otherLocationButtons;
    buttons.insert(buttons.end(), {_closeButton, _bedroomButton});
    for (const auto& button : buttons)
        if (button)
            button->onClick.RemoveAll(this);
}

void SleepInfoWindowHandler::Handle() {
    // The limit itself passes: at 25 the note moves, at 25.5 the tap does nothing, whether the
    // note is up or down.
    if (!_fatigue || !_fatigue->InBed() || !_fatigue->Sleeping() ||
        _fatigue->Value > static_cast<float>(_fatigueValueThreshold))
        return;
    if (_isVisible)
        Hide();
    else
        Show();
}

void SleepInfoWindowHandler::Show() {
    _isVisible = true;
    // The target is absolute: from a rest height of -300 and a size of 200 it is -100, wherever a
    // running slide has got to.
    Slide(_defaultPosition.y + _backgroundSizeY);
    Platform::Analytics::Report("sleep_info_shown");
}

void SleepInfoWindowHandler::Hide() {
    if (std::exchange(_isVisible, false))
        Slide(_defaultPosition.y);
}

void SleepInfoWindowHandler::Slide(float toY) {
    _tween.Kill();
    _tween = Tweens::LocalMove(_background->GetNode(), Tweens::Axis::Y, toY, _animationDuration);
}

void InfoPlateView::Describe(Fields<InfoPlateView>& fields) {
    fields.Add("_targetScale", &InfoPlateView::_targetScale);
    fields.Add("_duration", &InfoPlateView::_duration);
}

void InfoPlateView::Start() {
    // With the defaults it grows to 1.1 in 0.8 seconds and shrinks back in as long.
    Tweens::Scale(GetNode(), _targetScale, _duration).SetLoops(Tween::ForEver, LoopType::Yoyo).Until(this);
}

}
