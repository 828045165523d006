/*
 * Fills values into text patterns, runs a countdown and shakes a node. The countdown waits for its
 * length from the remote configuration, then picks up a stored end if there is one. While it runs,
 * Update works out the seconds left from the clock each frame and writes them through
 * TextPlaceholder. The stored end date carries the countdown across restarts; _seconds is only its
 * last reading.
 */
#include "account/widgets/TextTimer.h"

#include "account/remote/GlimraLocalization.h"
#include "account/remote/RemoteConfig.h"
#include "platform/canvas/Text.h"
#include "platform/data/Preferences.h"

#include <algorithm>

namespace Solvex::Glimra {

namespace Preferences = Platform::Preferences;

void TextPlaceholder::Describe(Fields<TextPlaceholder>& fields) {
    fields.Add("_text", &TextPlaceholder::_text).Required();
    fields.Add("_placeholderText", &TextPlaceholder::_placeholderText).Required();
}

void TextPlaceholder::Awake() {
    _startText = _text->text;
}

// The pattern is filled in afresh on each call and the filled text is not read back, so the braces
// are still there for the next value.
void TextPlaceholder::ReplaceValue(std::string_view value) {
    if (const auto phrase = GetComponent<LocalizedPhrase>())
        _startText = Phrases::Get(phrase->TranslationName);
    _text->text = Web::ReplaceAll(_startText, "{" + _placeholderText + "}", value);
}

void TextTimer::Describe(Fields<TextTimer>& fields) {
    fields.Add("_timePlaceholder", &TextTimer::_timePlaceholder).Required();
}

std::string TextTimer::TimeString(int seconds) {
    return fmt::format("{}:{:02}", seconds / 60 % 60, seconds % 60);
}

Routine TextTimer::SetRemoteConfigs() {
    co_await Wait::Until(PhoneLoginApi::Initialized);
    _smsDelaySeconds = co_await RemoteConfig::IntRemoteConfig(SmsDelay, SmsDelayDefaultTime);
    _seconds = 0;
    Initialized = true;
    // An end that has already passed also counts as loaded, with 0 seconds, so the next Update
    // raises TimerExpired and deletes it.
    if (TryLoadSave())
        _active = true;
}

void TextTimer::StartTimer() {
    TryLoadSave();
    if (ZeroSeconds())
        NewSave();
    _active = true;
}

void TextTimer::ResetTimer() {
    Preferences::DeleteKey(ExpirationTime);
}

void TextTimer::Update() {
    if (_active && ZeroSeconds()) {
        TimerExpired.Raise();
        ResetTimer();
        _active = false;
    } else if (_active) {
        _seconds = SubtractSeconds(_expirationDate);
        _timePlaceholder->ReplaceValue(TimeString(_seconds));
    }
    _timePlaceholder->GetNode().SetActive(_active);
}

bool TextTimer::TryLoadSave() {
    const auto stored = DateTime::ParseGeneral(Preferences::GetString(ExpirationTime));
    if (!stored)
        return false;
    _expirationDate = *stored;
    // With a length of 60 and a stored end 660 seconds ahead, the reading exceeds the length, so
    // the countdown begins again at 60.
    _seconds = SubtractSeconds(_expirationDate);
    // The clock has been turned back.
    if (_seconds > _smsDelaySeconds)
        NewSave();
    return true;
}

void TextTimer::NewSave() {
    _expirationDate = Time::LocalNow().AddSeconds(_smsDelaySeconds);
    _seconds = _smsDelaySeconds;
    Preferences::SetString(ExpirationTime, _expirationDate.ToGeneral());
}

int TextTimer::SubtractSeconds(DateTime expirationDate) {
    // The bounds keep the cast within int and turn a past end into 0. The cast drops fractions, so
    // 59.9 seconds give 59.
    return static_cast<int>(std::clamp((expirationDate - Time::LocalNow()).TotalSeconds(), 0.0, 1e9));
}

void EnterCodeShaking::Describe(Fields<EnterCodeShaking>& fields) {
    fields.Add("_rectTransform", &EnterCodeShaking::_rectTransform).Required();
    fields.Add("_amplitude", &EnterCodeShaking::_amplitude);
    fields.Add("_duration", &EnterCodeShaking::_duration);
}

Routine EnterCodeShaking::Shake() {
    static constexpr float Directions[] = {1, -1, -1, 1};
    const float y = _rectTransform->AnchoredPosition().y;
    const float distance = static_cast<float>(_amplitude);
    // Each of the four moves gets a quarter of the duration: 20 pixels with a duration of 1 second
    // make 20 / 0.25 = 80 pixels per second.
    const float speed = distance / (_duration / 4);
    for (const float direction : Directions) {
        for (float travelled = 0; travelled < distance;) {
            const float step = speed * Time::Delta();
            travelled += step;
            _rectTransform->SetAnchoredPosition({_rectTransform->AnchoredPosition().x + direction * step, y});
            co_await Wait::Frame();
        }
    }
}

}
