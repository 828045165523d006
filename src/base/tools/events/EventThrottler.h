#pragma once

#include "platform/Platform.h"

namespace Qel::Generic::EventThrottling {

// Counts the time that its owner feeds it, in any unit.
class EventThrottlerBase {
public:
    void Update(float time) { ElapsedTime += time; }

    const float ThrottleDelay;
    float ElapsedTime = 0;

protected:
    explicit EventThrottlerBase(float throttleDelay) : ThrottleDelay(throttleDelay) {}
    bool CanDispatch() const { return ElapsedTime >= ThrottleDelay; }
};

// Lets an event through at most once per delay, and drops the calls in between. The first delay runs from the start.
template <class... Args> class EventThrottler : public EventThrottlerBase {
public:
    explicit EventThrottler(float throttleDelay) : EventThrottlerBase(throttleDelay) {}

    void HandleEvent(const Args&... args) {
        if (!CanDispatch())
            return;
        Dispatched.Raise(args...);
        ElapsedTime = 0;
    }

    Event<Args...> Dispatched;
};

}
