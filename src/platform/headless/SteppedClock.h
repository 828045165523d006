#pragma once

#include "platform/core/Time.h"

namespace Platform {

// A calendar clock that moves only when told to. Each one is a boot of a computer of its own, until Restart.
class SteppedClock : public IClock {
public:
    DateTime UtcNow() const override { return now; }
    TimeSpan ZoneOffset() const override { return zoneOffset; }
    int64_t ManualChangeSeconds() const override { return manualChangeSeconds; }
    std::string BootId() const override { return _bootId; }

    void Advance(double seconds) { now = now + TimeSpan::FromSeconds(seconds); }
    // As when the computer starts again: the changes by hand of the boot before are no longer known.
    void Restart();

    DateTime now = DateTime::FromCalendar({2026, 1, 1, 12, 0, 0}, DateTime::Kind::Utc);
    TimeSpan zoneOffset;
    int64_t manualChangeSeconds = 0;

private:
    std::string _bootId = NewBootId();

    static std::string NewBootId();
};

}
