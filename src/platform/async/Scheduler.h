#pragma once

#include "platform/core/Engine.h"

#include <functional>

namespace Platform {

// Holds all waiting work: the timers, and the routines and tasks in progress. Internal to the engine.
class Scheduler {
public:
    // Calls `tick` in that phase of every frame, until it returns true or the subscription ends.
    Subscription Poll(Phase phase, std::function<bool()> tick);
    // Calls `action` once, in the first later frame by which that much scaled or real time has passed.
    Subscription After(double seconds, bool realTime, std::function<void()> action);
    // Keeps it alive for as long as it is active, and ends it with the engine.
    void Keep(Subscription subscription);

    void Run(Phase phase);
    void Clear();

    // The parent of every timer, through which they can all be dropped.
    Subscription timers = Subscription::Group();

private:
    struct Job : Link {
        std::function<bool()> tick;
    };

    std::array<std::vector<std::shared_ptr<Job>>, static_cast<size_t>(Phase::EndOfFrame) + 1> _jobs;
    std::vector<Subscription> _kept;
};

// Whether a clock that is a sum of frames has reached a moment, give or take rounding.
inline bool IsDue(double now, double moment) {
    return now >= moment - 1e-5;
}

}
