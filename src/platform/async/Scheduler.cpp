/*
 * Runs waiting work as jobs, with one list for each phase. Poll adds a job, After wraps an action
 * in one, and Run ticks a list and drops what is done. Keep holds subscriptions until an
 * end-of-frame round finds them ended.
 */
#include "platform/async/Scheduler.h"

#include "platform/core/Log.h"

namespace Platform {

Subscription Scheduler::Poll(Phase phase, std::function<bool()> tick) {
    const auto job = _jobs[static_cast<size_t>(phase)].emplace_back(std::make_shared<Job>());
    job->tick = std::move(tick);
    return Subscription(job);
}

Subscription Scheduler::After(double seconds, bool realTime, std::function<void()> action) {
    const auto now = realTime ? Time::RealNow : Time::Now;
    return Poll(Phase::Update, [now, due = now() + seconds, frame = Time::Frame(), action = std::move(action)] {
        // An action asked for in frame 10 can't fire before frame 11, even with zero seconds.
        if (Time::Frame() == frame || !IsDue(now(), due))
            return false;
        action();
        return true;
    });
}

void Scheduler::Keep(Subscription subscription) {
    _kept.push_back(std::move(subscription));
}

void Scheduler::Run(Phase phase) {
    auto& jobs = _jobs[static_cast<size_t>(phase)];
    // Jobs added along the way wait for the next round.
    for (size_t i = 0, count = jobs.size(); i < count; ++i) {
        Job& job = *jobs[i];
        // Stays true for a job that was ended or whose tick throws inside Guard, so both are
        // dropped.
        bool done = true;
        if (job.IsActive())
            Log::Guard([&] { done = job.tick(); });
        if (done) {
            job.Dispose();
            job.tick = nullptr;
        }
    }
    std::erase_if(jobs, [](const auto& job) { return !job->tick; });
    if (phase == Phase::EndOfFrame)
        std::erase_if(_kept, [](const Subscription& kept) { return !kept; });
}

void Scheduler::Clear() {
    for (const Subscription& kept : std::exchange(_kept, {}))
        kept.Dispose();
    for (auto& jobs : _jobs) {
        // The list is swapped out first, since a teardown may add jobs while the loop runs.
        for (const auto& job : std::exchange(jobs, {})) {
            job->Dispose();
            job->tick = nullptr;
        }
    }
}

}
