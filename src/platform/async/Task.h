#pragma once

#include "platform/async/Routine.h"

#include <optional>
#include <stdexcept>

namespace Platform {

// Thrown into whoever awaits a task that ended with its owner. Left uncaught, it ends the waiter silently.
struct TaskCancelled : std::runtime_error {
    TaskCancelled() : std::runtime_error("The task ended with its owner") {}
};

template <class T> class Task;

namespace Detail {

template <class T> struct TaskState : Fiber {
    T Result() {
        ThrowIfFailed();
        return *value;
    }
    std::optional<T> value;
};

template <> struct TaskState<void> : Fiber {
    void Result() { ThrowIfFailed(); }
};

template <class T> struct TaskReturn : PromiseBase {
    void return_value(T value) { static_cast<TaskState<T>*>(fiber)->value.emplace(std::move(value)); }
};

template <> struct TaskReturn<void> : PromiseBase {
    void return_void() {}
};

}

// A coroutine with a result. It starts when called, resumes on the main thread, and goes on whether or not anybody
// keeps or awaits it. A task that is a method of an Object ends with that object. co_await gives the result or throws
// the task's error; an error that nobody looked at is logged. Take arguments by value.
template <class T = void> class Task {
public:
    class promise_type : public Detail::TaskReturn<T> {
    public:
        promise_type() = default;
        template <class First, class... Rest> explicit promise_type(First& first, Rest&...) {
            if constexpr (std::is_base_of_v<Object, std::remove_cvref_t<First>>)
                _owner = first;
        }

        Task get_return_object() {
            auto state = std::make_shared<Detail::TaskState<T>>();
            state->frame = std::coroutine_handle<promise_type>::from_promise(*this);
            this->fiber = state.get();
            return Task(std::move(state));
        }
        auto initial_suspend() {
            struct Begin : std::suspend_always {
                void await_suspend(std::coroutine_handle<promise_type> task) const {
                    const auto fiber = task.promise().fiber->Share();
                    fiber->DisposeWith(Owner(task.promise()._owner));
                    fiber->Begin();
                }
            };
            return Begin{};
        }
        void unhandled_exception() { this->fiber->error = std::current_exception(); }

    private:
        Owner _owner;
    };

    // An empty task, to be assigned to; it counts as done and has no result.
    Task() = default;

    bool IsDone() const { return !_state || !_state->IsActive(); }
    bool IsFailed() const { return _state && IsDone() && (_state->error || !_state->finished); }
    // The result of a task that is done; throws its error.
    T Result() const {
        if (!_state || !IsDone())
            throw std::logic_error("The task has no result yet");
        return _state->Result();
    }

    bool await_ready() const { return false; }
    template <class Promise> bool await_suspend(std::coroutine_handle<Promise> waiter) const {
        return Detail::Join{_state.get(), false}.Suspend(*waiter.promise().fiber);
    }
    T await_resume() const { return Result(); }

private:
    template <class> friend class TaskSource;
    explicit Task(std::shared_ptr<Detail::TaskState<T>> state) : _state(std::move(state)) {}
    std::shared_ptr<Detail::TaskState<T>> _state;
};

// A task that is completed by hand, from a callback. Copies share it; only the first completion counts.
template <class T = void> class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(_state); }

    template <class... Result> void SetResult(Result&&... result) const {
        if (!_state->IsActive())
            return;
        if constexpr (!std::is_void_v<T>)
            _state->value.emplace(std::forward<Result>(result)...);
        _state->Finish();
    }
    void SetError(std::exception_ptr error) const {
        if (!_state->IsActive())
            return;
        _state->error = std::move(error);
        _state->Finish();
    }

private:
    std::shared_ptr<Detail::TaskState<T>> _state = std::make_shared<Detail::TaskState<T>>();
};

}
