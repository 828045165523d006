#pragma once

#include "platform/data/DateTime.h"

#include <memory>
#include <set>

namespace Platform {

// What a correction of the clock that moments were taken on does to them: each moment that a holder keeps goes through
// it. Most move by one span, but some may be known to be right already, and stay. A date at the start of year 1 was
// never set, and stays too.
class MomentMove {
public:
    // Moves nothing.
    MomentMove() = default;
    // Every moment moves by the span.
    MomentMove(TimeSpan by) : _by(by) {}
    // Every moment moves by the span, but those given, which stay.
    MomentMove(TimeSpan by, std::set<DateTime> staying);

    DateTime operator()(DateTime moment) const;
    TimeSpan By() const { return _by; }
    // Whether every moment stays where it is.
    bool MovesNothing() const { return _by.ticks == 0; }
    // The same move, which also notes in `seen` each set moment that goes through it, as it was.
    MomentMove Noting(std::set<DateTime>& seen) const;

private:
    TimeSpan _by;
    std::shared_ptr<const std::set<DateTime>> _staying;
    std::set<DateTime>* _seen = nullptr;
};

}
