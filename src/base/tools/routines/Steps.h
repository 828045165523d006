#pragma once

#include "platform/Platform.h"

#include <any>
#include <coroutine>
#include <variant>

// Step sources, and what they can hand back to the routine that runs them. These routines are stepped by hand or by
// a RoutineExecutor, and have nothing to do with the engine's own.
namespace Qel::Generic::Routines {

class IEnumerator;
class IRoutine;
using StepSource = std::shared_ptr<IEnumerator>;

// Leaves the step source that hands it back, and sets the routine's exit value.
struct Break {
    static Break With(std::any value) { return {std::move(value)}; }
    std::any Value;
};

// Starts or stops a child that runs beside the routine's body.
struct Parallel {
    static Parallel Start(const StepSource& source);
    static Parallel Stop(std::shared_ptr<IRoutine> routine) { return {std::move(routine), false}; }

    std::shared_ptr<IRoutine> Routine;
    bool IsStart = false;
};

// Waits for the next step.
struct Nothing {};
// Costs no wait.
struct OtherValue {};
using HandBack = std::variant<Nothing, StepSource, Break, Parallel, OtherValue>;

class IEnumerator {
public:
    virtual ~IEnumerator() = default;
    // Advances by one step; false once it has ended.
    virtual bool MoveNext() = 0;
    // What the last step handed back.
    virtual HandBack Current() const { return Nothing{}; }
    // No step source can be run twice: this throws.
    void Reset();
};

// Holds a routine until a condition is met.
class Wait : public IEnumerator {
public:
    using Predicate = std::function<bool()>;

    static StepSource Until(Predicate predicate);
    static StepSource While(Predicate predicate);
    // The time counts from this call, not from the first step. Without a timer it is real time.
    static StepSource Seconds(double seconds, std::function<double()> timer = Time::RealNow);
    static StepSource ScaledSeconds(double seconds) { return Seconds(seconds, Time::Now); }
    static StepSource Counts(int steps);
    // Steps every source each time, ended or not, and pays no heed to what they hand back.
    static StepSource All(std::vector<StepSource> sources);
    static StepSource Null();

    bool MoveNext() override { return _predicate() != _value; }

private:
    Wait(Predicate predicate, bool value) : _predicate(std::move(predicate)), _value(value) {}

    Predicate _predicate;
    // The answer that ends the wait.
    bool _value;
};

// The return type of a step source written as a coroutine. It may co_yield Nothing{}, another step source, a Break,
// a Parallel, a scene load or a task (a web request is one); any other value is passed over. After it has thrown, it
// counts as ended.
class [[nodiscard]] Steps {
public:
    struct promise_type {
        Steps get_return_object();
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        template <class T> std::suspend_always yield_value(const T& value) {
            if constexpr (std::is_convertible_v<T, StepSource>)
                current = StepSource(value);
            else if constexpr (std::is_convertible_v<T, HandBack>)
                current = value;
            else if constexpr (requires { value->isDone; })
                current = Wait::Until([value] { return value->isDone; });
            else if constexpr (requires { value.IsDone(); })
                current = Wait::Until([value] { return value.IsDone(); });
            else
                current = OtherValue{};
            return {};
        }

        HandBack current;
        std::exception_ptr error;
    };

    operator StepSource() const { return _source; }

private:
    explicit Steps(StepSource source) : _source(std::move(source)) {}
    StepSource _source;
};

}
