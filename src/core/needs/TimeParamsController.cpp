#include "core/needs/TimeParamsController.h"

#include "base/state/LocalPlayerPrefs.h"
#include "base/time/CurrentTimeProvider.h"
#include "core/config/ConfigProvider.h"
#include "core/config/ParametrConfig.h"
#include "core/state/GameStateProvider.h"
#include "platform/async/Stream.h"
#include "platform/core/Engine.h"
#include "platform/data/Localization.h"

#include <algorithm>
#include <cmath>

namespace Tofkin::TimeUtils {

using Qel::State::LocalPlayerPrefs;

void TimeParamsController::StartTimer() {
    _started = true;
    for (const Row& row : Rows()) {
        if (const auto target = Character::FindParametr(_parametrs, row.Type))
            StartTicks(target, row);
        else
            Log::Error(Character::BadConfigMessage);
    }
    CalculateMissTime();
    UpdateBackgroundDepended();
}

void TimeParamsController::UpdateDate() {
    LocalPlayerPrefs::SetString(TimeKey, CurrentTimeProvider->CurrentTimeUtc().ToGeneral());
}

void TimeParamsController::MoveTimeKey(const MomentMove& move) {
    const Platform::Value stored = LocalPlayerPrefs::GetStored(TimeKey);
    // One that isn't a date is reported by the catch-up.
    if (const auto left = stored.IsScalar() ? DateTime::ParseGeneral(stored.ScalarText()) : std::nullopt)
        if (const DateTime moved = move(*left); moved != *left)
            LocalPlayerPrefs::SetString(TimeKey, moved.ToGeneral());
}

void TimeParamsController::CalculateMissTime() {
    if (!LocalPlayerPrefs::HasKey(TimeKey))
        return;
    const Platform::Value stored = LocalPlayerPrefs::GetStored(TimeKey);
    const auto left = stored.IsScalar() ? DateTime::ParseGeneral(stored.ScalarText()) : std::nullopt;
    if (!left)
        Log::Error("The preference \"{}\" is not a date; the time away is not counted", TimeKey);
    _secondsAway = left ? BackgroundTimeProvider->GetTime(CurrentTimeProvider->CurrentTimeUtc(), *left) : 0;
    // Otherwise a crash after the next save would apply the same absence again.
    UpdateDate();
}

void TimeParamsController::UpdateBackgroundDepended() {
    // The clock is local time, which steps back with the zone or at the end of summer.
    const int64_t away = std::max<int64_t>(_secondsAway, 0);
    const int64_t sleepLeft = GetSleepingBackgroundSeconds();
    if (sleepLeft > 0)
        ApplyTicks(std::min(away, sleepLeft), &Row::DeltaSleepingBackground);
    if (away <= sleepLeft)
        return;
    GameStateProvider->Fatigue().SetSleeping(false);
    ApplyTicks(away - sleepLeft, &Row::DeltaBackground);
}

int TimeParamsController::GetSleepingBackgroundSeconds() const {
    const Character::Fatigue& fatigue = GameStateProvider->Fatigue();
    if (!fatigue.Sleeping())
        return 0;
    const auto row = std::ranges::find(Rows(), fatigue.TypeName(), &Row::Type);
    if (row == Rows().end() || row->DeltaSleepingBackground <= 0)
        throw std::logic_error(Character::BadConfigMessage);
    // In double, and dividing last, so that a whole number of ticks doesn't come out a second short.
    const double missing = double{Character::Parametr::MaxValue} - fatigue.Value;
    return static_cast<int>(missing * row->Time / row->DeltaSleepingBackground);
}

void TimeParamsController::OnPause(bool paused) {
    if (!_started || !GameStateProvider->GameState().TuttorialComplete)
        return;
    if (paused)
        return UpdateDate();
    CalculateMissTime();
    UpdateBackgroundDepended();
}

void TimeParamsController::OnQuit() {
    // Closing a game that is already in the background must not forget the time since it went there.
    if (!Platform::Engine::Current().IsPaused())
        OnPause(true);
}

const std::vector<TimeParamsController::Row>& TimeParamsController::Rows() const {
    return ConfigProviderProxy->ConfigProvider().ParametrConfig->TimeParametrs;
}

void TimeParamsController::StartTicks(Ref<Character::Parametr> target, const Row& row) {
    const Action tick{this, [this, target, row] {
                          target->Subject.OnNext(GameStateProvider->Sleeping() ? row.DeltaSleeping : row.Delta);
                          // This much time is accounted for, and must not count as time away after a crash.
                          UpdateDate();
                      }};
    Platform::Stream::Timer(row.Time).Repeat().Subscribe(tick);
}

void TimeParamsController::ApplyTicks(int64_t seconds, float Row::*delta) {
    for (const Row& row : Rows())
        if (const auto target = Character::FindParametr(_parametrs, row.Type); target && row.*delta != 0)
            target->Subject.OnNext(
                static_cast<float>(std::floor(static_cast<double>(seconds) / row.Time) * row.*delta));
}

std::string TimeFormater::GetPerfectTimeString(float seconds) {
    const int hours = static_cast<int>(seconds) / 3600;
    const int minutes = static_cast<int>(seconds) / 60 % 60;
    std::string text;
    if (hours != 0)
        text += fmt::format("{}{}", hours, Localization::Get("TX0333_UPG_HOUR"));
    if (minutes != 0)
        text += fmt::format("{}{}", minutes, Localization::Get("TX0118_UPG_MIN"));
    return text.empty() ? fmt::format("{}{}", seconds, Localization::Get("TX0119_UPG_SEC")) : text;
}

}
