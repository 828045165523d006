#pragma once

#include "platform/Platform.h"

namespace Qel::TimeManagement {

class ICurrentTimeProvider {
public:
    virtual ~ICurrentTimeProvider() = default;
    virtual DateTime CurrentTimeUtc() const = 0;
};

// The clock of every timestamp and timer of the game. Setting the device's clock by hand doesn't move it, and once the
// account server has told its time, it goes by the server's: so a save that comes down from another computer, whose
// clock is wrong another way, counts the time away as it passed.
//
// When the server's time is first heard, or found to have changed, the clock jumps: its base has moved, and no time has
// passed. Time::BaseMoved tells whoever holds a moment of this clock what becomes of it.
class CurrentTimeProvider : public Object, public ICurrentTimeProvider {
public:
    // Local time under a UTC label. Saves are in this time base, so don't convert it.
    DateTime CurrentTimeUtc() const override {
        const TimeSpan lead{Time::LeadSeconds() * TimeSpan::TicksPerSecond};
        return (Time::LocalNow() - lead).WithKind(DateTime::Kind::Utc);
    }
};

class ILocalTimeProvider {
public:
    virtual ~ILocalTimeProvider() = default;
    virtual DateTime GetLocalTime() const = 0;
};

// The device's clock, uncorrected.
class LocalTimeProvider : public ILocalTimeProvider {
public:
    DateTime GetLocalTime() const override { return Time::LocalNow(); }
};

}
