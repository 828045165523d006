/*
 * Turns actions into scheduler jobs. Each timer goes through Track, which puts it in the shared
 * group that DropAll ends and binds it to its action's owner.
 */
#include "platform/async/Timers.h"

#include "platform/async/Scheduler.h"
#include "platform/core/Global.h"
#include "platform/core/Log.h"

namespace Platform::Timers {

namespace {

Subscription Track(const Subscription& timer, const Action& action) {
    Global<Scheduler>().timers.Add(timer);
    return timer.Until(action.GetOwner());
}

Subscription InFrame(Phase phase, int64_t frame, const Action& action) {
    const auto tick = [=] {
        if (Time::Frame() < frame)
            return false;
        action();
        return true;
    };
    return Track(Global<Scheduler>().Poll(phase, tick), action);
}

}

Subscription After(float seconds, Action action) {
    return Track(Global<Scheduler>().After(seconds, false, action), action);
}

Subscription AfterReal(float seconds, Action action) {
    return Track(Global<Scheduler>().After(seconds, true, action), action);
}

Subscription Every(float seconds, Action action) {
    const auto tick = [=, due = Time::Now() + seconds, frame = Time::Frame()]() mutable {
        if (Time::Frame() > frame && IsDue(Time::Now(), due)) {
            // With a period of 0.5 due at 10.5, a frame at 10.6 sets 11.0 and keeps the beat; one
            // at 12.0 sets 12.0, so missed ticks aren't made up in a burst.
            due = std::max(due + seconds, Time::Now());
            // Guarded here, since an exception that reached the scheduler would end the timer.
            Log::Guard(action);
        }
        return false;
    };
    return Track(Global<Scheduler>().Poll(Phase::Update, tick), action);
}

Subscription AfterFrames(int frames, Action action) {
    return InFrame(Phase::Update, Time::Frame() + frames, action);
}

Subscription EveryFrame(Action action) {
    return Every(0, std::move(action));
}

Subscription AtEndOfFrame(Action action, int framesLater) {
    return InFrame(Phase::EndOfFrame, Time::Frame() + framesLater, action);
}

void DropAll() {
    // The new group is in place before the old one ends, so timers started meanwhile survive.
    std::exchange(Global<Scheduler>().timers, Subscription::Group()).Dispose();
}

}
