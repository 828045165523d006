#pragma once

#include "platform/events/Subscription.h"

#include <coroutine>
#include <exception>
#include <functional>

namespace Platform {

namespace Detail {

// A coroutine in progress, or a result that somebody will set: the machinery behind Routine and Task.
class Fiber : public Link {
public:
    ~Fiber() override;

    // Runs the coroutine to its first wait, and keeps it until it ends.
    void Begin();
    void Resume();
    // Resumes the waiter when this one ends: at once if it finished, on the next frame if it was stopped.
    void AddWaiter(Fiber& waiter);
    void Finish();
    // Throws what it failed with, or TaskCancelled if it was stopped.
    void ThrowIfFailed();
    std::shared_ptr<Fiber> Share() { return std::static_pointer_cast<Fiber>(shared_from_this()); }

    std::coroutine_handle<> frame;
    std::exception_ptr error;
    bool errorSeen = false;
    bool finished = false;

private:
    void OnDispose() override;
    void Close();

    bool _running = false;
    std::vector<std::shared_ptr<Fiber>> _waiters;
};

struct PromiseBase {
    std::suspend_always final_suspend() noexcept { return {}; }
    Fiber* fiber = nullptr;
};

// Waits for the end of a fiber.
struct Join {
    bool await_ready() const { return false; }
    template <class Promise> bool await_suspend(std::coroutine_handle<Promise> waiter) {
        return Suspend(*waiter.promise().fiber);
    }
    void await_resume() const {}
    bool Suspend(Fiber& waiter);

    Fiber* awaited;
    bool startAsChild;
};

}

// A started routine. Empty when the routine ended inside the call that started it, and false once it has ended.
// Another routine may co_await it.
class RoutineHandle : public Subscription {
public:
    using Subscription::Subscription;

    // Also ends the routines that it was running, and wakes whoever waits for it.
    void Stop() const { Dispose(); }
    Detail::Join operator co_await() const { return {static_cast<Detail::Fiber*>(_link.get()), false}; }
};

// A coroutine that spreads work over frames. Calling the function only prepares it: pass it to StartRoutine, or
// co_await it from another routine to run it as a child. Take arguments by value. What it throws is logged.
//     Routine Lamp::Blink(int times) {
//         for (int i = 0; i < times; ++i) {
//             Toggle();
//             co_await Wait::Seconds(0.2f);
//         }
//     }
class [[nodiscard]] Routine {
public:
    struct promise_type : Detail::PromiseBase {
        Routine get_return_object();
        std::suspend_always initial_suspend() { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Detail::Join operator co_await() const { return {_fiber.get(), true}; }

    // Runs it to its first wait, for as long as the owner lives and the parent (if any) is active.
    RoutineHandle Start(const Owner& owner, const Subscription* parent = nullptr) const;

private:
    explicit Routine(std::shared_ptr<Detail::Fiber> fiber) : _fiber(std::move(fiber)) {}
    std::shared_ptr<Detail::Fiber> _fiber;
};

// What a routine or task can co_await, besides another routine or task.
class [[nodiscard]] Wait {
public:
    // After the updates of the next frame.
    static Wait Frame();
    static Wait EndOfFrame();
    static Wait FixedStep();
    static Wait Seconds(float seconds);
    static Wait RealSeconds(float seconds);
    // Asks now and then once a frame. Capture with [&] or [this] only: g++ 12 destroys other captures twice.
    static Wait Until(std::function<bool()> condition);

    bool await_ready() const { return false; }
    template <class Promise> bool await_suspend(std::coroutine_handle<Promise> waiter) {
        return Suspend(*waiter.promise().fiber);
    }
    void await_resume() const {}

private:
    enum class Kind { Seconds, RealSeconds, EndOfFrame, FixedStep, Condition };

    explicit Wait(Kind kind, float seconds = 0) : _kind(kind), _seconds(seconds) {}
    bool Suspend(Detail::Fiber& waiter);

    Kind _kind;
    float _seconds;
    std::function<bool()> _condition;
};

}
