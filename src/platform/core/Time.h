#pragma once

#include "platform/data/DateTime.h"
#include "platform/events/Event.h"

#include <cstdint>

namespace Platform {

// The calendar clock of the device.
class IClock {
public:
    virtual ~IClock() = default;
    virtual DateTime UtcNow() const = 0;
    // Local time minus universal time.
    virtual TimeSpan ZoneOffset() const = 0;
    // How many seconds ahead somebody has set the clock by hand.
    virtual int64_t ManualChangeSeconds() const = 0;
};

// Frame time is in seconds and stands still within a frame.
namespace Time {

constexpr float FixedDelta = 0.02f;
// A longer frame counts as this much, so that a stall doesn't throw everything across the screen.
constexpr double LongestFrame = 1.0 / 3;

// Scaled game time since the start.
double Now();
// The scaled length of this frame; FixedDelta within a fixed step.
float Delta();
// Unscaled time since the start, stalls and pauses included.
double RealNow();
float RealDelta();
int64_t Frame();
float Scale();
void SetScale(float scale);

const IClock& Clock();
DateTime UtcNow();
DateTime LocalNow();

// How many seconds the device's calendar clock stands ahead of the game's: what it has been set forward by hand, less
// what the account server's clock was found to be ahead of it. So the computers of one account keep one clock, and a
// clock set by hand moves it by nothing. Without a server's time, here or in an earlier run, only the changes by hand
// count.
int64_t LeadSeconds();
// The time that an answer of the account server has just brought, in seconds since 1970. What it tells is kept in the
// data folder for the runs that hear none.
void HearServerTime(int64_t unixSeconds);
// The most that the account server's clock is taken to be ahead of the device's, or behind: a thousand years. What is
// further off is no clock but damage, and the game's dates, which move with the base, stay well within the years that a
// date can hold, so that a move there and back gives each one back exactly.
constexpr int64_t MostServerAheadSeconds = 1'000LL * 366 * 24 * 60 * 60;
// How many seconds the account server's clock was found ahead of the device's: the base of the game's clock, which
// LeadSeconds takes off. 0 while no server has been heard, here or in an earlier run.
int64_t ServerAheadSeconds();
// Raised when ServerAheadSeconds changes, with the change in seconds, before anything reads the clock on its new base.
// The game's clock jumps by it, but no time has passed: whoever holds a moment of that clock moves it by the same.
Event<int64_t>& BaseMoved();
// The account server's time now, in seconds since 1970, as far as it is known: without it, the device's less what was
// set by hand.
int64_t ServerUnixSeconds();

}

}
