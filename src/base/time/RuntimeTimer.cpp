/*
 * Keeps a list of actions with their due moments and runs those whose moment has passed. A delay
 * is first turned into a moment, so both ways of scheduling end in the same list.
 */
#include "base/time/RuntimeTimer.h"

#include "base/time/CurrentTimeProvider.h"

#include <algorithm>

namespace Qel::TimeManagement {

RuntimeTimer::RuntimeTimer() {
    Time::BaseMoved().Add(this, [this](const Platform::MomentMove& move) {
        // Without this, a jump of the clock would bring every waiting action forward or put it off
        // by the size of the jump.
        for (Entry& entry : _runtimeTimersDic)
            entry.due = move(entry.due);
    });
}

void RuntimeTimer::Cancel(const Action& action) {
    std::erase_if(_runtimeTimersDic, [&](const Entry& entry) { return entry.action == action; });
}

void RuntimeTimer::Invoke(const Action& action, float delay) {
    Invoke(action, CurrentTimeProvider->CurrentTimeUtc().AddSeconds(delay));
}

void RuntimeTimer::Invoke(const Action& action, DateTime moment) {
    Cancel(action);
    _runtimeTimersDic.push_back({action, moment});
}

void RuntimeTimer::ProcessRuntimeTimers() {
    std::erase_if(_runtimeTimersDic, [](const Entry& entry) { return !entry.action; });
    const DateTime now = CurrentTimeProvider->CurrentTimeUtc();
    // The loop runs over a copy because an action may call Invoke or Cancel, which change the
    // list. What an action schedules waits for a later pass. Actions run in list order, not by due
    // moment.
    std::vector<Entry> due;
    std::ranges::copy_if(_runtimeTimersDic, std::back_inserter(due),
                         [&](const Entry& entry) { return entry.due < now; });
    // An entry that an earlier action has cancelled or moved is no longer there.
    for (const Entry& entry : due)
        if (std::erase(_runtimeTimersDic, entry) > 0)
            entry.action();
}

}
