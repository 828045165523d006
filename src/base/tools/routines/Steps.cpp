/*
 * Turns coroutines and predicates into step sources. A CoroutineSource owns the frame of a Steps
 * coroutine and resumes it once for each MoveNext, while the Wait factories put every kind of wait
 * as a predicate that is asked once a step.
 */
#include "base/tools/routines/Steps.h"

#include "base/tools/routines/Routines.h"

namespace Qel::Generic::Routines {

namespace {

class CoroutineSource : public IEnumerator {
public:
    using Frame = std::coroutine_handle<Steps::promise_type>;

    explicit CoroutineSource(Frame frame) : _frame(frame) {}
    CoroutineSource(const CoroutineSource&) = delete;
    ~CoroutineSource() override { _frame.destroy(); }

    bool MoveNext() override {
        if (!_frame.done())
            _frame.resume();
        // The error is taken out as it is thrown, so a further step returns false and doesn't
        // throw it again.
        if (const auto error = std::exchange(_frame.promise().error, nullptr))
            std::rethrow_exception(error);
        return !_frame.done();
    }
    HandBack Current() const override { return _frame.promise().current; }

private:
    Frame _frame;
};

}

Parallel Parallel::Start(const StepSource& source) {
    return {AsRoutine(source), true};
}

void IEnumerator::Reset() {
    throw std::logic_error("Resetting a step source is not supported");
}

StepSource Wait::Until(Predicate predicate) {
    return StepSource(new Wait(std::move(predicate), true));
}

StepSource Wait::While(Predicate predicate) {
    return StepSource(new Wait(std::move(predicate), false));
}

StepSource Wait::Seconds(double seconds, std::function<double()> timer) {
    return While([timer, deadline = timer() + seconds] { return timer() < deadline; });
}

StepSource Wait::Counts(int steps) {
    // With 2 the answers are true, true, false: two steps wait and the third call ends it.
    return While([steps]() mutable { return steps-- > 0; });
}

StepSource Wait::All(std::vector<StepSource> sources) {
    // Counting visits every source, where a search for the first one still running would leave the
    // rest unstepped.
    return While([sources = std::move(sources)] { return std::ranges::count_if(sources, &IEnumerator::MoveNext) > 0; });
}

StepSource Wait::Null() {
    return Until([] { return true; });
}

Steps Steps::promise_type::get_return_object() {
    return Steps(std::make_shared<CoroutineSource>(CoroutineSource::Frame::from_promise(*this)));
}

}
