#pragma once

#include "base/di/Dependency.h"

namespace Qel::TimeManagement {

class CurrentTimeProvider;

class IRuntimeTimer {
public:
    virtual ~IRuntimeTimer() = default;
    virtual void Cancel(const Action& action) = 0;
    virtual void Invoke(const Action& action, float delay) = 0;
    virtual void Update() = 0;
};

// Runs actions once, at moments of the game's calendar clock, so time in the background counts. An action has one
// entry: scheduling the same method of the same object, or a copy of the same closure, moves it.
class RuntimeTimer : public DependencyObject, public IRuntimeTimer {
public:
    // The due moments move with the clock's base.
    RuntimeTimer();
    void Cancel(const Action& action) override;
    // The delay is in seconds.
    void Invoke(const Action& action, float delay) override;
    void Invoke(const Action& action, DateTime moment);
    void Update() override { ProcessRuntimeTimers(); }
    // Runs what was due before now. If an action throws, the rest wait for the next pass.
    void ProcessRuntimeTimers();

    Dependency<TimeManagement::CurrentTimeProvider> CurrentTimeProvider{this};

private:
    struct Entry {
        Action action;
        DateTime due;
        bool operator==(const Entry&) const = default;
    };

    std::vector<Entry> _runtimeTimersDic;
};

// Gives the RuntimeTimer its pass, once a frame.
class TimerUpdater : public SceneObject {
public:
    Dependency<RuntimeTimer> RunTimeTimer{this};

private:
    void Update() override { RunTimeTimer->Update(); }
};

}
