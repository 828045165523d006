#pragma once

#include "platform/core/Time.h"

#include <filesystem>

namespace Platform {

// The computer's calendar clock.
//
// A change by hand shows as a shift of the calendar against the time since boot, which nobody can set. Where the two
// stood when the game first ran is kept in a file, and holds until the computer restarts.
class SystemClock : public IClock {
public:
    explicit SystemClock(const std::filesystem::path& memoryFile);

    DateTime UtcNow() const override;
    TimeSpan ZoneOffset() const override;
    int64_t ManualChangeSeconds() const override;
    std::string BootId() const override { return _bootId; }

private:
    std::string _bootId;
    // The calendar moment of the boot, in Unix seconds, as first seen.
    double _bootMoment;
};

}
