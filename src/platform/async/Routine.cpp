/*
 * Runs coroutines piece by piece and ends them in one place. A fiber owns its coroutine's frame;
 * each co_await either lets it run on or parks it, leaving a scheduler job or another fiber to
 * call Resume. Reaching the end, being stopped and being completed by hand all lead through
 * Dispose to Close, which frees the frame and wakes the waiters.
 */
#include "platform/async/Routine.h"

#include "platform/async/Scheduler.h"
#include "platform/async/Task.h"
#include "platform/core/Global.h"
#include "platform/core/Log.h"

namespace Platform {

namespace {

void Report(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const TaskCancelled&) {
    } catch (...) {
        Log::Exception(error);
    }
}

}

namespace Detail {

Fiber::~Fiber() {
    if (frame)
        frame.destroy();
    if (error && !errorSeen)
        Report(error);
}

void Fiber::Begin() {
    Resume();
    if (IsActive())
        Global<Scheduler>().Keep(Subscription(shared_from_this()));
}

void Fiber::Resume() {
    if (!IsActive())
        return;
    // The coroutine may drop the last other reference to its fiber while it runs.
    const auto self = shared_from_this();
    _running = true;
    frame.resume();
    _running = false;
    // One that was stopped from inside has run on to its next wait, and ends there.
    if (!IsActive())
        Close();
    else if (frame.done())
        Finish();
}

void Fiber::AddWaiter(Fiber& waiter) {
    _waiters.push_back(waiter.Share());
}

void Fiber::Finish() {
    // Set before Dispose, because Close reads it to choose between waking the waiters now and on a
    // later frame.
    finished = true;
    Dispose();
}

void Fiber::ThrowIfFailed() {
    errorSeen = true;
    if (error)
        std::rethrow_exception(error);
    if (!finished)
        throw TaskCancelled();
}

void Fiber::OnDispose() {
    // A frame can't be destroyed while it is executing; Resume calls Close once control has come
    // back.
    if (!_running)
        Close();
}

void Fiber::Close() {
    // Each member is emptied before its contents are dealt with, so a re-entrant call finds
    // nothing left to destroy or wake.
    if (frame)
        std::exchange(frame, nullptr).destroy();
    for (const auto& waiter : std::exchange(_waiters, {})) {
        if (finished)
            waiter->Resume();
        else if (waiter->IsActive() && !AreTeardownsMuted())
            Global<Scheduler>().After(0, false, [waiter] { waiter->Resume(); });
    }
}

// True leaves the waiter suspended; false lets it go on at once, as when a child ended within
// Begin.
bool Join::Suspend(Fiber& waiter) {
    if (awaited && startAsChild) {
        waiter.Adopt(awaited->shared_from_this());
        awaited->Begin();
    }
    // The child may have stopped its parent; staying suspended returns control to Resume, which
    // closes it.
    if (!waiter.IsActive())
        return true;
    if (!awaited || !awaited->IsActive())
        return false;
    awaited->AddWaiter(waiter);
    return true;
}

}

Routine Routine::promise_type::get_return_object() {
    auto created = std::make_shared<Detail::Fiber>();
    created->frame = std::coroutine_handle<promise_type>::from_promise(*this);
    fiber = created.get();
    return Routine(std::move(created));
}

void Routine::promise_type::unhandled_exception() {
    // The error is not stored in the fiber, so the routine still counts as finished and its
    // waiters go on normally.
    Report(std::current_exception());
}

RoutineHandle Routine::Start(const Owner& owner, const Subscription* parent) const {
    const RoutineHandle handle(_fiber);
    handle.Until(owner);
    if (parent)
        parent->Add(handle);
    _fiber->Begin();
    return handle ? handle : RoutineHandle();
}

Wait Wait::Frame() {
    return Wait(Kind::Seconds);
}

Wait Wait::EndOfFrame() {
    return Wait(Kind::EndOfFrame);
}

Wait Wait::FixedStep() {
    return Wait(Kind::FixedStep);
}

Wait Wait::Seconds(float seconds) {
    return Wait(Kind::Seconds, seconds);
}

Wait Wait::RealSeconds(float seconds) {
    return Wait(Kind::RealSeconds, seconds);
}

Wait Wait::Until(std::function<bool()> condition) {
    Wait wait(Kind::Condition);
    wait._condition = std::move(condition);
    return wait;
}

bool Wait::Suspend(Detail::Fiber& waiter) {
    if (!waiter.IsActive())
        return true;
    if (_condition && _condition())
        return false;

    auto& scheduler = Global<Scheduler>();
    const auto fiber = waiter.Share();
    const Subscription self(fiber);
    if (_kind == Kind::Seconds || _kind == Kind::RealSeconds) {
        self.Add(scheduler.After(_seconds, _kind == Kind::RealSeconds, [fiber] { fiber->Resume(); }));
        return true;
    }

    const Phase phase = _kind == Kind::EndOfFrame  ? Phase::EndOfFrame
                        : _kind == Kind::FixedStep ? Phase::FixedStep
                                                   : Phase::Update;
    self.Add(scheduler.Poll(phase, [fiber, condition = std::move(_condition)] {
        // The condition runs outside the coroutine here, so its exception can't surface at the
        // co_await. The fiber ends instead, and the scheduler gets the error.
        try {
            if (condition && !condition())
                return false;
        } catch (...) {
            fiber->Dispose();
            throw;
        }
        fiber->Resume();
        return true;
    }));
    return true;
}

}
