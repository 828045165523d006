/*
 * Counts seconds of use in a routine and, after each full minute, reports to the account server
 * and the analytics. The constructor loads stored samples, OnStartedApp starts the clock and
 * OnAppFocusFalse stops it. The counters outlive a stopped clock.
 */
#include "account/analytics/TimespentService.h"

#include "account/analytics/AnalyticsGlimraService.h"
#include "account/api/PhoneLoginApi.h"
#include "platform/data/Preferences.h"

#include <numeric>

namespace Solvex::Glimra {

namespace Preferences = Platform::Preferences;

TimespentService::TimespentService(ICoroutine& coroutine, std::string phone, std::string appId)
    : _coroutine(coroutine), _phone(std::move(phone)), _appId(std::move(appId)) {
    try {
        // With nothing stored, the default "[]" gives an empty list.
        ReadValue(_savedTime, Platform::Value::ParseJson(Preferences::GetString(SavedTime, "[]"), SavedTime),
                  {Platform::DataFormat::Plain});
    } catch (const Platform::DataError& problem) {
        Log::Warning("The stored session lengths are passed over: {}", problem.what());
    }
}

void TimespentService::OnStartedApp() {
    // A second clock would count every second twice.
    if (_current)
        return;
    _current = _coroutine.StartCoroutine(Clock());
    // The clock writes to this object's counters, so it must not outlive it.
    _current.Until(this);
}

void TimespentService::OnAppFocusFalse() {
    if (_spentTimeSec != 0)
        _coroutine.StopCoroutine(_current);
}

Routine TimespentService::Clock() {
    while (true) {
        for (int second = 0; second < 60; ++second) {
            co_await Wait::RealSeconds(1);
            ++_spentTimeSec;
        }
        ++_spentTimeMin;
        // Must precede the reset, as it sends the seconds. A clock started with 25 left over
        // reports 85.
        SendTimeAnalytics();
        _spentTimeSec = 0;
    }
}

void TimespentService::SendTimeAnalytics() {
    PhoneLoginApi::SetTimespentAllApp(_phone, _appId, _spentTimeSec);
    PhoneLoginApi::SetTimespentAllUsers(_appId, _spentTimeMin);
    SetAverageSessionTimespent(_spentTimeMin);
}

void TimespentService::SetAverageSessionTimespent(int64_t minutes) {
    constexpr size_t FewestSamples = 4;
    _savedTime.push_back(static_cast<int>(minutes));
    if (_savedTime.size() < FewestSamples)
        return;
    const int64_t sum = std::accumulate(_savedTime.begin(), _savedTime.end(), int64_t{0});
    // Whole minutes, rounded down: samples 1, 2, 3 and 4 give 10 / 4 = 2.
    AnalyticsGlimraService::SendAverageSessionLength(static_cast<int>(sum / std::ssize(_savedTime)));
    if (!Preferences::HasKey(SavedTime))
        Preferences::SetString(SavedTime, Web::WriteRecord(_savedTime));
}

}
