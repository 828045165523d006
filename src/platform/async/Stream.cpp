/*
 * Builds streams out of start functions and subscriptions. Subscribe makes a group, and Start
 * binds it to an observer that it hands to the stream's start function; the source then calls that
 * observer back. Combined streams run their sources through Forward, with one inner group for each
 * run, hanging from the subscriber's group.
 */
#include "platform/async/Stream.h"

#include "platform/async/Scheduler.h"
#include "platform/async/Timers.h"
#include "platform/core/Global.h"

namespace Platform {

namespace {

Action Tick(const Stream::Observer& observer) {
    return Action::Unowned([observer] { observer.OnNext(); });
}

Action LastTick(const Stream::Observer& observer) {
    return Action::Unowned([observer] {
        // The tick goes first, because OnNext does nothing once OnCompleted has ended the
        // subscription.
        observer.OnNext();
        observer.OnCompleted();
    });
}

}

void Stream::Observer::OnNext() const {
    if (_subscription)
        _next();
}

void Stream::Observer::OnCompleted() const {
    if (!_subscription)
        return;
    // The teardown may free whatever holds this observer.
    const Observer self = *this;
    // Ending it first makes a second completion do nothing, and stops the source before the
    // subscriber hears of it.
    self._subscription.Dispose();
    self._completed();
}

Stream Stream::Create(std::function<Subscription(Observer)> start) {
    Stream stream;
    stream._start = std::move(start);
    return stream;
}

Stream Stream::Timer(float seconds) {
    return Create([=](const Observer& observer) { return Timers::After(seconds, LastTick(observer)); });
}

Stream Stream::Interval(float seconds) {
    return Create([=](const Observer& observer) { return Timers::Every(seconds, Tick(observer)); });
}

Stream Stream::EveryFrame() {
    return Interval(0);
}

Stream Stream::Concat(std::vector<Stream> streams) {
    return Create([streams = std::move(streams)](const Observer& observer) {
        RunFrom(streams, 0, observer);
        // There is nothing to hand back: Forward ties each inner run to the observer's
        // subscription.
        return Subscription();
    });
}

Stream Stream::Repeat() const {
    return Create([source = *this](const Observer& observer) {
        source.RunForEver(observer);
        return Subscription();
    });
}

Stream Stream::DelaySubscription(float seconds) const {
    return Create([source = *this, seconds](const Observer& observer) {
        return Timers::After(seconds,
                             Action::Unowned([=] { source.Forward(observer, [=] { observer.OnCompleted(); }); }));
    });
}

Subscription Stream::Subscribe(Action onNext, Action onCompleted) const {
    const auto subscription = Subscription::Group().Until(onNext.GetOwner()).Until(onCompleted.GetOwner());
    Start(subscription, std::move(onNext), std::move(onCompleted));
    return subscription;
}

void Stream::Forward(const Observer& observer, std::function<void()> then) const {
    // A completing source disposes its own group only, so the outer subscription lives on for
    // `then`, while ending the outer one ends this run too.
    const auto inner = Subscription::Group();
    observer._subscription.Add(inner);
    Start(inner, Tick(observer), Action::Unowned(std::move(then)));
}

void Stream::RunFrom(const std::vector<Stream>& streams, size_t index, const Observer& observer) {
    // With two streams the index goes 0, 1, and at 2 the whole completes; an empty list completes
    // at once.
    if (index == streams.size())
        return observer.OnCompleted();
    streams[index].Forward(observer, [=] { RunFrom(streams, index + 1, observer); });
}

void Stream::RunForEver(const Observer& observer) const {
    // The next run starts from the completion of the last, with a new inner group.
    Forward(observer, [source = *this, observer] { source.RunForEver(observer); });
}

void Stream::Start(const Subscription& subscription, Action onNext, Action onCompleted) const {
    if (!subscription)
        return;
    Observer observer;
    observer._subscription = subscription;
    observer._next = std::move(onNext);
    observer._completed = std::move(onCompleted);
    // A teardown may hold the observer, and so the subscription; the scheduler breaks that ring when the engine goes.
    Global<Scheduler>().Keep(subscription);
    subscription.Add(_start(std::move(observer)));
}

}
