#pragma once

#include "platform/core/Time.h"

namespace Platform {

// A calendar clock that moves only when told to.
class SteppedClock : public IClock {
public:
    DateTime UtcNow() const override { return now; }
    TimeSpan ZoneOffset() const override { return zoneOffset; }
    int64_t ManualChangeSeconds() const override { return manualChangeSeconds; }

    void Advance(double seconds) { now = now + TimeSpan::FromSeconds(seconds); }

    DateTime now = DateTime::FromCalendar({2026, 1, 1, 12, 0, 0}, DateTime::Kind::Utc);
    TimeSpan zoneOffset;
    int64_t manualChangeSeconds = 0;
};

}
