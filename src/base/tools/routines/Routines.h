#pragma once

#include "base/tools/routines/Steps.h"

#include <deque>

namespace Qel::Generic::Routines {

class IRoutine : public IEnumerator {
public:
    bool IsStarted() const { return _started; }
    bool IsFinished() const { return _finished; }
    // The value of the last Break handed back inside it.
    const std::any& ExitValue() const { return _exitValue; }
    virtual void Break() = 0;

protected:
    bool _started = false;
    bool _finished = false;
    std::any _exitValue;
};

using RoutinePtr = std::shared_ptr<IRoutine>;

// The source itself if it is a routine, or else a new routine around it that has not been stepped.
RoutinePtr AsRoutine(const StepSource& source);

// Routines that run side by side. It is finished whenever a step leaves it empty.
class RoutinesSet : public IRoutine {
public:
    explicit RoutinesSet(const std::vector<StepSource>& sources = {}) { Add(sources); }

    RoutinePtr Add(const StepSource& source) { return _routines.emplace_back(AsRoutine(source)); }
    void Add(const std::vector<StepSource>& sources);
    // One that is removed during a step still gets its turn in that step.
    void Remove(const RoutinePtr& routine);
    bool IsEmpty() const { return _routines.empty(); }
    auto begin() const { return _routines.begin(); }
    auto end() const { return _routines.end(); }

    bool MoveNext() override;
    // Not implemented: throws.
    void Break() override;

private:
    std::vector<RoutinePtr> _routines;
};

// Routines that run one after another; the next starts in the step in which the last ended.
class RoutinesQueue : public IRoutine {
public:
    explicit RoutinesQueue(const std::vector<StepSource>& sources = {}) { Enqueue(sources); }

    RoutinesQueue& Enqueue(const StepSource& source);
    RoutinesQueue& Enqueue(const std::vector<StepSource>& sources);
    void Clear() { _queue.clear(); }

    bool MoveNext() override;
    void Break() override { Clear(); }

private:
    std::deque<RoutinePtr> _queue;
};

// A stack of nested step sources. One step runs on until a source hands back nothing. The routine is finished when
// its stack is empty and its parallel children have finished too.
class Routine : public IRoutine {
public:
    Routine() = default;
    explicit Routine(StepSource source) : _stack{std::move(source)} {}
    // Makes one and takes its first step.
    static std::shared_ptr<Routine> Run(StepSource source);

    bool MoveNext() override;
    // Finishes it here and now, and drops its children.
    void Break() override;
    std::string ToString() const;

private:
    // False when it stopped to wait.
    bool RunStackDown();
    void StepChildren();
    void Apply(const Parallel& request);

    std::vector<StepSource> _stack;
    std::shared_ptr<RoutinesSet> _coroutines;
};

namespace RoutineExecute {

// Steps the routine, if there is one; true while it runs.
bool Execute(IRoutine* routine);
// The same, and empties the pointer once the routine has ended.
bool Execute(RoutinePtr& routine);
bool IsNullOrFinished(const RoutinePtr& routine);

template <class T> T GetExitValue(const Routine& routine) {
    if (!routine.IsFinished())
        throw std::logic_error("Routine is not finished");
    return routine.ExitValue().has_value() ? std::any_cast<T>(routine.ExitValue()) : T{};
}

}

class IRoutineExecutor {
public:
    virtual ~IRoutineExecutor() = default;
    // A plain step source takes its first step in this call; a ready-made routine waits for the frame.
    virtual RoutinePtr StartRoutine(const StepSource& source) = 0;
    virtual void StopRoutine(const RoutinePtr& routine) = 0;
};

// Steps its routines once a frame, and survives scene changes.
class RoutineExecutor : public Component, public IRoutineExecutor {
public:
    // Throws when no loaded scene has one.
    static RoutineExecutor& Instance();
    static RoutinePtr StartNewRoutine(const StepSource& source) { return Instance().StartRoutine(source); }

    RoutinePtr StartRoutine(const StepSource& source) override;
    void StopRoutine(const RoutinePtr& routine) override { _routines.Remove(routine); }

private:
    void Awake() override { GetNode().KeepAcrossScenes(); }
    void Update() override { _routines.MoveNext(); }

    inline static Ref<RoutineExecutor> _instance;
    RoutinesSet _routines;
};

}
