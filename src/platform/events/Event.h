#pragma once

#include "platform/events/Subscription.h"

namespace Platform {

// The handler list behind events of every signature. Copying an object doesn't copy its subscribers.
class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase&) {}
    EventBase& operator=(const EventBase&) { return *this; }
    ~EventBase();

    bool HasObservers() const;
    void RemoveAll(const Owner& owner);
    void Clear();

protected:
    struct Slot : Link {
        void OnDispose() override { handler = {}; }
        CallbackBase handler;
    };

    Subscription AddHandler(const CallbackBase& handler);
    void RemoveHandler(const CallbackBase& handler);
    // Hands each handler of a snapshot to `call`, along with `arguments`.
    void ForEach(void (*call)(void* arguments, const CallbackBase&), void* arguments, bool guarded) const;

private:
    std::vector<std::shared_ptr<Slot>> _slots;
};

// Calls its handlers at once, in the order in which they were added. A handler may raise the event again, add and
// remove handlers, or destroy the event: one added during a raise waits for the next, one removed is not called.
// A handler disappears with its owner.
template <class... Args> class Event : public EventBase {
public:
    // The handler is a method of the owner, or a closure.
    template <class O, class Handler> Subscription Add(const O& owner, Handler handler) {
        return AddHandler(Callback<Args...>(owner, std::move(handler)));
    }
    Subscription Add(const Callback<Args...>& handler) { return AddHandler(handler); }

    // Removes the handler; of one that was added twice, the later.
    template <class O, class Method> void Remove(const O& owner, Method method) {
        RemoveHandler(Callback<Args...>(owner, method));
    }
    void Remove(const Callback<Args...>& handler) { RemoveHandler(handler); }

    // What a handler throws ends the raise and reaches the caller.
    void Raise(Args... args) const { Dispatch(false, args...); }
    // For the engine: what a handler throws is logged, and the others still run.
    void RaiseGuarded(Args... args) const { Dispatch(true, args...); }

private:
    void Dispatch(bool guarded, const Args&... args) const {
        auto call = [&](const CallbackBase& handler) { Callback<Args...>::Call(handler, args...); };
        ForEach([](void* f, const CallbackBase& handler) { (*static_cast<decltype(call)*>(f))(handler); }, &call,
                guarded);
    }
};

// An event that reads as a stream of values. It keeps no last value.
template <class T> class Subject : public Event<T> {
public:
    template <class O, class Handler> Subscription Subscribe(const O& owner, Handler handler) {
        return this->Add(owner, std::move(handler));
    }
    void OnNext(T value) const { this->Raise(std::move(value)); }
};

}
