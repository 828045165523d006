#pragma once

#include "platform/data/DateTime.h"
#include "platform/data/MomentMove.h"
#include "platform/events/Event.h"

#include <cstdint>
#include <set>
#include <string>

namespace Platform {

// The calendar clock of the device.
class IClock {
public:
    virtual ~IClock() = default;
    virtual DateTime UtcNow() const = 0;
    // Local time minus universal time.
    virtual TimeSpan ZoneOffset() const = 0;
    // How many seconds ahead somebody has set the clock by hand, since the computer started.
    virtual int64_t ManualChangeSeconds() const = 0;
    // Names this boot of the computer: within one, the changes by hand are known. Empty where that can't be told.
    virtual std::string BootId() const = 0;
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

// The base of the game's clock that moments were taken on, and whether they are on the server's clock.
//
// Within one boot of the computer the game follows the computer's clock, changes by hand and all, so a base that the
// server told in this boot puts the game's clock on the server's. One carried from an earlier boot, or assumed before
// any server was heard, is a guess: the computer's clock may have moved while it was off, as when a parent sets a wrong
// clock right, the network sets it at boot, or a flat battery sends it back years.
struct ClockBase {
    int64_t seconds = 0;
    // The boot in which the server told it (IClock::BootId); empty for a guess.
    std::string heardIn;
    bool OnServerClock() const { return !heardIn.empty(); }
    bool operator==(const ClockBase&) const = default;
};
// The base in effect: heard where the server has told it in this boot.
ClockBase Base();
// The move that brings moments taken on the given base onto the one in effect. Moments on the server's clock stay on
// it: across boots, what the server tells anew is the computer's clock moving, and the base in effect takes that in by
// itself. Within a boot a new base is the server's clock moving, and moments move with it. Moments taken on a guess
// move by the difference, but those given, which are known to be on the server's clock.
MomentMove MoveOnto(const ClockBase& from, std::set<DateTime> onServerClock = {});
// The moments that a holder read from an earlier boot and knows to be on the server's clock, though the base in effect
// is a guess: when the server is heard, they stay where they are, and those taken on the guess move. Forgotten once
// the base is heard.
void KeepOnServerClock(const std::set<DateTime>& moments);
const std::set<DateTime>& MomentsOnServerClock();
// Raised when the base in effect changes, with what becomes of the moments taken on the one before, before anything
// reads the clock on its new base. The game's clock jumps, but no time has passed: every holder of moments of the
// game's clock passes each of them through the move. Nothing else moves them.
Event<MomentMove>& BaseMoved();
// The account server's time now, in seconds since 1970, as far as it is known: without it, the device's less what was
// set by hand.
int64_t ServerUnixSeconds();

}

}
