#pragma once

#include "platform/events/Subscription.h"

#include <functional>

namespace Platform {

// A recipe for a run of ticks that may come to an end. Nothing happens until somebody subscribes, and each
// subscription runs it anew. For a plain delay or repeat, Timers is shorter.
class Stream {
public:
    // The subscriber, as the source sees it. Both calls do nothing once the subscription has ended.
    class Observer {
    public:
        void OnNext() const;
        // Tears the source down, then tells the subscriber.
        void OnCompleted() const;

    private:
        friend class Stream;
        Subscription _subscription;
        Action _next;
        Action _completed;
    };

    // `start` runs at each subscription. What it returns is disposed when that completes or is ended.
    static Stream Create(std::function<Subscription(Observer)> start);
    // One tick after that much scaled time, then the end.
    static Stream Timer(float seconds);
    static Stream Interval(float seconds);
    static Stream EveryFrame();
    // Each starts when the one before it has completed.
    static Stream Concat(std::vector<Stream> streams);

    // Starts again each time it completes, which it must not do inside the call that subscribes.
    Stream Repeat() const;
    Stream DelaySubscription(float seconds) const;

    // Ends with the owner of either action.
    Subscription Subscribe(Action onNext, Action onCompleted = {}) const;

private:
    // Runs this stream for an observer of another, with `then` in place of its completion.
    void Forward(const Observer& observer, std::function<void()> then) const;
    static void RunFrom(const std::vector<Stream>& streams, size_t index, const Observer& observer);
    void RunForEver(const Observer& observer) const;
    void Start(const Subscription& subscription, Action onNext, Action onCompleted) const;

    std::function<Subscription(Observer)> _start;
};

}
