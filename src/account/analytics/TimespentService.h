#pragma once

#include "platform/Platform.h"

namespace Solvex::Glimra {

// Runs the routines of a service that is no component.
struct ICoroutine {
    virtual ~ICoroutine() = default;
    virtual RoutineHandle StartCoroutine(Routine routine) = 0;
    // Does nothing for one that is not running.
    static void StopCoroutine(const RoutineHandle& handle) { handle.Stop(); }
};

// Tells the account server, once a minute of real time, how long the app has been used. Its clock ends with it.
class TimespentService : public Object {
public:
    // The device's preference that holds the first samples. It is written once.
    static constexpr const char* SavedTime = "SavedTime";

    TimespentService(ICoroutine& coroutine, std::string phone, std::string appId);

    void OnStartedApp();
    // Stops the clock, unless a minute has only just begun. The seconds so far go with the next report.
    void OnAppFocusFalse();

private:
    Routine Clock();
    void SendTimeAnalytics();
    void SetAverageSessionTimespent(int64_t minutes);

    ICoroutine& _coroutine;
    RoutineHandle _current;
    std::string _phone;
    std::string _appId;
    // Since the service was made.
    int64_t _spentTimeMin = 0;
    // Since the last report.
    int64_t _spentTimeSec = 0;
    std::vector<int> _savedTime;
};

}
