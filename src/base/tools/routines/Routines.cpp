/*
 * Runs step sources by hand, one MoveNext at a time. A Routine steps the innermost source on its
 * stack, and what that hands back decides whether it waits, goes deeper, leaves or changes its
 * children, which live in a RoutinesSet of their own. Sets and queues wrap plain sources with
 * AsRoutine, so that each member can be asked whether it is finished. RoutineExecutor drives one
 * such set from a scene component.
 */
#include "base/tools/routines/Routines.h"

namespace Qel::Generic::Routines {

RoutinePtr AsRoutine(const StepSource& source) {
    const auto routine = std::dynamic_pointer_cast<IRoutine>(source);
    return routine ? routine : std::make_shared<Routine>(source);
}

void RoutinesSet::Add(const std::vector<StepSource>& sources) {
    for (const StepSource& source : sources)
        Add(source);
}

void RoutinesSet::Remove(const RoutinePtr& routine) {
    if (const auto found = std::ranges::find(_routines, routine); found != _routines.end())
        _routines.erase(found);
}

bool RoutinesSet::MoveNext() {
    _started = true;
    // Steps a copy of the list, because a routine may add or remove others while it runs. One
    // added now gets its first turn in the next step.
    for (const RoutinePtr& routine : std::vector(_routines))
        routine->MoveNext();
    // Goes by IsFinished and not by the result of MoveNext, so a routine that another one broke
    // later in this step is dropped too.
    std::erase_if(_routines, [](const RoutinePtr& routine) { return routine->IsFinished(); });
    _finished = _routines.empty();
    return !_finished;
}

void RoutinesSet::Break() {
    throw std::logic_error("Breaking a set of routines is not implemented");
}

RoutinesQueue& RoutinesQueue::Enqueue(const StepSource& source) {
    _queue.push_back(AsRoutine(source));
    return *this;
}

RoutinesQueue& RoutinesQueue::Enqueue(const std::vector<StepSource>& sources) {
    for (const StepSource& source : sources)
        Enqueue(source);
    return *this;
}

bool RoutinesQueue::MoveNext() {
    _started = true;
    while (!_queue.empty()) {
        _finished = false;
        // This pointer keeps the routine alive if its own step clears the queue.
        const RoutinePtr head = _queue.front();
        if (head->MoveNext())
            break;
        // The routine may have cleared the queue.
        if (!_queue.empty() && _queue.front() == head)
            _queue.pop_front();
    }
    _finished = _queue.empty();
    return !_finished;
}

std::shared_ptr<Routine> Routine::Run(StepSource source) {
    const auto routine = std::make_shared<Routine>(std::move(source));
    routine->MoveNext();
    return routine;
}

bool Routine::MoveNext() {
    _started = true;
    // An empty stack is not enough: while children still run, later calls come back here just to
    // step them.
    if (!_finished && RunStackDown())
        _finished = !_coroutines || _coroutines->IsFinished();
    return !_finished;
}

void Routine::Break() {
    _coroutines.reset();
    _finished = true;
}

std::string Routine::ToString() const {
    std::string text = Platform::TypeName(typeid(*this));
    if (!_stack.empty()) {
        const IEnumerator& innermost = *_stack.back();
        text += Platform::TypeName(typeid(innermost));
    }
    return text;
}

bool Routine::RunStackDown() {
    if (_stack.empty())
        StepChildren();
    while (!_stack.empty() && !_finished) {
        // Children get a turn on each pass. If the body hands back a nested source that then
        // waits, that makes two passes, and two turns, in one step.
        StepChildren();
        if (!_stack.back()->MoveNext()) {
            _stack.pop_back();
            continue;
        }
        const HandBack handed = _stack.back()->Current();
        const auto* nested = std::get_if<StepSource>(&handed);
        // A null source counts as a wait, just like Nothing.
        if (std::holds_alternative<Nothing>(handed) || (nested && !*nested))
            return false;
        if (nested) {
            _stack.push_back(*nested);
        } else if (const auto* leave = std::get_if<Routines::Break>(&handed)) {
            // Only the innermost source is left. If A hands back B, and B hands back a Break with
            // 5, the exit value is 5 and A goes on in this same step.
            _exitValue = leave->Value;
            _stack.pop_back();
        } else if (const auto* request = std::get_if<Parallel>(&handed)) {
            Apply(*request);
        }
    }
    return _stack.empty();
}

void Routine::StepChildren() {
    // The copy outlasts a child that breaks its parent.
    if (const auto children = _coroutines)
        children->MoveNext();
}

void Routine::Apply(const Parallel& request) {
    if (request.IsStart && !_coroutines)
        _coroutines = std::make_shared<RoutinesSet>();
    if (request.IsStart)
        _coroutines->Add(request.Routine);
    else if (_coroutines)
        _coroutines->Remove(request.Routine);
}

bool RoutineExecute::Execute(IRoutine* routine) {
    return routine && routine->MoveNext();
}

bool RoutineExecute::Execute(RoutinePtr& routine) {
    // Steps through a copy, because the step itself may empty the caller's pointer.
    if (!Execute(RoutinePtr(routine).get()))
        routine.reset();
    return routine != nullptr;
}

bool RoutineExecute::IsNullOrFinished(const RoutinePtr& routine) {
    return !routine || routine->IsFinished();
}

RoutineExecutor& RoutineExecutor::Instance() {
    if (!_instance)
        _instance = Scenes::FindComponent<RoutineExecutor>();
    if (!_instance)
        throw std::runtime_error("Routine Executor is missing in scene!");
    return *_instance;
}

RoutinePtr RoutineExecutor::StartRoutine(const StepSource& source) {
    // A plain source that ends in its first step is still added; the next Update drops it.
    return _routines.Add(std::dynamic_pointer_cast<IRoutine>(source) ? source : Routines::Routine::Run(source));
}

}
